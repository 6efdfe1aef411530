/*
 * Places a node at its start position plus the offset from pathAt, and shifts the path when the
 * node was moved between updates.
 */
#include "engine/actions/RelativeMove.h"

#include "engine/scene/Node.h"

namespace engine {

void RelativeMove::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
    _endPosition = _startPosition + pathEnd();
}

void RelativeMove::update(float t)
{
    if (!_target)
        return;
    const Vec2 current = _target->getPosition();
    // If (10, 0) was set last and the node is now at (13, 0), the path shifts by 3.
    if (!(current == _previousPosition)) {
        const Vec2 moved = current - _previousPosition;
        _startPosition = _startPosition + moved;
        _endPosition = _endPosition + moved;
    }
    _previousPosition = t >= 1.0f ? _endPosition : _startPosition + pathAt(t);
    _target->setPosition(_previousPosition);
}

} // namespace engine
