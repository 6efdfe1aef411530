#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action `times` times in a row (restarting it from the node's state at each
// round); its duration is times x the action's. The inner action is retained.
class Repeat : public ActionInterval {
public:
    // Null action: null and a log line. Autoreleased.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }
    unsigned getTimes() const { return _times; }

protected:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 0;
    unsigned _completed = 0;
    bool _innerRunning = false;
};

} // namespace engine
