#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounces at both ends.
class EaseBounceInOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseBounceInOut* create(ActionInterval* action);

    EaseBounceInOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
