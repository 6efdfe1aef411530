/*
 * Follows a BezierBy curve given in absolute points, turned into offsets at each start.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float seconds, const BezierConfig& config)
{
    auto* bezier = new BezierTo;
    bezier->initWithDuration(seconds, config);
    bezier->_absolute = config;
    bezier->autorelease();
    return bezier;
}

BezierTo* BezierTo::clone() const
{
    return create(_duration, _absolute);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    // Needs the _startPosition that the base call sets. _absolute stays unchanged, so a restart or
    // a clone begins from the given points.
    _config.controlPoint1 = _absolute.controlPoint1 - _startPosition;
    _config.controlPoint2 = _absolute.controlPoint2 - _startPosition;
    _config.endPosition = _absolute.endPosition - _startPosition;
    _endPosition = _absolute.endPosition;
}

} // namespace engine
