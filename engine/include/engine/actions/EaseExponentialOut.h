#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends very slow (1 - 2 to the power -10t).
class EaseExponentialOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseExponentialOut* create(ActionInterval* action);

    EaseExponentialOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
