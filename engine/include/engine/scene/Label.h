#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/FontAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text drawn from glyph atlases: a bitmap font (.fnt) or a system font rasterised with
// FreeType. Layout happens at once on every change, so getContentSize is always current.
//
// Metrics, in the label's own units (before its scale): a line is as wide as the sum of its
// glyph advances and kernings; the content height is lines x line height; the content width
// is that of the longest line, or the dimensions' width when dimensions are set. "\n" breaks
// a line. With a width limit (max line width, or the dimensions' width) a line breaks
// before the glyph that would pass it: anywhere next to a CJK character, at the last space
// for other text (the space is dropped), inside a word only when it alone is too long.
// Lines are aligned in the content width. The anchor is the centre by default. Colour and
// opacity cascade to the letters, which are children the label retains. Main thread.
class Label : public Node {
public:
    enum class Type { BMFONT, SYSTEM };

    // An empty system-font label (default font, size 12).
    static Label* create();
    // Autoreleased, or null (and a log line) when the font cannot be loaded. maxLineWidth 0:
    // no limit. imageOffset moves every glyph's picture rectangle in the page.
    static Label* createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT,
                                   int maxLineWidth = 0, const Vec2& imageOffset = Vec2::ZERO);
    // fontName: a font file, or any name for the default font. dimensions: width 0 for no
    // limit, height 0 for the text's own height.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;

    // Switches to a bitmap font; false (and a log line) when it cannot be loaded, the label
    // then keeps its font.
    bool setBMFontFilePath(const std::string& bmfontPath, const Vec2& imageOffset = Vec2::ZERO);
    const std::string& getBMFontFilePath() const { return _bmfontPath; }
    // Switches to the system font of that name and size.
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return _systemFontName; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _systemFontSize; }
    Type getLabelType() const { return _type; }

    // UTF-8 text (invalid bytes are skipped).
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Number of characters (code points), "\n" and spaces included.
    int getStringLength() const { return int(_codepoints.size()); }
    int getStringNumLines() const { return int(_lines.size()); }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // Width limit in the label's units (0: none). Does not fix the content width.
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // Fixed box (0 = free in that direction): text wraps at the width; a set height is the
    // content height and the text is placed in it by the vertical alignment.
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    const Size& getDimensions() const { return _dimensions; }

    // Distance between lines in the label's units; 0 restores the font's.
    void setLineHeight(float lineHeight);
    float getLineHeight() const;

    // Multiplies the node colour (system-font labels take their text colour here).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    // A sprite for the glyph at character index i, a child of the label that draws that glyph
    // from then on (own opacity and colour, under the label's). Null for spaces, line breaks,
    // characters the font lacks and indexes out of range. Once asked, every glyph is drawn by
    // its letter; later layouts update the letters in place.
    Sprite* getLetter(int index);

    // Layout results (tests and measuring): width of each line in label units.
    float getLineWidth(int line) const;
    // Glyphs placed so far (characters with a picture).
    int getGlyphCount() const { return int(_placed.size()); }
    FontAtlas* getFontAtlas() const { return _font.get(); }

    // A label's content size is its text's (or its dimensions'): a size set from outside, as a
    // layout file's, gives way to the text at once. Use setDimensions for a box.
    void setContentSize(const Size& size) override;

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string describe() const override;

    // Characters without a glyph in the current font (for checks of font coverage).
    std::vector<char32_t> missingCharacters() const;

protected:
    Label();
    ~Label() override;

    struct PlacedGlyph {
        int index; // character index
        Rect rect; // in the page
        int page;
        Vec2 origin; // bottom-left in label space
    };

    void updateLayout();
    void updateLetters();
    bool loadSystemFont();

    Type _type = Type::SYSTEM;
    RefPtr<FontAtlas> _font;
    std::string _bmfontPath;
    Vec2 _imageOffset;
    std::string _systemFontName;
    float _systemFontSize = 12;

    std::string _text;
    std::vector<char32_t> _codepoints;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _maxLineWidth = 0;
    Size _dimensions;
    float _lineHeight = 0;
    Color4B _textColor = Color4B::WHITE;

    std::vector<float> _lines;
    std::vector<PlacedGlyph> _placed;
    std::vector<RefPtr<Sprite>> _letters; // by character index
    std::vector<bool> _letterPlaced;      // whether the letter shows a glyph of the text now
    bool _lettersMade = false;
};

} // namespace engine
