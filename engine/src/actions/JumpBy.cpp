#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float seconds, const Vec2& delta, float height, int jumps)
{
    auto* jump = new JumpBy;
    jump->initWithDuration(seconds, delta, height, jumps);
    jump->autorelease();
    return jump;
}

bool JumpBy::initWithDuration(float seconds, const Vec2& delta, float height, int jumps)
{
    _delta = delta;
    _height = height;
    _jumps = std::max(0, jumps);
    return ActionInterval::initWithDuration(seconds);
}

JumpBy* JumpBy::clone() const
{
    return create(_duration, _delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
    _endPosition = _startPosition + _delta;
}

void JumpBy::update(float t)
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
        const float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
        const float hop = _height * 4.0f * phase * (1.0f - phase);
        wanted = _startPosition + Vec2(_delta.x * t, _delta.y * t + hop);
    }
    _previousPosition = wanted;
    _target->setPosition(wanted);
}

} // namespace engine
