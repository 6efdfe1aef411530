#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Slow at both ends, with the power `rate`.
class EaseInOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseInOut* create(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    float getRate() const { return _rate; }

protected:
    float ease(float t) const override;

    float _rate = 2.0f;
};

} // namespace engine
