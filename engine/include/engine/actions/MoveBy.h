#pragma once

#include "engine/actions/RelativeMove.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node by a delta (design points) over its duration, in a straight line. Adds up
// with other movers (see RelativeMove); ends exactly at start + delta.
class MoveBy : public RelativeMove {
public:
    static MoveBy* create(float seconds, const Vec2& delta);

    MoveBy* clone() const override;

protected:
    bool initWithDuration(float seconds, const Vec2& delta);
    Vec2 pathAt(float t) const override;
    Vec2 pathEnd() const override;

    Vec2 _delta;
};

} // namespace engine
