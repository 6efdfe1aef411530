#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Time is summed in double precision and an action
// counts as done within TIME_EPSILON of its end, so that stepping a 0.3 s action three
// times by 0.1 s ends it on the third step, with its exact end state (update(1)).
// The first step after start already advances by its dt.
class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double TIME_EPSILON = 1e-5;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // Seconds run since the start (may pass the duration by less than a frame).
    double getElapsed() const { return _elapsed; }

    ActionInterval* clone() const override = 0;

protected:
    ActionInterval() = default;
    // Negative durations count as 0.
    bool initWithDuration(float seconds);

    double _elapsed = 0.0;
};

} // namespace engine
