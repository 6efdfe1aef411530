/*
 * Changes a node's opacity evenly from the value read in startWithTarget to _toOpacity, so a rerun
 * begins at the node's current opacity.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity)
{
    auto* fade = new FadeTo;
    fade->initWithDuration(seconds, opacity);
    fade->autorelease();
    return fade;
}

bool FadeTo::initWithDuration(float seconds, std::uint8_t opacity)
{
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(seconds);
}

FadeTo* FadeTo::clone() const
{
    return create(_duration, _toOpacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!_target)
        return;
    if (t >= 1.0f) {
        _target->setOpacity(_toOpacity);
        return;
    }
    // A t below 0 can leave the byte range: from 0 to 255 at -0.1 gives -25.5, which is clamped to
    // 0 before the cast.
    const float value = _fromOpacity + (static_cast<float>(_toOpacity) - _fromOpacity) * t;
    _target->setOpacity(static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value)))));
}

} // namespace engine
