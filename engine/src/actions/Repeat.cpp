/*
 * Runs an inner action _times times within one overall duration. update converts progress to
 * rounds, finishes and restarts the inner action for each round that is due, then passes on the
 * remainder.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        log("Repeat::create: no action");
        return nullptr;
    }
    auto* repeat = new Repeat;
    repeat->_inner = action;
    repeat->_times = times;
    repeat->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    repeat->autorelease();
    return repeat;
}

Repeat* Repeat::clone() const
{
    return create(_inner->clone(), _times);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = false;
    if (_times > 0) {
        _inner->startWithTarget(target);
        _innerRunning = true;
    }
}

void Repeat::stop()
{
    if (_innerRunning) {
        // Cleared before the call, so a nested stop doesn't stop the inner action twice.
        _innerRunning = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    const double length = _inner->getDuration();
    const bool atEnd = t >= 1.0f;
    // Progress in rounds, and the tolerance in rounds.
    const double rounds = std::max(0.0, static_cast<double>(t) * _times);
    // A round of no length gets a tolerance of a whole round, so it is due at once.
    const double epsilon = length > 0 ? TIME_EPSILON / length : 1.0;
    // One call can finish several rounds: 3 times at t = 0.7 is about 2.1 rounds, so two finish
    // and the third gets 0.1.
    while (_completed < _times && (atEnd || rounds >= _completed + 1 - epsilon)) {
        _inner->update(1.0f);
        // The last update may have stopped this action.
        if (!_target)
            return;
        _innerRunning = false;
        _inner->stop();
        ++_completed;
        if (_completed < _times) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
    }
    if (_completed < _times)
        _inner->update(static_cast<float>(std::clamp(rounds - _completed, 0.0, 1.0)));
}

} // namespace engine
