// The libFuzzer entry of one target; FUZZ_ENTRY names its fuzz:: function.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::setUp();
    return fuzz::FUZZ_ENTRY(data, size);
}
