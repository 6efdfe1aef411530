#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Base of the easings: runs an inner action (retained) over the same duration, feeding it
// an eased progress. Progress 0 and 1 pass unchanged, so the end state stays exact.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return _inner.get(); }
    ActionEase* clone() const override = 0;

protected:
    // Null inner action: false and a log line.
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;

    // Finishes the create() of an easing: `ease` (new, its settings already in place) takes
    // `action` and is autoreleased. Null action: `ease` released, null and a log line.
    template <class E>
    static E* wrap(E* ease, ActionInterval* action)
    {
        return adopt(ease, action) ? ease : nullptr;
    }
    // A clone of the inner action for clone(); null when there is none.
    ActionInterval* cloneInner() const;

    RefPtr<ActionInterval> _inner;

private:
    static bool adopt(ActionEase* ease, ActionInterval* action);
};

} // namespace engine
