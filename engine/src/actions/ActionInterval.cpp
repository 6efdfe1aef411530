/*
 * Adds up frame times and turns them into a progress from 0 to 1 for update; the finishing step
 * sends exactly 1.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float seconds)
{
    _duration = std::max(0.0f, seconds);
    _elapsed = 0.0;
    return true;
}

bool ActionInterval::isDone() const
{
    return _elapsed >= static_cast<double>(_duration) - TIME_EPSILON;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt)
{
    _elapsed += std::max(0.0f, dt);
    if (isDone()) {
        update(1.0f);
        return;
    }
    // A zero duration is done on its first step and returns above, so it never divides here.
    update(static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0)));
}

} // namespace engine
