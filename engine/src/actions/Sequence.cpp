/*
 * Runs its children one after another within the sum of their durations. update turns progress
 * into time and finishes each child that is due before it updates the current one; _index and
 * _childRunning carry the position between calls.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new Sequence;
    if (!sequence->initWithActions(actions)) {
        // Not autoreleased yet, so the failed object has to be released here.
        sequence->release();
        return nullptr;
    }
    sequence->autorelease();
    return sequence;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (!takeActions(actions, "Sequence"))
        return false;
    double total = 0.0;
    for (const auto& a : _actions) {
        _starts.push_back(total);
        total += a->getDuration();
    }
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const
{
    return create(cloneActions());
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _index = 0;
    _childRunning = false;
}

void Sequence::stop()
{
    if (_childRunning && _index < _actions.size()) {
        _childRunning = false;
        _actions[_index]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const bool atEnd = t >= 1.0f;
    const double time = std::max(0.0, static_cast<double>(t) * _duration);
    while (_index < _actions.size()) {
        FiniteTimeAction* child = _actions[_index].get();
        const double start = _starts[_index];
        const double length = child->getDuration();
        if (!_childRunning) {
            // Started only when its turn comes, so the child sees the state left by those before
            // it.
            child->startWithTarget(_target);
            _childRunning = true;
        }
        // With children of 1 and 2 seconds, t = 0.5 is 1.5 seconds: the first finishes and the
        // second gets 0.25. A child of no length finishes here, which keeps zero out of the
        // division below.
        if (atEnd || time >= start + length - TIME_EPSILON) {
            child->update(1.0f);
            if (!_target)
                return; // the child stopped this sequence
            _childRunning = false;
            child->stop();
            ++_index;
            continue;
        }
        child->update(static_cast<float>(std::clamp((time - start) / length, 0.0, 1.0)));
        return;
    }
}

} // namespace engine
