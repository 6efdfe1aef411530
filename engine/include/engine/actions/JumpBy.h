#pragma once

#include "engine/actions/RelativeMove.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node by a delta in `jumps` parabolic hops of the given height (design points).
// Adds up with other movers (see RelativeMove); ends exactly at start + delta.
class JumpBy : public RelativeMove {
public:
    static JumpBy* create(float seconds, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;

protected:
    bool initWithDuration(float seconds, const Vec2& delta, float height, int jumps);
    Vec2 pathAt(float t) const override;
    Vec2 pathEnd() const override;

    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
};

} // namespace engine
