#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Base of the actions that move a node along a path given relative to its start (design
// points). Moves of several actions on one node add up: when something else moved the node
// since the last frame, the path shifts by that move. Without such interference the node ends
// exactly at start + pathEnd(). Main thread, like every action.
class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

    RelativeMove* clone() const override = 0;

protected:
    // The path's offset from the start at progress t in [0, 1).
    virtual Vec2 pathAt(float t) const = 0;
    // The path's offset from the start at its end.
    virtual Vec2 pathEnd() const = 0;

    Vec2 _startPosition;
    Vec2 _endPosition;
    Vec2 _previousPosition;
};

} // namespace engine
