/*
 * Moves a node by _delta at an even pace. pathAt and pathEnd return offsets from the start
 * position, not positions, which lets the path shift with the node.
 */
#include "engine/actions/MoveBy.h"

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

Vec2 MoveBy::pathAt(float t) const
{
    return _delta * t;
}

Vec2 MoveBy::pathEnd() const
{
    return _delta;
}

} // namespace engine
