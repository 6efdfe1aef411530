#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded picture: RGBA8 pixels (not premultiplied), top row first. PNG and JPEG are decoded,
// told apart by their first bytes (not by the file name).
// An Image is plain data: it may be made, filled and read on any thread, one thread at a time.
class Image : public Ref {
public:
    // Largest accepted encoded size and picture, so a hostile download cannot exhaust memory.
    static constexpr std::size_t MAX_ENCODED_BYTES = 32u * 1024u * 1024u;
    static constexpr int MAX_SIDE = 8192;
    static constexpr std::int64_t MAX_PIXELS = 4096ll * 4096ll;

    // An autoreleased empty image (main thread: it goes to the autorelease pool).
    static Image* create();
    Image();

    // Reads and decodes an asset or absolute file. False and one log line (with the path) on
    // failure; the image is then left empty.
    bool initWithImageFile(const std::string& path);
    // Decodes PNG or JPEG bytes. False and one log line when the bytes are too many, are
    // neither, are broken (a JPEG with corrupt or missing data included) or give a picture
    // over the limits above.
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    // Copies raw RGBA8 pixels (width * height * 4 bytes, top row first). False on bad sizes.
    bool initWithRawData(const std::uint8_t* rgba, int width, int height);
    bool initWithRawData(std::vector<std::uint8_t> rgba, int width, int height);

    bool isEmpty() const { return _width == 0 || _height == 0; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<std::uint8_t>& getData() const { return _data; }
    std::vector<std::uint8_t>& getMutableData() { return _data; }
    // Moves the pixels out, leaving the image empty.
    std::vector<std::uint8_t> takeData();

    // Writes a PNG file (absolute path, or relative to the working folder). False and one
    // log line on failure.
    bool saveToFile(const std::string& path) const;
    // Encodes as PNG bytes; empty on failure.
    std::vector<std::uint8_t> encodePng() const;

    static bool isPng(const std::uint8_t* data, std::size_t size);
    static bool isJpeg(const std::uint8_t* data, std::size_t size);

private:
    // Decodes without logging; reason says why it failed.
    bool decode(const std::uint8_t* data, std::size_t size, std::string& reason);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _data;
};

} // namespace engine
