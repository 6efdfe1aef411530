#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float seconds, const Vec2& delta)
{
    auto* move = new MoveBy;
    move->initWithDuration(seconds, delta);
    move->autorelease();
    return move;
}

bool MoveBy::initWithDuration(float seconds, const Vec2& delta)
{
    _delta = delta;
    return ActionInterval::initWithDuration(seconds);
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
    _endPosition = _startPosition + _delta;
}

void MoveBy::update(float t)
{
    if (!_target)
        return;
    const Vec2 current = _target->getPosition();
    if (!(current == _previousPosition)) {
        const Vec2 moved = current - _previousPosition;
        _startPosition = _startPosition + moved;
        _endPosition = _endPosition + moved;
    }
    _previousPosition = t >= 1.0f ? _endPosition : _startPosition + _delta * t;
    _target->setPosition(_previousPosition);
}

} // namespace engine
