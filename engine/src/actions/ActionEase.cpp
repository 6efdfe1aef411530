/*
 * Wraps an interval action and bends its progress: the wrapper counts the time and hands the eased
 * fraction to the inner action's update.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) {
        log("ActionEase: no inner action");
        return false;
    }
    _inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

bool ActionEase::adopt(ActionEase* ease, ActionInterval* action)
{
    if (!ease->initWithAction(action)) {
        // Gives up the caller's reference, so ease must not be used after false.
        ease->release();
        return false;
    }
    ease->autorelease();
    return true;
}

ActionInterval* ActionEase::cloneInner() const
{
    return _inner ? _inner->clone() : nullptr;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    if (_inner->isRunning())
        _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The ends bypass the curve, so the inner action gets exactly 0 and 1.
    if (t <= 0.0f)
        _inner->update(0.0f);
    else if (t >= 1.0f)
        _inner->update(1.0f);
    else
        _inner->update(ease(t));
}

} // namespace engine
