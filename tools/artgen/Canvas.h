#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// An RGBA8 picture, top row first.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }

    void fill(const Rgba& c);
    // A rectangle with rounded corners (radius in pixels), clipped to the canvas.
    void fillRoundedRect(int x, int y, int w, int h, int radius, const Rgba& c);
    // Draws `alpha` coverage (0 to 255) of colour c over the pixel.
    void blend(int x, int y, const Rgba& c, std::uint8_t alpha);
    // Copies another canvas in with its top-left at (x, y).
    void paste(const Canvas& other, int x, int y);

    // False (and a message on stderr) when the file cannot be written. Parent folders are made.
    bool writePng(const std::string& path) const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

} // namespace artgen
