#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slow: the mirror of EaseIn.
class EaseOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    float getRate() const { return _rate; }

protected:
    float ease(float t) const override;

    float _rate = 2.0f;
};

} // namespace engine
