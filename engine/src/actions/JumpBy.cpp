/*
 * Moves a node by _delta in a straight line and adds _jumps parabolic hops to y.
 */
#include "engine/actions/JumpBy.h"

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
    // A negative count becomes 0, which leaves a plain straight move.
    _jumps = std::max(0, jumps);
    return ActionInterval::initWithDuration(seconds);
}

JumpBy* JumpBy::clone() const
{
    return create(_duration, _delta, _height, _jumps);
}

Vec2 JumpBy::pathAt(float t) const
{
    // The fraction of the current hop: with 2 jumps, t = 0.25 gives 0.5, where hop equals _height.
    const float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    const float hop = _height * 4.0f * phase * (1.0f - phase);
    return Vec2(_delta.x * t, _delta.y * t + hop);
}

Vec2 JumpBy::pathEnd() const
{
    return _delta;
}

} // namespace engine
