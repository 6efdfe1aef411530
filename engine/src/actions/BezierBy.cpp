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
    _endPosition = _startPosition + _config.endPosition;
}

void BezierBy::update(float t)
{
    if (!_target)
        return;
    const Vec2 current = _target->getPosition();
    if (!(current == _previousPosition)) {
        const Vec2 moved = current - _previousPosition;
        _startPosition = _startPosition + moved;
        _endPosition = _endPosition + moved;
    }
    Vec2 wanted;
    if (t >= 1.0f) {
        wanted = _endPosition;
    } else {
        const float x = cubic(0.0f, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t);
        const float y = cubic(0.0f, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t);
        wanted = _startPosition + Vec2(x, y);
    }
    _previousPosition = wanted;
    _target->setPosition(wanted);
}

} // namespace engine
