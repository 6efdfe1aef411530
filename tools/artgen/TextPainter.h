#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace artgen {

// Draws UTF-8 captions with a FreeType font, wrapped and centred in a box.
class TextPainter {
public:
    TextPainter() = default;
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False (and a message on stderr) when the font cannot be opened.
    bool open(const std::string& fontFile);
    bool isOpen() const { return _face != nullptr; }

    // The largest size up to maxPixels at which the text fits the box (wrapping between CJK
    // characters and at spaces, and at "\n"), drawn centred. Nothing when it fits at no size
    // of 6 pixels or more.
    void drawCentered(Canvas& canvas, int x, int y, int w, int h, const std::string& text, const Rgba& color,
                      int maxPixels);

private:
    std::vector<std::vector<char32_t>> wrap(const std::vector<char32_t>& text, int width);
    int advance(char32_t c);
    int lineWidth(const std::vector<char32_t>& line);

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

} // namespace artgen
