/*
 * Multiplies a node's scale by a factor per axis, using ScaleTo for the animation.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float seconds, float factor)
{
    return create(seconds, factor, factor);
}

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY)
{
    auto* scale = new ScaleBy;
    scale->initWithDuration(seconds, 1.0f, 1.0f);
    scale->_factorX = factorX;
    scale->_factorY = factorY;
    scale->autorelease();
    return scale;
}

ScaleBy* ScaleBy::clone() const
{
    // Passes the factors, since the end scales depend on the last target.
    return create(_duration, _factorX, _factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Needs the start scales read by the base call: 2 times 1.5 ends at 3.
    _endScaleX = _startScaleX * _factorX;
    _endScaleY = _startScaleY * _factorY;
}

} // namespace engine
