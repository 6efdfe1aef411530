#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Pulls back a little before it goes.
class EaseBackIn : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseBackIn* create(ActionInterval* action);

    EaseBackIn* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
