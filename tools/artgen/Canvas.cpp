/*
 * Draws into a float buffer of premultiplied colour and encodes it as PNG at the end. Shape
 * drawing goes through cover(), which visits the pixels of a bounding box, turns a signed distance
 * into coverage and hands each pixel to blend(). Whole canvases are combined by draw(), paste()
 * and clipTo(). Because colour is premultiplied, fading a pixel means scaling all four channels
 * alike; writePng() divides the alpha out again.
 */
#include "Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace artgen {

namespace {

// Eases from 0 at e0 to 1 at e1 with flat ends: halfway gives 0.5, a quarter of the way 0.156. The
// two edges must differ, since their distance is the divisor.
float smooth(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// One box-blur pass along rows (stride 1) or columns, over premultiplied channels.
void boxPass(std::vector<float>& px, int w, int h, int radius, bool rows)
{
    const int n = rows ? w : h;
    const int lines = rows ? h : w;
    std::vector<float> line(std::size_t(n) * 4);
    const float scale = 1.f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float* {
            return rows ? &px[(std::size_t(l) * w + i) * 4] : &px[(std::size_t(i) * w + l) * 4];
        };
        // Works from a copy of the line, because the sliding sum still has to subtract original
        // values of pixels already overwritten.
        for (int i = 0; i < n; ++i)
            std::copy(at(i), at(i) + 4, &line[std::size_t(i) * 4]);
        float sum[4] = {0, 0, 0, 0};
        // Sums the window around pixel 0. Positions outside the line count as transparent, so a
        // blur fades out at the canvas border; the clamp only keeps the index valid.
        for (int k = -radius; k <= radius; ++k) {
            const int i = std::clamp(k, 0, n - 1);
            for (int c = 0; c < 4; ++c)
                sum[c] += (k < 0 || k >= n) ? 0.f : line[std::size_t(i) * 4 + c];
        }
        for (int i = 0; i < n; ++i) {
            float* p = at(i);
            for (int c = 0; c < 4; ++c)
                p[c] = sum[c] * scale;
            // Slides the window on to i + 1, so the cost per pixel doesn't grow with the radius.
            // With radius 1, a channel of 0, 3, 0 becomes 1, 1, 1.
            const int out = i - radius;
            const int in = i + radius + 1;
            for (int c = 0; c < 4; ++c) {
                if (out >= 0)
                    sum[c] -= line[std::size_t(out) * 4 + c];
                if (in < n)
                    sum[c] += line[std::size_t(in) * 4 + c];
            }
        }
    }
}

} // namespace

// Sizes below 1 become 1, so there is at least one pixel; the canvas starts fully transparent.
Canvas::Canvas(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _pixels(std::size_t(_width) * _height * 4, 0.f)
{
}

void Canvas::blend(int x, int y, const Color& c, float coverage)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0)
        return;
    float* p = &_pixels[(std::size_t(y) * _width + x) * 4];
    const float a = std::clamp(c.a * coverage, 0.f, 1.f);
    const float inv = 1 - a;
    // Straight colour is multiplied by its alpha here, while the stored pixel already is. Red at
    // alpha 0.5 over opaque white gives 1, 0.5, 0.5 with alpha 1.
    p[0] = c.r * a + p[0] * inv;
    p[1] = c.g * a + p[1] * inv;
    p[2] = c.b * a + p[2] * inv;
    p[3] = a + p[3] * inv;
}

template <typename Coverage>
void Canvas::cover(float left, float top, float right, float bottom, const Paint& paint, float opacity,
                   Coverage coverage)
{
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the shape; clamping keeps the loops on the canvas.
    const int x0 = std::max(0, int(std::floor(left)) - 1);
    const int y0 = std::max(0, int(std::floor(top)) - 1);
    const int x1 = std::min(_width - 1, int(std::ceil(right)) + 1);
    const int y1 = std::min(_height - 1, int(std::ceil(bottom)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Coverage and paint are both sampled at the pixel's centre, so pixel 0 is measured at
            // 0.5.
            const float px = float(x) + 0.5f;
            const float py = float(y) + 0.5f;
            const float c = coverage(px, py);
            if (c <= 0)
                continue;
            blend(x, y, paint.at(px, py), c * opacity);
        }
    }
}

void Canvas::fill(const Paint& paint)
{
    cover(0, 0, float(_width), float(_height), paint, 1, [](float, float) { return 1.f; });
}

void Canvas::fill(const Shape& s, const Paint& paint, float opacity)
{
    // Distance is negative inside the shape. A pixel centre on the edge is half covered, one half
    // a pixel inside is full, and one half a pixel outside is empty.
    cover(s.left(), s.top(), s.right(), s.bottom(), paint, opacity,
          [&](float x, float y) { return std::clamp(0.5f - s.distance(x, y), 0.f, 1.f); });
}

void Canvas::stroke(const Shape& s, float width, const Paint& paint, float opacity)
{
    fill(s.ring(width), paint, opacity);
}

void Canvas::shadow(const Shape& s, float dx, float dy, float blur, const Color& color)
{
    const Shape moved = s.moved(dx, dy);
    // At least 0.5, as a blur of 0 would make both edges of smooth() equal and divide by zero. The
    // shadow is half strength on the moved outline and fades over `b` pixels to either side.
    const float b = std::max(0.5f, blur);
    cover(moved.left() - b, moved.top() - b, moved.right() + b, moved.bottom() + b, Paint(color), 1,
          [&](float x, float y) { return 1.f - smooth(-b, b, moved.distance(x, y)); });
}

