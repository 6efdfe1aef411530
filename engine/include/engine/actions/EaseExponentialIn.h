#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts very slow (2 to the power 10(t - 1)).
class EaseExponentialIn : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseExponentialIn* create(ActionInterval* action);

    EaseExponentialIn* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
