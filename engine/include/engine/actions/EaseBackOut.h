#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots a little and settles.
class EaseBackOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
