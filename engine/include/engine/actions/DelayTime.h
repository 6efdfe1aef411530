#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits for its duration and changes nothing.
class DelayTime : public ActionInterval {
public:
    // Seconds; autoreleased.
    static DelayTime* create(float seconds);

    DelayTime* clone() const override;
    void update(float t) override;
};

} // namespace engine
