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
}

void JumpBy::update(float t)
{
    if (!_target)
        return;
    Vec2 wanted;
    if (t >= 1.0f) {
        wanted = _startPosition + _delta;
    } else {
        const float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
        const float hop = _height * 4.0f * phase * (1.0f - phase);
        wanted = _startPosition + Vec2(_delta.x * t, _delta.y * t + hop);
    }
    const Vec2 current = _target->getPosition();
    const Vec2 next = current == _previousPosition ? wanted : current + (wanted - _previousPosition);
    _target->setPosition(next);
    _previousPosition = next;
}

} // namespace engine
