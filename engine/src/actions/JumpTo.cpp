/*
 * Jumps to a fixed position by working out JumpBy's offset at each start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float seconds, const Vec2& position, float height, int jumps)
{
    auto* jump = new JumpTo;
    // The real offset depends on where the target stands, so startWithTarget sets it.
    jump->initWithDuration(seconds, Vec2::ZERO, height, jumps);
    jump->_destination = position;
    jump->autorelease();
    return jump;
}

JumpTo* JumpTo::clone() const
{
    return create(_duration, _destination, _height, _jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    _delta = _destination - _startPosition;
    // Replaces the end computed from the old _delta.
    _endPosition = _destination;
}

} // namespace engine
