#include "engine/ui/Scale9Sprite.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create()
{
    auto* s = new Scale9Sprite();
    s->init();
    s->autorelease();
    return s;
}
Scale9Sprite* Scale9Sprite::create(const std::string&) { return create(); }
Scale9Sprite* Scale9Sprite::create(const std::string&, const Rect&, const Rect&) { return create(); }
Scale9Sprite* Scale9Sprite::create(const Rect&, const std::string&) { return create(); }
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame*) { return create(); }
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame*, const Rect&) { return create(); }
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string&) { return create(); }
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string&, const Rect&) { return create(); }
Scale9Sprite::Scale9Sprite() = default;
Scale9Sprite::~Scale9Sprite() = default;
bool Scale9Sprite::init() { return Node::init(); }
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* f, const Rect& c) { setSpriteFrame(f, c); return Node::init(); }
void Scale9Sprite::setSpriteFrame(SpriteFrame* f, const Rect& c) { _frame = f; _capInsets = c; }
void Scale9Sprite::setCapInsets(const Rect& c) { _capInsets = c; }
Size Scale9Sprite::getOriginalSize() const { return _frame ? _frame->getOriginalSize() : Size::ZERO; }
void Scale9Sprite::draw(Renderer*, const AffineTransform&) {}
std::string Scale9Sprite::describe() const { return Node::describe(); }

} // namespace engine
