#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action again and again until removed; never done. Time past the end of one
// round goes to the next. An inner action of no duration runs once a frame. Retained.
class RepeatForever : public ActionInterval {
public:
    // Null action: null and a log line. Autoreleased.
    static RepeatForever* create(ActionInterval* action);

    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    RefPtr<ActionInterval> _inner;
};

} // namespace engine
