/*
 * Defaults for an action: finished at once, idle on each step, its original target kept after
 * stop.
 */
#include "engine/actions/Action.h"

namespace engine {

bool Action::isDone() const
{
    return true;
}

void Action::startWithTarget(Node* target)
{
    _target = target;
    _originalTarget = target;
}

void Action::stop()
{
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
