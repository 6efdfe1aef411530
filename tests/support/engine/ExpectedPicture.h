#pragma once

#include <string>

namespace engine {
class Image;
}

namespace enginetest {

// Screenshot checks against an expected picture kept with the test fixtures. Test thread.
class ExpectedPicture {
public:
    // Checks `image` against the picture at `expectedPath`: the same size, and at most one
    // pixel in `oneIn` with a channel off by more than 24 (rasterisation may differ a little).
    // A mismatch is a test failure, and the image is then also saved as `failedName` in the
    // temporary folder. When the environment variable `updateVariable` is "1", the image is
    // written as the expected picture instead and the test is skipped.
    static void check(const engine::Image& image, const std::string& expectedPath, const char* updateVariable,
                      int oneIn, const std::string& failedName);
};

} // namespace enginetest
