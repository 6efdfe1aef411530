#include "TextPainter.h"

#include "engine/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace artgen {

TextPainter::~TextPainter()
{
    if (_face)
        FT_Done_Face(_face);
    if (_library)
        FT_Done_FreeType(_library);
}

bool TextPainter::open(const std::string& fontFile)
{
    if (FT_Init_FreeType(&_library) != 0) {
        std::fprintf(stderr, "artgen: FreeType does not start\n");
        _library = nullptr;
        return false;
    }
    if (FT_New_Face(_library, fontFile.c_str(), 0, &_face) != 0) {
        std::fprintf(stderr, "artgen: cannot open font %s\n", fontFile.c_str());
        _face = nullptr;
        return false;
    }
    return true;
}

int TextPainter::advance(char32_t c)
{
    if (FT_Load_Char(_face, c, FT_LOAD_DEFAULT) != 0)
        return 0;
    return int(_face->glyph->advance.x >> 6);
}

int TextPainter::lineWidth(const std::vector<char32_t>& line)
{
    int w = 0;
    for (char32_t c : line)
        w += advance(c);
    return w;
}

namespace {

bool isWide(char32_t c)
{
    return c >= 0x2E80;
}

} // namespace

std::vector<std::vector<char32_t>> TextPainter::wrap(const std::vector<char32_t>& text, int width)
{
    std::vector<std::vector<char32_t>> lines(1);
    int current = 0;
    std::size_t lastBreak = 0;
    bool breakAtSpace = false;
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
            current = 0;
            lastBreak = 0;
            continue;
        }
        auto& line = lines.back();
        int a = advance(c);
        if (current + a > width && !line.empty()) {
            if (c == U' ')
                continue;
            if (!isWide(c) && lastBreak > 0) {
                std::vector<char32_t> rest(line.begin() + long(lastBreak), line.end());
                line.resize(breakAtSpace ? lastBreak - 1 : lastBreak);
                lines.push_back(rest);
            } else {
                lines.emplace_back();
            }
            current = lineWidth(lines.back());
            lastBreak = 0;
        }
        lines.back().push_back(c);
        current += a;
        if (c == U' ' || isWide(c)) {
            lastBreak = lines.back().size();
            breakAtSpace = c == U' ';
        }
    }
    return lines;
}

void TextPainter::drawCentered(Canvas& canvas, int x, int y, int w, int h, const std::string& text,
                               const Rgba& color, int maxPixels)
{
    if (!_face || w <= 0 || h <= 0)
        return;
    const std::vector<char32_t> chars = engine::Utf8::decode(text);
    for (int size = maxPixels; size >= 6; size = size > 16 ? size * 9 / 10 : size - 1) {
        FT_Set_Pixel_Sizes(_face, 0, FT_UInt(size));
        const int lineHeight = int(_face->size->metrics.height >> 6);
        const int ascender = int(_face->size->metrics.ascender >> 6);
        auto lines = wrap(chars, w);
        int widest = 0;
        for (const auto& l : lines)
            widest = std::max(widest, lineWidth(l));
        const int total = lineHeight * int(lines.size());
        if (widest > w || total > h)
            continue;
        int penY = y + (h - total) / 2 + ascender;
        for (const auto& line : lines) {
            int penX = x + (w - lineWidth(line)) / 2;
            for (char32_t c : line) {
                if (FT_Load_Char(_face, c, FT_LOAD_RENDER) != 0)
                    continue;
                FT_GlyphSlot g = _face->glyph;
                const FT_Bitmap& bm = g->bitmap;
                for (unsigned row = 0; row < bm.rows; ++row)
                    for (unsigned col = 0; col < bm.width; ++col)
                        canvas.blend(penX + g->bitmap_left + int(col), penY - g->bitmap_top + int(row), color,
                                     bm.buffer[row * unsigned(bm.pitch) + col]);
                penX += int(g->advance.x >> 6);
            }
            penY += lineHeight;
        }
        return;
    }
}

} // namespace artgen
