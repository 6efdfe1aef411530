/*
 * Turns a UTF-8 string and a font into positioned glyphs and draws them. setString decodes the
 * text into _codepoints, and updateLayout breaks it into lines, sets the content size and fills
 * _placed with the glyphs that have a picture. Two paths lead from there to the screen: draw
 * batches _placed into triangles per font page, or, once getLetter has been called, updateLetters
 * shows the glyphs as child sprites and draw does nothing. Placed glyphs and letters are indexed
 * by position in _codepoints, so the text, the layout and the letters must be updated in that
 * order.
 */
#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/BMFont.h"
#include "engine/render/FreeTypeFont.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <set>
#include <utility>

namespace engine {

namespace {

// A line may break on either side of a character in these ranges without a space; breakPosition
// relies on that.
bool isCJK(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(char32_t c)
{
    return c == ' ' || c == '\t';
}

void logMissingOnce(const FontAtlas* font, char32_t c, const std::string& fontName)
{
    // Keyed by font and character and kept for the life of the process, so repeated layouts of the
    // same text do not flood the log.
    static std::set<std::pair<const FontAtlas*, char32_t>> reported;
    if (reported.insert({font, c}).second)
        log("Label: no glyph for U+%04X in \"%s\"", unsigned(c), fontName.c_str());
}

// One glyph on a line while the layout is being built. index is the position in _codepoints, which
// survives wrapping and skipped characters.
struct Item {
    int index;
    char32_t c;
    float kern; // before this glyph, from the previous one on the line
    float advance;
};

// Adds advances and the kerning between neighbours; the first glyph's kern is ignored. With
// trimming, "ab " at an advance of 10 each measures 20, without it 30.
float lineWidth(const std::vector<Item>& items, bool trimTrailingSpaces)
{
    std::size_t end = items.size();
    if (trimTrailingSpaces)
        while (end > 0 && isSpace(items[end - 1].c))
            --end;
    float w = 0;
    for (std::size_t i = 0; i < end; ++i)
        w += (i == 0 ? 0 : items[i].kern) + items[i].advance;
    return w;
}

// The latest position j (0 < j < size) where a line may break before items[j], or 0.
std::size_t breakPosition(const std::vector<Item>& items)
{
    // Needs a non-empty line, since size() - 1 would wrap round on an empty one. Position 0 is
    // left out so that a break leaves at least one glyph on the line.
    for (std::size_t j = items.size() - 1; j > 0; --j) {
        char32_t before = items[j - 1].c;
        char32_t at = items[j].c;
        if (isSpace(at) || isSpace(before) || isCJK(before) || isCJK(at))
            return j;
    }
    return 0;
}

} // namespace

Label* Label::create()
{
    auto* label = new Label();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithBMFont(const std::string& bmfontPath, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset)
{
    auto* label = new Label();
    // Node::init is called directly, as Label::init would load the system font first.
    if (!label->Node::init() || !label->setBMFontFilePath(bmfontPath, imageOffset)) {
        label->release();
        return nullptr;
    }
    // Fields are written directly because setString below runs the layout with all of them in
    // place.
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = float(maxLineWidth > 0 ? maxLineWidth : 0);
    label->setString(text);
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new Label();
    // Name and size must be set before loadSystemFont, which reads them to find the font.
    label->_systemFontName = fontName;
    label->_systemFontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    if (!label->Node::init() || !label->loadSystemFont()) {
        label->release();
        return nullptr;
    }
    label->setString(text);
    label->autorelease();
    return label;
}

Label::Label()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
    _cascadeOpacityEnabled = true;
    _cascadeColorEnabled = true;
}

Label::~Label() = default;

bool Label::init()
{
    if (!Node::init())
        return false;
    return loadSystemFont();
}

// Font, type and bitmap path change together and just on success; after a failure the label keeps
// the font it had. The layout is not refreshed here, so a caller with text to show must do that.
bool Label::loadSystemFont()
{
    FreeTypeFont* font = FreeTypeFont::getOrCreate(_systemFontName, _systemFontSize);
    if (!font) {
        log("Label: no system font \"%s\" at %g", _systemFontName.c_str(), double(_systemFontSize));
        return false;
    }
    _font = font;
    _type = Type::SYSTEM;
    _bmfontPath.clear();
    return true;
}

bool Label::setBMFontFilePath(const std::string& bmfontPath, const Vec2& imageOffset)
{
    // Looked up before any field changes, so a bad path leaves the current font and layout
    // untouched.
    BMFont* font = BMFont::getOrLoad(bmfontPath);
    if (!font) {
        log("Label: cannot use the bitmap font \"%s\"", bmfontPath.c_str());
        return false;
    }
    _font = font;
    _type = Type::BMFONT;
    _bmfontPath = bmfontPath;
    _imageOffset = imageOffset;
    updateLayout();
    return true;
}

void Label::setSystemFontName(const std::string& fontName)
{
    std::string previous = _systemFontName;
    _systemFontName = fontName;
    // The shortcut holds just while a system font is in use. On a bitmap font label even an
    // unchanged name goes on to loadSystemFont and switches the type back.
    if (_type == Type::SYSTEM && previous == fontName)
        return;
    if (loadSystemFont())
        updateLayout();
}

void Label::setSystemFontSize(float fontSize)
{
    float previous = _systemFontSize;
    _systemFontSize = fontSize;
    if (_type == Type::SYSTEM && previous == fontSize)
        return;
    if (loadSystemFont())
        updateLayout();
    else
        _systemFontSize = previous;
}

void Label::setString(const std::string& text)
{
    // An empty text passes this test even when unchanged, because _codepoints is empty too. The
    // create functions depend on it: setString("") on a new label still gives it a layout and a
    // content size.
    if (text == _text && !_codepoints.empty())
        return;
    _text = text;
    _codepoints = Utf8::decode(_text);
    updateLayout();
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    updateLayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    if (_hAlignment == hAlignment)
        return;
    _hAlignment = hAlignment;
    updateLayout();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    if (_vAlignment == vAlignment)
        return;
    _vAlignment = vAlignment;
    updateLayout();
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    // Zero stands for no limit; negative values and NaN fail the comparison and become zero as
    // well.
    maxLineWidth = maxLineWidth > 0 ? maxLineWidth : 0;
    if (_maxLineWidth == maxLineWidth)
        return;
    _maxLineWidth = maxLineWidth;
    updateLayout();
}

void Label::setDimensions(float width, float height)
{
    // A side of zero is free and takes its size from the text. A positive width also acts as the
    // wrapping limit, ahead of _maxLineWidth.
    Size dims(width > 0 ? width : 0, height > 0 ? height : 0);
    if (_dimensions == dims)
        return;
    _dimensions = dims;
    updateLayout();
}

void Label::setLineHeight(float lineHeight)
{
    lineHeight = lineHeight > 0 ? lineHeight : 0;
    if (_lineHeight == lineHeight)
        return;
    _lineHeight = lineHeight;
    updateLayout();
}

float Label::getLineHeight() const
{
    // A positive line height set by the caller wins over the font's own; zero means use the
    // font's.
    if (_lineHeight > 0)
        return _lineHeight;
    return _font ? _font->getLineHeight() : 0;
}

void Label::setTextColor(const Color4B& color)
{
    _textColor = color;
    if (_lettersMade)
        updateLetters();
}

float Label::getLineWidth(int line) const
{
    if (line < 0 || line >= int(_lines.size()))
        return 0;
    return _lines[std::size_t(line)];
}

// Checks the decoded text against the current font. A character is listed as often as it occurs,
// and line break characters are left out because the layout handles them without a glyph.
std::vector<char32_t> Label::missingCharacters() const
{
    std::vector<char32_t> missing;
    if (!_font)
        return missing;
    for (char32_t c : _codepoints)
        if (c != '\n' && c != '\r' && !_font->getGlyph(c))
            missing.push_back(c);
    return missing;
}

// Rebuilds the whole layout in three passes: split the text into lines, measure them to get the
// box, then place the glyphs. Measuring comes before placing because centre and right alignment
// need the width of the widest line. Must run after a change to text, font, alignment or limits.
void Label::updateLayout()
{
    _lines.clear();
    _placed.clear();
    if (!_font) {
        Node::setContentSize(Size::ZERO);
        return;
    }
    FontAtlas* font = _font.get();
    const float lineH = getLineHeight();
    // Fixed dimensions take precedence over the maximum line width; zero turns wrapping off.
    const float limit = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;

    std::vector<std::vector<Item>> lines;
    std::vector<bool> wrapped; // whether the line ended by wrapping
    std::vector<Item> current;
    float currentWidth = 0;
    // Closes the current line, even an empty one, so "a\n\nb" gives three lines. The flag records
    // why the line ended, which later decides whether its trailing spaces count and whether the
    // next line drops leading ones.
    auto finishLine = [&](bool byWrap) {
        lines.push_back(std::move(current));
        wrapped.push_back(byWrap);
        current.clear();
        currentWidth = 0;
    };
    const std::string& fontName = _type == Type::BMFONT ? _bmfontPath : _systemFontName;
    if (!_codepoints.empty()) {
        for (std::size_t i = 0; i < _codepoints.size(); ++i) {
            char32_t c = _codepoints[i];
            if (c == '\n') {
                finishLine(false);
                continue;
            }
            if (c == '\r')
                continue; // "\r\n" breaks once
            const FontGlyph* glyph = font->getGlyph(c);
            if (!glyph) {
                logMissingOnce(font, c, fontName);
                continue;
            }
            // Applies after a wrap but not after '\n', so indentation typed after a line break is
            // kept.
            if (current.empty() && isSpace(c) && !lines.empty() && wrapped.back())
                continue; // a wrapped line does not start with a space
            float kern = current.empty() ? 0 : font->getKerning(current.back().c, c);
            // Stores the position in the text, not in the line. In "a\nb" the b has index 2, and
            // getLetter(2) finds it.
            current.push_back({int(i), c, kern, glyph->xAdvance});
            currentWidth += (current.size() == 1 ? 0 : kern) + glyph->xAdvance;
            // With a limit of 50 and advances of 10, "aaa bbb" overflows at the second b (60). The
            // break falls after the space, leaving "aaa " and carrying "bb" over. Trailing spaces
            // are not measured, so a space alone does not push a fitting line over. A single glyph
            // wider than the limit stays, which keeps the loop finite.
            while (limit > 0 && current.size() > 1 && lineWidth(current, true) > limit) {
                std::size_t j = breakPosition(current);
                // A word with no break point is cut before its last glyph, so with the same
                // numbers "aaaaaa" becomes five letters and one.
                if (j == 0)
                    j = current.size() - 1;
                std::vector<Item> rest(current.begin() + std::ptrdiff_t(j), current.end());
                current.resize(j);
                finishLine(true);
                std::size_t skip = 0;
                while (skip < rest.size() && isSpace(rest[skip].c))
                    ++skip;
                current.assign(rest.begin() + std::ptrdiff_t(skip), rest.end());
                // This kern belonged to a neighbour now on the previous line.
                if (!current.empty())
                    current.front().kern = 0;
            }
        }
        finishLine(false);
    }

    float maxWidth = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Wrapped lines are measured without trailing spaces so that centre and right alignment
        // follow the visible text. Lines ended by '\n' or by the end of the text keep theirs.
        float w = lineWidth(lines[l], wrapped[l]);
        _lines.push_back(w);
        if (w > maxWidth)
            maxWidth = w;
    }
    const float width = _dimensions.width > 0 ? _dimensions.width : maxWidth;
    const float textHeight = float(lines.size()) * lineH;
    // A fixed height sets the box but drops no lines; text taller than it runs past the edge.
    const float height = _dimensions.height > 0 ? _dimensions.height : textHeight;
    // The y of the first line's upper edge, counted upwards from the bottom of the box. For a
    // height of 100 and 40 of text it is 100 for top alignment, 70 for centre and 40 for bottom.
    float top = height;
    if (_dimensions.height > 0) {
        if (_vAlignment == TextVAlignment::CENTER)
            top = height - (height - textHeight) / 2;
        else if (_vAlignment == TextVAlignment::BOTTOM)
            top = textHeight;
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float x = 0;
        if (_hAlignment == TextHAlignment::CENTER)
            x = (width - _lines[l]) / 2;
        else if (_hAlignment == TextHAlignment::RIGHT)
            x = width - _lines[l];
        const float lineTop = top - float(l) * lineH;
        const auto& items = lines[l];
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Item& item = items[k];
            if (k > 0)
                x += item.kern;
            const FontGlyph* glyph = font->getGlyph(item.c);
            // Glyphs without a picture get no _placed entry but still move x on.
            if (glyph && glyph->hasPicture()) {
                PlacedGlyph p;
                p.index = item.index;
                p.rect = glyph->rect;
                // Shifts the glyph's rectangle inside the page, not its place on the line.
                p.rect.origin = p.rect.origin + _imageOffset;
                p.page = glyph->page;
                // Lower left corner of the glyph. yOffset counts down from the line's top: with
                // lineTop 40, yOffset 3 and a height of 12 the origin's y is 25.
                p.origin = Vec2(x + glyph->xOffset, lineTop - glyph->yOffset - glyph->rect.size.height);
                _placed.push_back(p);
            }
            x += item.advance;
        }
    }
    // Must name Node's version: the override in this class calls updateLayout and would recurse
    // without end.
    Node::setContentSize(Size(width, height));
    if (_lettersMade)
        updateLetters();
}

