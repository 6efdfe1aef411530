/*
 * Checks and copies the list of actions for a group, whose clones are built from clones of its
 * members.
 */
#include "engine/actions/ActionGroup.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

bool ActionGroup::takeActions(const std::vector<FiniteTimeAction*>& actions, const char* kind)
{
    // Nulls may only trail: {a, b, null} is taken as {a, b}, while {a, null, b}, {null} and an
    // empty list are refused.
    const auto firstNull = std::find(actions.begin(), actions.end(), nullptr);
    const bool trailingOnly = std::all_of(firstNull, actions.end(), [](FiniteTimeAction* a) { return !a; });
    if (firstNull == actions.begin() || !trailingOnly) {
        log("%s::create: %s", kind, firstNull == actions.begin() ? "no action" : "null action in the list");
        return false;
    }
    _actions.assign(actions.begin(), firstNull);
    return true;
}

std::vector<FiniteTimeAction*> ActionGroup::cloneActions() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : _actions)
        copies.push_back(a->clone());
    return copies;
}

} // namespace engine
