#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Very slow at both ends.
class EaseExponentialInOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseExponentialInOut* create(ActionInterval* action);

    EaseExponentialInOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
