/*
 * Turns a node by _angle from the rotation it has at the start. The angle isn't wrapped, so 720
 * makes two full turns.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float seconds, float degrees)
{
    auto* rotate = new RotateBy;
    rotate->initWithDuration(seconds);
    rotate->_angle = degrees;
    rotate->autorelease();
    return rotate;
}

RotateBy* RotateBy::clone() const
{
    return create(_duration, _angle);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (!_target)
        return;
    // From t = 1 on the full angle applies, so progress above 1 adds nothing.
    _target->setRotation(t >= 1.0f ? _start + _angle : _start + _angle * t);
}

} // namespace engine
