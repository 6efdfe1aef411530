/*
 * Compares an image with a stored one pixel by pixel, allowing a limited share to differ, or, when
 * the named environment variable is "1", stores the image as the expected one and skips.
 */
#include "support/engine/ExpectedPicture.h"

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace enginetest {

void ExpectedPicture::check(const engine::Image& image, const std::string& expectedPath, const char* updateVariable,
                            int oneIn, const std::string& failedName)
{
    if (const char* update = std::getenv(updateVariable); update && std::string(update) == "1") {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(expectedPath).parent_path(), ignored);
        ASSERT_TRUE(image.saveToFile(expectedPath));
        GTEST_SKIP() << "wrote " << expectedPath;
    }
    engine::RefPtr<engine::Image> expected(new engine::Image);
    expected->release();
    ASSERT_TRUE(expected->initWithImageFile(expectedPath));
    ASSERT_EQ(expected->getWidth(), image.getWidth());
    ASSERT_EQ(expected->getHeight(), image.getHeight());
    int off = 0;
    const auto& a = image.getData();
    const auto& b = expected->getData();
    for (std::size_t i = 0; i < a.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            // A channel may be off by up to 24; the break counts a pixel once however many
            // channels differ.
            if (std::abs(int(a[i + k]) - int(b[i + k])) > 24) {
                ++off;
                break;
            }
        }
    }
    const int total = image.getWidth() * image.getHeight();
    // Integer division: 100x100 pixels with oneIn 200 allow 50 to differ, and fewer pixels than
    // oneIn allow none.
    EXPECT_LE(off, total / oneIn) << off << " of " << total << " pixels differ; see " << expectedPath;
    // EXPECT_LE doesn't return, so a failed picture still gets saved for inspection.
    if (off > total / oneIn)
        image.saveToFile((std::filesystem::temp_directory_path() / failedName).string());
}

} // namespace enginetest
