#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::RefPtr<engine::Image> newImage()
{
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    return image;
}

struct DecodeCase {
    const char* file;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

class ImageDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ImageDecode, GivesRgbaTopRowFirst)
{
    const DecodeCase& c = GetParam();
    auto image = newImage();
    ASSERT_TRUE(image->initWithImageFile(fixture(c.file)));
    EXPECT_EQ(image->getWidth(), c.width);
    EXPECT_EQ(image->getHeight(), c.height);
    EXPECT_EQ(image->getData(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImageDecode,
    ::testing::Values(
        DecodeCase{"rgba3x2.png", 3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128, 0, 0, 0, 255, 0, 0, 0, 0}},
        DecodeCase{"rgb2x2.png", 2, 2, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}},
        DecodeCase{"ga2x1.png", 2, 1, {200, 200, 200, 255, 50, 50, 50, 100}},
        DecodeCase{"palette2x1.png", 2, 1, {1, 2, 3, 255, 4, 5, 6, 7}}));

TEST(Image, RefusesBytesThatAreNoWholePng)
{
    const auto good = readBytes(fixture("rgba3x2.png"));
    ASSERT_GT(good.size(), 40u);
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    std::vector<std::uint8_t> corrupted = good;
    corrupted[good.size() - 20] ^= 0xFF; // inside the compressed data
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 8);
    const std::string text = "<html>not found</html>";
    std::vector<std::uint8_t> html(text.begin(), text.end());

    for (const auto* bytes : {&truncated, &corrupted, &headerOnly, &html}) {
        engine::LogCapture logs;
        auto image = newImage();
        EXPECT_FALSE(image->initWithImageData(bytes->data(), bytes->size()));
        EXPECT_TRUE(image->isEmpty());
        EXPECT_EQ(logs.lines().size(), 1u);
    }
    auto image = newImage();
    EXPECT_FALSE(image->initWithImageData(nullptr, 0));
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
}

TEST(Image, RefusesPicturesOverTheSizeLimit)
{
    auto small = newImage();
    ASSERT_TRUE(small->initWithRawData(std::vector<std::uint8_t>(4 * 4 * 4, 7), 4, 4));
    const auto png = small->encodePng();
    ASSERT_GT(png.size(), 33u);
    // A well-formed header (with its CRC) announcing a larger picture than the data holds.
    for (std::uint32_t side : {20000u, 5000u}) {
        auto patched = png;
        putBigEndian(patched, 16, side);
        putBigEndian(patched, 20, side);
        putBigEndian(patched, 29, crc32(patched.data() + 12, 17));
        engine::LogCapture logs;
        auto decoded = newImage();
        EXPECT_FALSE(decoded->initWithImageData(patched.data(), patched.size())) << side;
        EXPECT_TRUE(decoded->isEmpty());
        EXPECT_EQ(logs.lines().size(), 1u);
    }
    std::vector<std::uint8_t> huge(engine::Image::MAX_ENCODED_BYTES + 1, 0);
    std::copy(png.begin(), png.end(), huge.begin());
    engine::LogCapture logs;
    auto decoded = newImage();
    EXPECT_FALSE(decoded->initWithImageData(huge.data(), huge.size()));
    EXPECT_TRUE(logs.contains("over the limit"));
    engine::RefPtr<engine::Image> wide = newImage();
    EXPECT_FALSE(wide->initWithRawData(std::vector<std::uint8_t>(4 * 9000, 0), 9000, 1));
}

TEST(Image, EncodesWhatItDecodes)
{
    auto image = newImage();
    ASSERT_TRUE(image->initWithImageFile(fixture("rgba3x2.png")));
    auto path = std::filesystem::temp_directory_path() / ("image_roundtrip_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(image->saveToFile(path.string()));
    auto again = newImage();
    ASSERT_TRUE(again->initWithImageFile(path.string()));
    EXPECT_EQ(again->getData(), image->getData());
    std::filesystem::remove(path);

    engine::LogCapture logs;
    EXPECT_FALSE(image->saveToFile("/nonexistent-folder/x.png"));
    EXPECT_FALSE(newImage()->saveToFile(path.string()));
}

TEST(Image, RawDataMustFitTheSize)
{
    auto image = newImage();
    engine::LogCapture logs;
    EXPECT_FALSE(image->initWithRawData(std::vector<std::uint8_t>(15, 0), 2, 2));
    EXPECT_FALSE(image->initWithRawData(std::vector<std::uint8_t>(), 0, 0));
    EXPECT_TRUE(image->initWithRawData(std::vector<std::uint8_t>(16, 9), 2, 2));
    EXPECT_EQ(image->getWidth(), 2);
}

} // namespace
