/*
 * Fits, wraps and paints text with FreeType. draw() tries ever smaller sizes until the wrapped
 * text fits, gathers the letters in a coverage mask, and paints shadow, outline and fill from it.
 * The face is shared state: the measuring helpers use whatever pixel size draw() set last, so they
 * need an open face and a size set beforehand.
 */
#include "TextPainter.h"

#include "engine/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace artgen {

TextPainter::~TextPainter()
{
    // The face goes first, because closing the library also frees its faces and would leave this
    // pointer dangling.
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
        // Null tells the destructor and isOpen() that there is no face; the library stays open
        // until destruction.
        _face = nullptr;
        return false;
    }
    return true;
}

int TextPainter::advance(char32_t c)
{
    if (FT_Load_Char(_face, c, FT_LOAD_DEFAULT) != 0)
        return 0;
    // FreeType gives the advance in 64ths of a pixel, so 640 is 10. A character that does not load
    // counts as 0 wide.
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

// Marks that close a phrase and so may not begin a line.
bool isClosing(char32_t c)
{
    static const std::u32string marks = U"，。、！？：；）」』】”’…～,.!?:;)";
    return marks.find(c) != std::u32string::npos;
}

} // namespace

// Greedy wrapping. lastBreak is the count of characters in the current line up to its latest
// break, with 0 for none. Empty text still gives one empty line.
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
        // A character wider than the width is still placed on an empty line, so lines can be too
        // wide; draw() checks for that.
        if (current + a > width && !line.empty()) {
            if (c == U' ')
                continue;
            // The unfinished word moves down. With room for five equal letters, "go home"
            // overflows at "m": "ho" is carried over, the space is dropped, and the lines become
            // "go" and "home".
            if (!isWide(c) && lastBreak > 0) {
                std::vector<char32_t> rest(line.begin() + long(lastBreak), line.end());
                line.resize(breakAtSpace ? lastBreak - 1 : lastBreak);
                lines.push_back(rest);
            } else if (isClosing(c) && line.size() > 1) {
                // A closing mark never starts a line: the character before it goes down too.
                const char32_t last = line.back();
                line.pop_back();
                lines.push_back({last});
            } else {
                lines.emplace_back();
            }
            // Adding a line may have moved the others in memory, so `line` must not be used from
            // here on.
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

bool TextPainter::draw(Canvas& canvas, int x, int y, int w, int h, const std::string& text, const TextStyle& style,
                       int maxPixels)
{
    if (!_face || w <= 0 || h <= 0 || text.empty())
        return false;
    const std::vector<char32_t> chars = engine::Utf8::decode(text);
    const int pad = int(std::ceil(style.outlineWidth)) + 1;
    const int innerW = w - 2 * pad;
    // The shadow's offset takes room at the bottom as well.
    const int innerH = h - 2 * pad - int(std::ceil(style.shadowDy));
    // Steps of a tenth above 16 pixels, then of one: 40, 36, 32, 28, 25, 22, 19, 17, 15, 14. Sizes
    // in between are not tried.
    for (int size = maxPixels; size >= 6; size = size > 16 ? size * 9 / 10 : size - 1) {
        FT_Set_Pixel_Sizes(_face, 0, FT_UInt(size));
        // Lines are spaced by the font's line height; the box only has to hold the em boxes.
        const int lineHeight = int(_face->size->metrics.height >> 6);
        const int ascender = size * 7 / 8;
        auto lines = wrap(chars, innerW);
        int widest = 0;
        for (const auto& l : lines)
            widest = std::max(widest, lineWidth(l));
        // Three lines at size 20 with a line height of 28 need 2 * 28 + 20 = 76.
        const int total = lineHeight * (int(lines.size()) - 1) + size;
        if (widest > innerW || total > innerH)
            continue;
        // Balanced lines: the narrowest width that still needs as many lines, so a paragraph
        // does not end on one or two characters alone.
        if (lines.size() > 1) {
            // A binary search; hi starts at a width already known to give this many lines.
            int lo = 1, hi = innerW;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (wrap(chars, mid).size() <= lines.size())
                    hi = mid;
                else
                    lo = mid + 1;
            }
            lines = wrap(chars, lo);
        }

        // Coverage of the letters in a mask the size of the box.
        std::vector<float> mask(std::size_t(w) * h, 0.f);
        // Starts reversed, so that the first inked pixel sets both ends.
        int inkTop = h, inkBottom = 0;
        int penY = pad + (innerH - total) / 2 + ascender;
        for (const auto& line : lines) {
            int penX = pad + (innerW - lineWidth(line)) / 2;
            for (char32_t c : line) {
                if (FT_Load_Char(_face, c, FT_LOAD_NO_BITMAP) != 0)
                    continue;
                FT_GlyphSlot g = _face->glyph;
                // Only outlines can be emboldened. The strength is 1/22 of the size in 64ths: size
                // 44 gives 128, or 2 pixels.
                if (style.bold && g->format == FT_GLYPH_FORMAT_OUTLINE)
                    FT_Outline_Embolden(&g->outline, FT_Pos(size) * 64 / 22);
                if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL) != 0)
                    continue;
                const FT_Bitmap& bm = g->bitmap;
                for (unsigned row = 0; row < bm.rows; ++row) {
                    for (unsigned col = 0; col < bm.width; ++col) {
                        const int mx = penX + g->bitmap_left + int(col);
                        const int my = penY - g->bitmap_top + int(row);
                        const float v = float(bm.buffer[row * unsigned(bm.pitch) + col]) / 255.f;
                        if (mx < 0 || my < 0 || mx >= w || my >= h || v <= 0)
                            continue;
                        float& m = mask[std::size_t(my) * w + mx];
                        // The maximum keeps overlapping letters from exceeding full coverage.
                        m = std::max(m, v);
                        inkTop = std::min(inkTop, my);
                        inkBottom = std::max(inkBottom, my);
                    }
                }
                penX += int(g->advance.x >> 6);
            }
            penY += lineHeight;
        }

        // The outline: the mask grown by the outline width.
        std::vector<float> grown = mask;
        if (style.outlineWidth > 0 && style.outline.a > 0) {
            const float r = style.outlineWidth;
            const int ri = int(std::ceil(r));
            for (int my = 0; my < h; ++my)
                for (int mx = 0; mx < w; ++mx) {
                    float best = 0;
                    for (int dy = -ri; dy <= ri && best < 1; ++dy)
                        for (int dx = -ri; dx <= ri; ++dx) {
                            const int sx = mx + dx, sy = my + dy;
                            if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                                continue;
                            // Fades the rim over one pixel: with r = 2, an offset of 1 counts
                            // fully, 2 counts half and a diagonal (2, 2) not at all.
                            const float reach = std::clamp(r + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                            best = std::max(best, mask[std::size_t(sy) * w + sx] * reach);
                        }
                    grown[std::size_t(my) * w + mx] = best;
                }
        }
        if (style.shadow.a > 0) {
            Canvas shade(w, h);
            // Built from the grown mask, so the shadow includes the outline.
            for (int my = 0; my < h; ++my)
                for (int mx = 0; mx < w; ++mx)
                    shade.blend(mx, my, style.shadow, grown[std::size_t(my) * w + mx]);
            canvas.draw(shade.blurred(2), x, y + int(std::lround(style.shadowDy)));
        }
        // The gradient spans the inked rows of all lines together, not each line or the box.
        const float span = float(std::max(1, inkBottom - inkTop));
        for (int my = 0; my < h; ++my)
            for (int mx = 0; mx < w; ++mx) {
                const std::size_t i = std::size_t(my) * w + mx;
                if (style.outlineWidth > 0 && style.outline.a > 0)
                    canvas.blend(x + mx, y + my, style.outline, grown[i]);
                if (mask[i] > 0) {
                    const float t = std::clamp(float(my - inkTop) / span, 0.f, 1.f);
                    canvas.blend(x + mx, y + my, style.top.mix(style.bottom, t), mask[i]);
                }
            }
        return true;
    }
    return false;
}

} // namespace artgen
