#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseBackInOut* create(ActionInterval* action);

    EaseBackInOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
