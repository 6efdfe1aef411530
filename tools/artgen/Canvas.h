#pragma once

#include "Color.h"
#include "Paint.h"
#include "Shape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// An RGBA picture, top row first, kept as premultiplied floats and written as 8-bit PNG.
// Shapes are drawn anti-aliased from their signed distance and composited "over".
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    // Paints the whole canvas over what is there.
    void fill(const Paint& paint);
    void fill(const Shape& shape, const Paint& paint, float opacity = 1);
    // The shape's edge, `width` pixels wide, centred on it.
    void stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1);
    // The shape blurred by `blur` pixels and moved by (dx, dy): drop shadows and glows.
    void shadow(const Shape& shape, float dx, float dy, float blur, const Color& color);
    // Another canvas drawn over this one with its top-left at (x, y).
    void draw(const Canvas& layer, int x, int y, float opacity = 1);
    // The blurred silhouette of a layer placed at (x, y), moved by (dx, dy).
    void dropShadow(const Canvas& layer, int x, int y, int dx, int dy, int blur, const Color& color);
    // Keeps only what lies inside the shape.
    void clip(const Shape& shape);
    // Clears what lies inside the shape.
    void erase(const Shape& shape);
    // Coverage from another canvas's alpha: keeps what lies under the mask's opaque pixels.
    void clipTo(const Canvas& mask);
    // A copy blurred with three box passes of this radius.
    Canvas blurred(int radius) const;

    // Copies another canvas in with its top-left at (x, y), replacing what is there.
    void paste(const Canvas& other, int x, int y);
    float alphaAt(int x, int y) const;
    // Draws `coverage` (0 to 1) of colour c over one pixel.
    void blend(int x, int y, const Color& c, float coverage);

    // False (and a message on stderr) when the file cannot be written. Parent folders are made.
    bool writePng(const std::string& path) const;

private:
    template <typename Coverage>
    void cover(float left, float top, float right, float bottom, const Paint& paint, float opacity, Coverage coverage);

    int _width;
    int _height;
    std::vector<float> _pixels; // premultiplied r, g, b, a
};

} // namespace artgen
