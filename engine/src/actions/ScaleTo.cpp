/*
 * Changes a node's scale on both axes evenly from the values read in startWithTarget to fixed end
 * values. Each start reads the scale again, so a rerun begins where the node is.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale)
{
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    auto* scale = new ScaleTo;
    scale->initWithDuration(seconds, scaleX, scaleY);
    scale->autorelease();
    return scale;
}

bool ScaleTo::initWithDuration(float seconds, float scaleX, float scaleY)
{
    _endScaleX = scaleX;
    _endScaleY = scaleY;
    return ActionInterval::initWithDuration(seconds);
}

ScaleTo* ScaleTo::clone() const
{
    return create(_duration, _endScaleX, _endScaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!_target)
        return;
    // Sets the end values directly, without rounding error, and ignores progress above 1.
    if (t >= 1.0f) {
        _target->setScaleX(_endScaleX);
        _target->setScaleY(_endScaleY);
        return;
    }
    // From 1 to 3, t = 0.25 gives 1.5. A t below 0 goes past the start value.
    _target->setScaleX(_startScaleX + (_endScaleX - _startScaleX) * t);
    _target->setScaleY(_startScaleY + (_endScaleY - _startScaleY) * t);
}

} // namespace engine
