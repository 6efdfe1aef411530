/*
 * Checks that Image decodes PNG and JPEG bytes into 8-bit RGBA with the top row first, and that it
 * refuses input which is damaged, oversized or too costly. Fixture pictures are read either by
 * path or as a byte vector, which the refusal tests then cut or patch in memory before handing it
 * over. Most refusal cases open a LogCapture just before the call, so the lines counted belong to
 * that attempt alone, and expect the image to stay empty. Temporary files carry the process id in
 * their names so that test processes running side by side don't collide.
 */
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
    // A file that can't be opened gives an empty vector, not an error, so callers that cut or
    // patch the bytes first assert a minimum size.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::RefPtr<engine::Image> newImage()
{
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr holds its own reference, so the one from construction is given up here; without
    // this the image would outlive its last RefPtr.
    image->release();
    return image;
}

struct DecodeCase {
    const char* file;
    int width;
    int height;
    // Four bytes per pixel, so a 3 x 2 picture lists 24 values.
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
    // PNG is lossless, so the bytes must match exactly. The cases also fix how other layouts widen
    // to RGBA: RGB gains alpha 255, and grey 50 with alpha 100 becomes 50, 50, 50, 100.
    EXPECT_EQ(image->getData(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImageDecode,
    ::testing::Values(
        DecodeCase{"rgba3x2.png", 3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128, 0, 0, 0, 255, 0, 0, 0, 0}},
        DecodeCase{"rgb2x2.png", 2, 2, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}},
        DecodeCase{"ga2x1.png", 2, 1, {200, 200, 200, 255, 50, 50, 50, 100}},
        DecodeCase{"palette2x1.png", 2, 1, {1, 2, 3, 255, 4, 5, 6, 7}}));

// JPEG is lossy: colours are checked at points well inside their areas, within a tolerance.
struct JpegCase {
    const char* file;
    int width;
    int height;
    struct Sample {
        int x, y;
        std::uint8_t r, g, b;
    };
    std::vector<Sample> samples;
};

class JpegDecode : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegDecode, GivesOpaqueRgbaTopRowFirst)
{
    const JpegCase& c = GetParam();
    // The path and the in-memory entry points must give the same result, so both run the same
    // checks.
    for (bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "from the file" : "from the bytes");
        auto image = newImage();
        if (fromFile) {
            ASSERT_TRUE(image->initWithImageFile(fixture(c.file)));
        } else {
            const auto bytes = readBytes(fixture(c.file));
            ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
        }
        // Asserted rather than expected, because the sample index below is computed from the
        // case's width.
        ASSERT_EQ(image->getWidth(), c.width);
        ASSERT_EQ(image->getHeight(), c.height);
        const auto& d = image->getData();
        // Starts at the first alpha byte and steps a pixel at a time. JPEG carries no alpha, so
        // the decoder has to fill in 255.
        for (std::size_t i = 3; i < d.size(); i += 4)
            ASSERT_EQ(d[i], 255);
        for (const auto& p : c.samples) {
            // Row-major index of the pixel's red byte: sample (12, 9) in a 16-wide picture is (9 *
            // 16 + 12) * 4 = 624.
            const std::size_t i = (std::size_t(p.y) * std::size_t(c.width) + std::size_t(p.x)) * 4;
            EXPECT_NEAR(d[i], p.r, 12) << p.x << ", " << p.y;
            EXPECT_NEAR(d[i + 1], p.g, 12) << p.x << ", " << p.y;
            EXPECT_NEAR(d[i + 2], p.b, 12) << p.x << ", " << p.y;
        }
    }
}

// The points mirror each other across the middle of the 16 x 12 picture, so a wrong row order
// shows up at once: flipped, row 2 would hold row 9 and (3, 2) would read blue instead of red.
const std::vector<JpegCase::Sample> quarters = {
    {3, 2, 255, 0, 0}, {12, 2, 0, 255, 0}, {3, 9, 0, 0, 255}, {12, 9, 255, 255, 255}};

INSTANTIATE_TEST_SUITE_P(Kinds, JpegDecode,
                         ::testing::Values(JpegCase{"quarters16x12.jpg", 16, 12, quarters},
                                           JpegCase{"quarters_progressive16x12.jpg", 16, 12, quarters},
                                           JpegCase{"quarters_cmyk16x12.jpg", 16, 12, quarters},
                                           JpegCase{"grey8x2.jpg", 8, 2, {{0, 0, 0, 0, 0}, {7, 1, 255, 255, 255}}}));

