#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace artgen {

// How a text is drawn: its fill (a gradient runs over the text's own box when the paint is
// made for a 0..1 box, see TextPainter::draw), an outline around the letters and a soft shadow.
struct TextStyle {
    Color top{1, 1, 1, 1};    // fill at the top of the letters
    Color bottom{1, 1, 1, 1}; // fill at the bottom
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0; // pixels
    Color shadow{0, 0, 0, 0};
    float shadowDy = 0;
    bool bold = true;
};

// Draws UTF-8 texts with a FreeType font, wrapped and centred in a box.
class TextPainter {
public:
    TextPainter() = default;
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False (and a message on stderr) when the font cannot be opened.
    bool open(const std::string& fontFile);
    bool isOpen() const { return _face != nullptr; }

    // The largest size up to maxPixels at which the text, outline included, fits the box
    // (wrapping between CJK characters and at spaces, and at "\n"), drawn centred. False, and
    // nothing drawn, when it fits at no size of 6 pixels or more or no font is open.
    bool draw(Canvas& canvas, int x, int y, int w, int h, const std::string& text, const TextStyle& style,
              int maxPixels);

private:
    std::vector<std::vector<char32_t>> wrap(const std::vector<char32_t>& text, int width);
    int advance(char32_t c);
    int lineWidth(const std::vector<char32_t>& line);

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

} // namespace artgen
