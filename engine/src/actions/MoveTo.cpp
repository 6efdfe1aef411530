/*
 * Moves a node to a fixed position through MoveBy's path.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float seconds, const Vec2& position)
{
    auto* move = new MoveTo;
    move->initWithDuration(seconds, Vec2::ZERO);
    move->_destination = position;
    move->autorelease();
    return move;
}

MoveTo* MoveTo::clone() const
{
    return create(_duration, _destination);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Must follow the base call, which reads _startPosition and computes _endPosition from the old
    // _delta.
    _delta = _destination - _startPosition;
    _endPosition = _destination;
}

} // namespace engine
