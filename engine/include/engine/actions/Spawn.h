#pragma once

#include "engine/actions/ActionGroup.h"

#include <vector>

namespace engine {

// Runs its actions together; its duration is the longest of theirs, and each child ends
// at its own duration. The children are retained.
class Spawn : public ActionGroup {
public:
    // The same list rules as Sequence::create. Autoreleased, or null.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<bool> _finished;
};

} // namespace engine
