#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that happens at once: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() = default;

    bool _done = false;
};

} // namespace engine
