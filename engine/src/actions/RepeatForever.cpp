/*
 * Repeats an inner action until stopped. It forwards step instead of update, so its own duration
 * of 0 doesn't limit the inner action.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) {
        log("RepeatForever::create: no action");
        return nullptr;
    }
    auto* repeat = new RepeatForever;
    repeat->_inner = action;
    repeat->initWithDuration(0.0f);
    repeat->autorelease();
    return repeat;
}

RepeatForever* RepeatForever::clone() const
{
    return create(_inner->clone());
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (_inner->isRunning())
        _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    _elapsed += dt;
    _inner->step(dt);
    // _target is checked again each time, since a step of the inner action may stop this one.
    while (_target && _inner->isDone()) {
        // Read before the restart begins a new round. A 1 second round at 1.3 passes 0.3 on, and a
        // long frame can finish several rounds.
        const double over = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        // A round of no length runs once a frame; otherwise the overshoot starts the next round.
        if (_inner->getDuration() <= TIME_EPSILON || over <= 0.0)
            break;
        _inner->step(static_cast<float>(over));
    }
}

} // namespace engine
