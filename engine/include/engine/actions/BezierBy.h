#pragma once

#include "engine/actions/RelativeMove.h"
#include "engine/base/Types.h"

namespace engine {

// A cubic Bezier path: two control points and an end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the node along a cubic Bezier curve whose points are relative to the start.
// Adds up with other movers (see RelativeMove); ends exactly at start + endPosition.
class BezierBy : public RelativeMove {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);

    BezierBy* clone() const override;

protected:
    bool initWithDuration(float seconds, const BezierConfig& config);
    Vec2 pathAt(float t) const override;
    Vec2 pathEnd() const override;

    BezierConfig _config;
};

} // namespace engine
