#include "Canvas.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace artgen {

Canvas::Canvas(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _pixels(std::size_t(_width) * _height * 4, 0)
{
}

void Canvas::fill(const Rgba& c)
{
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = c.r;
        _pixels[i + 1] = c.g;
        _pixels[i + 2] = c.b;
        _pixels[i + 3] = c.a;
    }
}

void Canvas::blend(int x, int y, const Rgba& c, std::uint8_t alpha)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height || alpha == 0)
        return;
    std::uint8_t* p = &_pixels[(std::size_t(y) * _width + x) * 4];
    const int a = alpha * c.a / 255;
    const int inv = 255 - a;
    p[0] = std::uint8_t((c.r * a + p[0] * inv) / 255);
    p[1] = std::uint8_t((c.g * a + p[1] * inv) / 255);
    p[2] = std::uint8_t((c.b * a + p[2] * inv) / 255);
    p[3] = std::uint8_t(std::min(255, a + p[3] * inv / 255));
}

void Canvas::fillRoundedRect(int x, int y, int w, int h, int radius, const Rgba& c)
{
    radius = std::max(0, std::min(radius, std::min(w, h) / 2));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int dx = 0;
            int dy = 0;
            if (i < radius)
                dx = radius - i;
            else if (i >= w - radius)
                dx = i - (w - radius - 1);
            if (j < radius)
                dy = radius - j;
            else if (j >= h - radius)
                dy = j - (h - radius - 1);
            if (dx > 0 && dy > 0 && dx * dx + dy * dy > radius * radius)
                continue;
            int px = x + i;
            int py = y + j;
            if (px < 0 || py < 0 || px >= _width || py >= _height)
                continue;
            std::uint8_t* p = &_pixels[(std::size_t(py) * _width + px) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

void Canvas::paste(const Canvas& other, int x, int y)
{
    for (int j = 0; j < other._height; ++j) {
        int py = y + j;
        if (py < 0 || py >= _height)
            continue;
        for (int i = 0; i < other._width; ++i) {
            int px = x + i;
            if (px < 0 || px >= _width)
                continue;
            const std::uint8_t* s = &other._pixels[(std::size_t(j) * other._width + i) * 4];
            std::copy(s, s + 4, &_pixels[(std::size_t(py) * _width + px) * 4]);
        }
    }
}

bool Canvas::writePng(const std::string& path) const
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "artgen: cannot encode %s\n", path.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(_width), png_uint_32(_height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < _height; ++y)
        png_write_row(png, const_cast<png_bytep>(&_pixels[std::size_t(y) * _width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

} // namespace artgen
