#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

float cubic(float a, float b, float c, float d, float t)
{
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

} // namespace

BezierBy* BezierBy::create(float seconds, const BezierConfig& config)
{
    auto* bezier = new BezierBy;
    bezier->initWithDuration(seconds, config);
    bezier->autorelease();
    return bezier;
}

bool BezierBy::initWithDuration(float seconds, const BezierConfig& config)
{
    _config = config;
    return ActionInterval::initWithDuration(seconds);
}

BezierBy* BezierBy::clone() const
{
    return create(_duration, _config);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void BezierBy::update(float t)
{
    if (!_target)
        return;
    Vec2 wanted;
    if (t >= 1.0f) {
        wanted = _startPosition + _config.endPosition;
    } else {
        const float x = cubic(0.0f, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t);
        const float y = cubic(0.0f, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t);
        wanted = _startPosition + Vec2(x, y);
    }
    const Vec2 current = _target->getPosition();
    const Vec2 next = current == _previousPosition ? wanted : current + (wanted - _previousPosition);
    _target->setPosition(next);
    _previousPosition = next;
}

} // namespace engine