void Canvas::draw(const Canvas& layer, int x, int y, float opacity)
{
    for (int j = 0; j < layer._height; ++j) {
        const int py = y + j;
        if (py < 0 || py >= _height)
            continue;
        for (int i = 0; i < layer._width; ++i) {
            const int px = x + i;
            if (px < 0 || px >= _width)
                continue;
            const float* s = &layer._pixels[(std::size_t(j) * layer._width + i) * 4];
            if (s[3] <= 0)
                continue;
            float* d = &_pixels[(std::size_t(py) * _width + px) * 4];
            const float inv = 1 - s[3] * opacity;
            // The layer is premultiplied already, so opacity scales its colour and alpha together.
            for (int c = 0; c < 4; ++c)
                d[c] = s[c] * opacity + d[c] * inv;
        }
    }
}

void Canvas::dropShadow(const Canvas& layer, int x, int y, int dx, int dy, int blur, const Color& color)
{
    // Room for the blur to spread: a blur of 8 runs three passes of radius 4, which reach 12
    // pixels, within the 16 of padding.
    const int pad = blur * 2;
    Canvas silhouette(layer._width + 2 * pad, layer._height + 2 * pad);
    for (int j = 0; j < layer._height; ++j)
        for (int i = 0; i < layer._width; ++i) {
            const float a = layer._pixels[(std::size_t(j) * layer._width + i) * 4 + 3] * color.a;
            float* p = &silhouette._pixels[(std::size_t(j + pad) * silhouette._width + i + pad) * 4];
            p[0] = color.r * a;
            p[1] = color.g * a;
            p[2] = color.b * a;
            p[3] = a;
        }
    // Taking the padding off again puts the silhouette back on the layer's own position before the
    // offset applies.
    draw(blur > 0 ? silhouette.blurred(blur) : silhouette, x + dx - pad, y + dy - pad);
}

void Canvas::clip(const Shape& s)
{
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const float c = std::clamp(0.5f - s.distance(float(x) + 0.5f, float(y) + 0.5f), 0.f, 1.f);
            if (c >= 1)
                continue;
            float* p = &_pixels[(std::size_t(y) * _width + x) * 4];
            for (int k = 0; k < 4; ++k)
                p[k] *= c;
        }
}

void Canvas::erase(const Shape& s)
{
    const int x0 = std::max(0, int(s.left()) - 1), y0 = std::max(0, int(s.top()) - 1);
    const int x1 = std::min(_width - 1, int(s.right()) + 1), y1 = std::min(_height - 1, int(s.bottom()) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float c = std::clamp(0.5f - s.distance(float(x) + 0.5f, float(y) + 0.5f), 0.f, 1.f);
            float* p = &_pixels[(std::size_t(y) * _width + x) * 4];
            for (int k = 0; k < 4; ++k)
                p[k] *= 1 - c;
        }
}

void Canvas::clipTo(const Canvas& mask)
{
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Mask and canvas share their top-left corner. alphaAt() gives 0 beyond the mask, so
            // whatever a smaller mask doesn't reach is cleared.
            const float m = mask.alphaAt(x, y);
            float* p = &_pixels[(std::size_t(y) * _width + x) * 4];
            for (int k = 0; k < 4; ++k)
                p[k] *= m;
        }
}

Canvas Canvas::blurred(int radius) const
{
    Canvas out = *this;
    if (radius <= 0)
        return out;
    // Each pass uses half the given radius, but at least 1: a radius of 10 gives three passes of
    // 5. Repeated box passes come close to a Gaussian blur.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(out._pixels, _width, _height, r, true);
        boxPass(out._pixels, _width, _height, r, false);
    }
    return out;
}

float Canvas::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    return _pixels[(std::size_t(y) * _width + x) * 4 + 3];
}

void Canvas::paste(const Canvas& other, int x, int y)
{
    for (int j = 0; j < other._height; ++j) {
        const int py = y + j;
        if (py < 0 || py >= _height)
            continue;
        for (int i = 0; i < other._width; ++i) {
            const int px = x + i;
            if (px < 0 || px >= _width)
                continue;
            const float* s = &other._pixels[(std::size_t(j) * other._width + i) * 4];
            // Copies transparent pixels too, so unlike draw() this can clear what was there.
            std::copy(s, s + 4, &_pixels[(std::size_t(py) * _width + px) * 4]);
        }
    }
}

bool Canvas::writePng(const std::string& path) const
{
    std::vector<std::uint8_t> rgba(std::size_t(_width) * _height * 4);
    bool opaque = true;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const float a = std::clamp(_pixels[i + 3], 0.f, 1.f);
        const int a8 = int(std::lround(a * 255));
        for (int c = 0; c < 3; ++c) {
            const float v = a > 0 ? _pixels[i + c] / a : 0.f;
            // PNG stores straight alpha, so colour is divided by alpha. Pixels whose alpha rounds
            // to 0 are written as plain zeros, which keeps faint leftovers from becoming strong
            // hidden colours.
            rgba[i + c] = a8 == 0 ? 0 : std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        }
        rgba[i + 3] = std::uint8_t(a8);
        opaque = opaque && a8 == 255;
    }
    std::error_code ec;
    // An error here is not looked at, because the fopen below fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in the calls below ends
    // in this branch too. The pixel buffer, the file and `opaque` are set up before it and are not
    // changed after.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "artgen: cannot encode %s\n", path.c_str());
        return false;
    }
    png_init_io(png, f);
    // Opaque pictures are written without their alpha channel.
    png_set_IHDR(png, info, png_uint_32(_width), png_uint_32(_height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // On writing, the filler makes libpng drop the fourth byte of each pixel, so the same
    // four-byte rows serve RGB files.
    if (opaque)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < _height; ++y)
        png_write_row(png, &rgba[std::size_t(y) * _width * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may only reach the disk at the close, so its result decides success.
    return std::fclose(f) == 0;
}

} // namespace artgen
