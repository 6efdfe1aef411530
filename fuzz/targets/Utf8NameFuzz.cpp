#include "FuzzTargets.h"

#include "Common/SimFunc.h"

#include "engine/base/Utf8.h"

#include <string>
#include <string_view>

namespace fuzz {

// The strict UTF-8 reader, its round trip, and the player-name check on the same text.
int utf8Name(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string again;
    for (char32_t c : engine::Utf8::decode(text))
        again += engine::Utf8::encode(c);
    if (engine::Utf8::decode(again) != engine::Utf8::decode(text))
        __builtin_trap(); // what was read must read back the same
    (void)engine::Utf8::characters(text);
    (void)common::SimFunc::regex(std::string(text));
    return 0;
}

} // namespace fuzz
