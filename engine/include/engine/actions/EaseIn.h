#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slow: progress to the power `rate`.
class EaseIn : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    float getRate() const { return _rate; }

protected:
    float ease(float t) const override;

    float _rate = 2.0f;
};

} // namespace engine
