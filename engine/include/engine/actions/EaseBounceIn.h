#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounces at the start.
class EaseBounceIn : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseBounceIn* create(ActionInterval* action);

    EaseBounceIn* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
