#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace engine {

// Base of the actions that run a list of child actions (Sequence, Spawn); the children are
// retained. Main thread, like every action.
class ActionGroup : public ActionInterval {
public:
    ActionGroup* clone() const override = 0;

protected:
    // Takes the actions up to the first null, so a trailing nullptr is allowed. An empty list,
    // or a null followed by more actions, takes nothing and gives false and a log line that
    // names `kind`.
    bool takeActions(const std::vector<FiniteTimeAction*>& actions, const char* kind);
    // Clones of the children (autoreleased), in order.
    std::vector<FiniteTimeAction*> cloneActions() const;

    std::vector<RefPtr<FiniteTimeAction>> _actions;
};

} // namespace engine
