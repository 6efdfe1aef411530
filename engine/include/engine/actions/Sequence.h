#pragma once

#include "engine/actions/ActionGroup.h"

#include <vector>

namespace engine {

// Runs its actions one after the other; its duration is their sum. The children are
// retained. When one frame crosses several children, each of them ends within that frame
// (instant ones fire once, in order) and the rest of the frame goes to the next child.
class Sequence : public ActionGroup {
public:
    // A null entry ends the list, so a trailing nullptr is allowed. An empty list, or a
    // null followed by more actions, gives null and a log line. Autoreleased.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<double> _starts;
    std::size_t _index = 0;
    bool _childRunning = false;
};

} // namespace engine