// The size is a result of the layout, so the argument is ignored and the size worked out anew.
// setDimensions is the way to fix it.
void Label::setContentSize(const Size&)
{
    updateLayout();
}

// Brings the letter sprites in line with _placed. Sprites are made on first need and reused by
// index afterwards, and _letterPlaced records which indexes hold a glyph in this layout.
void Label::updateLetters()
{
    _letters.resize(_codepoints.size());
    std::vector<bool>& shown = _letterPlaced;
    shown.assign(_letters.size(), false);
    const Color3B textRgb(_textColor.r, _textColor.g, _textColor.b);
    for (const PlacedGlyph& p : _placed) {
        auto& letter = _letters[std::size_t(p.index)];
        Texture2D* page = _font->getPage(p.page);
        if (!page)
            continue;
        if (!letter) {
            Sprite* sprite = Sprite::createWithTexture(page, p.rect);
            if (!sprite)
                continue;
            letter = sprite;
            sprite->setColor(textRgb);
            sprite->setOpacity(_textColor.a);
            addChild(sprite);
        } else {
            letter->setTexture(page);
            letter->setTextureRect(p.rect);
            // A letter taken out of the tree since the last layout is put back.
            if (!letter->getParent())
                addChild(letter.get());
        }
        // _placed holds the lower left corner and the sprite is placed by its centre: origin (10,
        // 20) with an 8 x 12 rectangle gives (14, 26).
        letter->setPosition(p.origin + Vec2(p.rect.size.width / 2, p.rect.size.height / 2));
        letter->setVisible(true);
        shown[std::size_t(p.index)] = true;
    }
    // Entries without a glyph in this layout, such as a letter replaced by a space, are hidden and
    // kept for reuse.
    for (std::size_t i = 0; i < _letters.size(); ++i)
        if (_letters[i] && !shown[i])
            _letters[i]->setVisible(false);
}