TEST(Image, TellsTheFormatByItsBytesNotItsName)
{
    auto path = std::filesystem::temp_directory_path() / ("image_named_jpg_" + std::to_string(getpid()) + ".jpg");
    // Overwriting matters when an earlier run left a file of this name; copy_file would otherwise
    // throw.
    std::filesystem::copy_file(fixture("rgb2x2.png"), path, std::filesystem::copy_options::overwrite_existing);
    auto image = newImage();
    EXPECT_TRUE(image->initWithImageFile(path.string()));
    EXPECT_EQ(image->getWidth(), 2);
    std::filesystem::remove(path);

    const auto jpeg = readBytes(fixture("quarters16x12.jpg"));
    EXPECT_TRUE(engine::Image::isJpeg(jpeg.data(), jpeg.size()));
    EXPECT_FALSE(engine::Image::isPng(jpeg.data(), jpeg.size()));
    const auto png = readBytes(fixture("rgb2x2.png"));
    EXPECT_FALSE(engine::Image::isJpeg(png.data(), png.size()));
}

TEST(Image, RefusesBytesThatAreNoWholeJpeg)
{
    const auto good = readBytes(fixture("quarters16x12.jpg"));
    // Keeps the offsets below inside the data: the corruption reaches back 120 bytes from the end.
    ASSERT_GT(good.size(), 400u);
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() * 2 / 3));
    // Drops the last two bytes, where a JPEG has its end-of-image marker, so nearly complete data
    // must be refused too.
    std::vector<std::uint8_t> noEnd(good.begin(), good.end() - 2);
    std::vector<std::uint8_t> corrupted = good;
    for (std::size_t i = good.size() - 120; i < good.size() - 100; ++i)
        corrupted[i] = 0xFF; // markers inside the picture data
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
    // Three bytes must already be enough to recognise a JPEG, as the log line expected for this
    // case says "broken JPEG".
    std::vector<std::uint8_t> magicOnly(good.begin(), good.begin() + 3);

    for (const auto* bytes : {&truncated, &noEnd, &corrupted, &headerOnly, &magicOnly}) {
        SCOPED_TRACE(bytes->size());
        engine::LogCapture logs;
        auto image = newImage();
        EXPECT_FALSE(image->initWithImageData(bytes->data(), bytes->size()));
        EXPECT_TRUE(image->isEmpty());
        EXPECT_TRUE(image->getData().empty());
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains("broken JPEG"));
    }

    auto path = std::filesystem::temp_directory_path() / ("image_broken_" + std::to_string(getpid()) + ".jpg");
    {
        // The inner block closes the stream, which flushes the bytes to disk before the image
        // reads them.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(truncated.data()), std::streamsize(truncated.size()));
    }
    engine::LogCapture logs;
    auto image = newImage();
    EXPECT_FALSE(image->initWithImageFile(path.string()));
    ASSERT_EQ(logs.lines().size(), 1u);
    // When loading by path, the single log line has to name the file.
    EXPECT_TRUE(logs.contains(path.string()));
    std::filesystem::remove(path);
}

