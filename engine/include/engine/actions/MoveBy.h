#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node by a delta (design points) over its duration. Moves of several actions on
// one node add up: when something else moved the node since the last frame, this action
// shifts its path by that move. Without such interference the node ends
// exactly at start + delta.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Vec2& delta);

    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float seconds, const Vec2& delta);

    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _endPosition;
    Vec2 _previousPosition;
};

} // namespace engine
