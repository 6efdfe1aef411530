/*
 * Moves a node along a cubic Bezier curve whose points are offsets from its start. pathAt
 * evaluates x and y separately from _config, and pathEnd gives the offset reached at the end.
 */
#include "engine/actions/BezierBy.h"

namespace engine {

namespace {

// Bernstein form: the four weights sum to 1, and at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
float cubic(float a, float b, float c, float d, float t)
{
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

} // namespace

BezierBy* BezierBy::create(float seconds, const BezierConfig& config)
{
    auto* bezier = new BezierBy;
    bezier->initWithDuration(seconds, config);
    bezier->autorelease();
    return bezier;
}

bool BezierBy::initWithDuration(float seconds, const BezierConfig& config)
{
    _config = config;
    return ActionInterval::initWithDuration(seconds);
}

BezierBy* BezierBy::clone() const
{
    return create(_duration, _config);
}

Vec2 BezierBy::pathAt(float t) const
{
    // The curve's first point is 0 because the path is relative.
    const float x = cubic(0.0f, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t);
    const float y = cubic(0.0f, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t);
    return Vec2(x, y);
}

Vec2 BezierBy::pathEnd() const
{
    return _config.endPosition;
}

} // namespace engine
