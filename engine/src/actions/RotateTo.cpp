/*
 * Turns a node to a fixed angle by the shorter way round.
 */
#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float seconds, float degrees)
{
    auto* rotate = new RotateTo;
    rotate->initWithDuration(seconds);
    rotate->_destination = degrees;
    rotate->autorelease();
    return rotate;
}

RotateTo* RotateTo::clone() const
{
    return create(_duration, _destination);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10, -340
    // becomes 20.
    float diff = std::fmod(_destination - _start, 360.0f);
    if (diff > 180.0f)
        diff -= 360.0f;
    else if (diff < -180.0f)
        diff += 360.0f;
    _diff = diff;
}

void RotateTo::update(float t)
{
    if (!_target)
        return;
    // _start + _diff may be whole turns away, such as 370 for 10.
    _target->setRotation(t >= 1.0f ? _destination : _start + _diff * t);
}

} // namespace engine
