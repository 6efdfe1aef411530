#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// A cubic Bezier path: two control points and an end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the node along a cubic Bezier curve whose points are relative to the start.
// Adds up with other movers like MoveBy; ends exactly at start + endPosition.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);

    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float seconds, const BezierConfig& config);

    BezierConfig _config;
    Vec2 _startPosition;
    Vec2 _endPosition;
    Vec2 _previousPosition;
};

} // namespace engine