TEST(Image, RefusesBytesThatAreNoWholePng)
{
    const auto good = readBytes(fixture("rgba3x2.png"));
    ASSERT_GT(good.size(), 40u);
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    std::vector<std::uint8_t> corrupted = good;
    // XOR with 0xFF flips all the bits, so the byte is certain to change whatever it held.
    corrupted[good.size() - 20] ^= 0xFF; // inside the compressed data
    // Eight bytes are exactly the PNG signature, with no chunk after it.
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

// Bitwise CRC-32 in the reflected form that PNG chunks use. Patched headers need it so that they
// fail for their size and not for a bad checksum.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // One step per bit: 0 - (crc & 1) is all ones when the low bit is set and zero otherwise,
        // so the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four existing bytes, highest first, and never grows the vector, so at + 3 must be in
// range. 20000 (0x4E20) is written as 00 00 4E 20.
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
    // 33 bytes cover the 8-byte signature and the whole IHDR chunk: length 4, type 4, data 13, CRC
    // 4.
    ASSERT_GT(png.size(), 33u);
    // A well-formed header (with its CRC) announcing a larger picture than the data holds.
    for (std::uint32_t side : {20000u, 5000u}) {
        auto patched = png;
        // Width is at 16 and height at 20, right after the chunk's length and type.
        putBigEndian(patched, 16, side);
        putBigEndian(patched, 20, side);
        // Must come after both sizes are written, since the CRC covers them: 17 bytes from offset
        // 12, the type and the 13 data bytes.
        putBigEndian(patched, 29, crc32(patched.data() + 12, 17));
        engine::LogCapture logs;
        auto decoded = newImage();
        EXPECT_FALSE(decoded->initWithImageData(patched.data(), patched.size())) << side;
        EXPECT_TRUE(decoded->isEmpty());
        EXPECT_EQ(logs.lines().size(), 1u);
    }
    // The same for a JPEG: its frame header (after the FF C0 marker, its length and precision)
    // holds the height and then the width.
    const auto jpeg = readBytes(fixture("quarters16x12.jpg"));
    std::size_t frame = 0;
    // The search begins after the two-byte start marker, so 0 can mean "not found". The bound i +
    // 8 keeps the last byte patched below, frame + 8, inside the data.
    for (std::size_t i = 2; i + 8 < jpeg.size() && frame == 0; ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0)
            frame = i;
    ASSERT_NE(frame, 0u);
    for (std::uint32_t side : {20000u, 5000u}) {
        auto patched = jpeg;
        for (std::size_t at : {frame + 5, frame + 7}) {
            // Both fields are 16-bit, high byte first: 5000 becomes 13 88. No checksum covers
            // them, so nothing else needs updating.
            patched[at] = std::uint8_t(side >> 8);
            patched[at + 1] = std::uint8_t(side & 0xFF);
        }
        engine::LogCapture logs;
        auto decoded = newImage();
        EXPECT_FALSE(decoded->initWithImageData(patched.data(), patched.size())) << side;
        EXPECT_TRUE(decoded->isEmpty());
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains("too large")) << logs.lines()[0];
    }

    std::vector<std::uint8_t> huge(engine::Image::MAX_ENCODED_BYTES + 1, 0);
    // The data starts with a complete, valid PNG, so its total length, one byte over the maximum,
    // is the reason to refuse it.
    std::copy(png.begin(), png.end(), huge.begin());
    engine::LogCapture logs;
    auto decoded = newImage();
    EXPECT_FALSE(decoded->initWithImageData(huge.data(), huge.size()));
    EXPECT_TRUE(logs.contains("over the limit"));
    engine::RefPtr<engine::Image> wide = newImage();
    // The byte count is right for 9000 x 1, which leaves the width as the cause of refusal.
    EXPECT_FALSE(wide->initWithRawData(std::vector<std::uint8_t>(4 * 9000, 0), 9000, 1));
}

// A valid progressive picture with 190 scans (each AC coefficient of each colour its own scan):
// every scan is a pass over the whole picture, so at 4096 x 4096 such files took seconds.
TEST(Image, RefusesJpegsWithMoreScansThanTheLimit)
{
    const auto many = readBytes(fixture("scans190_16x16.jpg"));
    // An empty vector would be refused as well, so a missing fixture must stop the test here.
    ASSERT_FALSE(many.empty());
    engine::LogCapture logs;
    auto decoded = newImage();
    EXPECT_FALSE(decoded->initWithImageData(many.data(), many.size()));
    EXPECT_TRUE(decoded->isEmpty());
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_TRUE(logs.contains("more than 64 scans")) << logs.lines()[0];

    // The counterpart: an ordinary progressive file must stay under the scan limit.
    const auto progressive = readBytes(fixture("quarters_progressive16x12.jpg"));
    auto plain = newImage();
    EXPECT_TRUE(plain->initWithImageData(progressive.data(), progressive.size())) << "a common scan script reads";
}

TEST(Image, EncodesWhatItDecodes)
{
    auto image = newImage();
    ASSERT_TRUE(image->initWithImageFile(fixture("rgba3x2.png")));
    auto path = std::filesystem::temp_directory_path() / ("image_roundtrip_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(image->saveToFile(path.string()));
    auto again = newImage();
    ASSERT_TRUE(again->initWithImageFile(path.string()));
    // The fixture has a white pixel with alpha 128, so colour scaled by alpha on the way out or in
    // would show up here.
    EXPECT_EQ(again->getData(), image->getData());
    std::filesystem::remove(path);

    engine::LogCapture logs;
    EXPECT_FALSE(image->saveToFile("/nonexistent-folder/x.png"));
    // An image that was never initialised has no pixels to write, so saving fails even though the
    // folder exists.
    EXPECT_FALSE(newImage()->saveToFile(path.string()));
}

TEST(Image, RawDataMustFitTheSize)
{
    auto image = newImage();
    engine::LogCapture logs;
    // 2 x 2 needs 16 bytes, so 15 is one short.
    EXPECT_FALSE(image->initWithRawData(std::vector<std::uint8_t>(15, 0), 2, 2));
    // Zero bytes do match a 0 x 0 size, yet an empty picture is still refused.
    EXPECT_FALSE(image->initWithRawData(std::vector<std::uint8_t>(), 0, 0));
    // The same object is used after two failures: a refused call must not block a later valid one.
    EXPECT_TRUE(image->initWithRawData(std::vector<std::uint8_t>(16, 9), 2, 2));
    EXPECT_EQ(image->getWidth(), 2);
}

} // namespace
