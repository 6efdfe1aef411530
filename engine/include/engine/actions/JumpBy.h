#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node by a delta in `jumps` parabolic hops of the given height (design points).
// Adds up with other movers like MoveBy; ends exactly at start + delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float seconds, const Vec2& delta, float height, int jumps);

    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _startPosition;
    Vec2 _endPosition;
    Vec2 _previousPosition;
};

} // namespace engine
