/*
 * Runs several finite actions side by side on one target, for as long as the longest of them
 * lasts. Children are driven from the shared elapsed time, and _finished, index for index with
 * _actions, remembers which are over so that they are neither updated nor stopped again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new Spawn;
    if (!spawn->initWithActions(actions)) {
        spawn->release();
        return nullptr;
    }
    spawn->autorelease();
    return spawn;
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (!takeActions(actions, "Spawn"))
        return false;
    float longest = 0.0f;
    for (const auto& a : _actions)
        longest = std::max(longest, a->getDuration());
    _finished.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const
{
    return create(cloneActions());
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (auto& a : _actions)
        a->startWithTarget(target);
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) {
            // Marked before the call, so a nested stop() passes over this child.
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const bool atEnd = t >= 1.0f;
    const double time = std::max(0.0, static_cast<double>(t) * _duration);
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i])
            continue;
        FiniteTimeAction* child = _actions[i].get();
        const double length = child->getDuration();
        // With children of 0.5 s and 2 s, t = 0.25 gives a time of 0.5: the first gets its final
        // update(1) and is stopped, the second gets 0.25.
        if (atEnd || time >= length - TIME_EPSILON) {
            child->update(1.0f);
            // The child's update can leave this action without a target; the other children are
            // then left alone.
            if (!_target)
                return;
            _finished[i] = true;
            child->stop();
        } else {
            child->update(static_cast<float>(time / length));
            if (!_target)
                return;
        }
    }
}

} // namespace engine
