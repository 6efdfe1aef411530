#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}
bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!sprite || !Node::init())
        return false;
    setSprite(sprite);
    return true;
}
ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;
void ProgressTimer::setSprite(Sprite* sprite) { _sprite = sprite; }
void ProgressTimer::setPercentage(float p) { _percentage = p < 0 ? 0 : p > 100 ? 100 : p; }
void ProgressTimer::setMidpoint(const Vec2& m) { _midpoint = m; }
void ProgressTimer::setBarChangeRate(const Vec2& r) { _barChangeRate = r; }
std::vector<Vec2> ProgressTimer::getShownPolygon() const { return {}; }
void ProgressTimer::draw(Renderer*, const AffineTransform&) {}
std::string ProgressTimer::describe() const { return Node::describe(); }

} // namespace engine
