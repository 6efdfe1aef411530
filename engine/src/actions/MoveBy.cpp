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

void MoveBy::moveTo(const Vec2& wanted)
{
    const Vec2 current = _target->getPosition();
    const Vec2 next = current == _previousPosition ? wanted : current + (wanted - _previousPosition);
    _target->setPosition(next);
    _previousPosition = next;
}

void MoveBy::update(float t)
{
    if (!_target)
        return;
    moveTo(t >= 1.0f ? _endPosition : _startPosition + _delta * t);
}

} // namespace engine
