#include "engine/scene/Label.h"

namespace engine {

Label* Label::create()
{
    auto* l = new Label();
    l->init();
    l->autorelease();
    return l;
}
Label* Label::createWithBMFont(const std::string&, const std::string& text, TextHAlignment, int, const Vec2&)
{
    auto* l = create();
    l->setString(text);
    return l;
}
Label* Label::createWithSystemFont(const std::string& text, const std::string&, float, const Size&, TextHAlignment,
                                   TextVAlignment)
{
    auto* l = create();
    l->setString(text);
    return l;
}
Label::Label() = default;
Label::~Label() = default;
bool Label::init() { return Node::init(); }
bool Label::setBMFontFilePath(const std::string&, const Vec2&) { return false; }
void Label::setSystemFontName(const std::string& n) { _systemFontName = n; }
void Label::setSystemFontSize(float s) { _systemFontSize = s; }
void Label::setString(const std::string& text) { _text = text; }
void Label::setAlignment(TextHAlignment h) { _hAlignment = h; }
void Label::setAlignment(TextHAlignment h, TextVAlignment v) { _hAlignment = h; _vAlignment = v; }
void Label::setHorizontalAlignment(TextHAlignment h) { _hAlignment = h; }
void Label::setVerticalAlignment(TextVAlignment v) { _vAlignment = v; }
void Label::setMaxLineWidth(float w) { _maxLineWidth = w; }
void Label::setDimensions(float w, float h) { _dimensions = Size(w, h); }
void Label::setLineHeight(float h) { _lineHeight = h; }
float Label::getLineHeight() const { return _lineHeight; }
void Label::setTextColor(const Color4B& c) { _textColor = c; }
Sprite* Label::getLetter(int) { return nullptr; }
float Label::getLineWidth(int) const { return 0; }
void Label::draw(Renderer*, const AffineTransform&) {}
std::string Label::describe() const { return Node::describe(); }
std::vector<char32_t> Label::missingCharacters() const { return {}; }
void Label::updateLayout() {}
void Label::updateLetters() {}
bool Label::loadSystemFont() { return false; }

} // namespace engine