// The first call with a valid index switches the label for good from batched drawing to sprites.
// Returns null for positions without a placed glyph, such as spaces, line breaks and missing
// characters.
Sprite* Label::getLetter(int index)
{
    if (index < 0 || index >= int(_codepoints.size()))
        return nullptr;
    if (!_lettersMade) {
        _lettersMade = true;
        updateLetters();
    }
    if (std::size_t(index) >= _letters.size())
        return nullptr;
    if (std::size_t(index) >= _letterPlaced.size() || !_letterPlaced[std::size_t(index)])
        return nullptr;
    return _letters[std::size_t(index)].get();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform)
{
    // Once letters exist they are drawn as children, so drawing here too would show the text
    // twice.
    if (!renderer || !_font || _lettersMade || _placed.empty())
        return;
    // Widened to unsigned before the product; 128 and 128 give 16384 / 255 = 64.
    const std::uint8_t alpha = std::uint8_t(unsigned(_displayedOpacity) * _textColor.a / 255);
    if (alpha == 0)
        return;
    const Color4B color(std::uint8_t(unsigned(_displayedColor.r) * _textColor.r / 255),
                        std::uint8_t(unsigned(_displayedColor.g) * _textColor.g / 255),
                        std::uint8_t(unsigned(_displayedColor.b) * _textColor.b / 255), alpha);
    // Kept between calls to reuse their memory. The contents last until the next page or label is
    // drawn on this thread.
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<int> indices;
    // One draw call takes one texture, so glyphs are grouped by page, and a page without glyphs
    // costs no call.
    for (int page = 0; page < _font->getPageCount(); ++page) {
        Texture2D* texture = _font->getPage(page);
        if (!texture)
            continue;
        vertices.clear();
        indices.clear();
        const float tw = float(texture->getPixelsWide());
        const float th = float(texture->getPixelsHigh());
        for (const PlacedGlyph& p : _placed) {
            if (p.page != page)
                continue;
            const float x0 = p.origin.x, y0 = p.origin.y;
            const float x1 = x0 + p.rect.size.width, y1 = y0 + p.rect.size.height;
            const float uL = p.rect.origin.x / tw, uR = (p.rect.origin.x + p.rect.size.width) / tw;
            // Page coordinates grow downwards while node space grows upwards, so the upper edge y1
            // takes vT and the lower edge y0 takes vB.
            const float vT = p.rect.origin.y / th, vB = (p.rect.origin.y + p.rect.size.height) / th;
            const int base = int(vertices.size());
            vertices.push_back({transform.apply(Vec2(x0, y0)), color, Vec2(uL, vB)});
            vertices.push_back({transform.apply(Vec2(x1, y0)), color, Vec2(uR, vB)});
            vertices.push_back({transform.apply(Vec2(x0, y1)), color, Vec2(uL, vT)});
            vertices.push_back({transform.apply(Vec2(x1, y1)), color, Vec2(uR, vT)});
            // Two triangles over the quad's four vertices, shifted by base to where this glyph
            // starts in the batch.
            for (int k : {0, 1, 2, 2, 1, 3})
                indices.push_back(base + k);
        }
        if (!indices.empty())
            renderer->drawTriangles(texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()),
                                    BlendMode::Alpha);
    }
}

std::string Label::describe() const
{
    std::string base = Node::describe();
    std::string text = _text;
    if (text.size() > 40) {
        std::size_t cut = 40;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If byte 40 is the second of a
        // two-byte character, the cut moves to 39 and the character is dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut) + "...";
    }
    return base + " text=\"" + text + "\"";
}

} // namespace engine
