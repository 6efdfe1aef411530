#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounces to rest at the end.
class EaseBounceOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseBounceOut* create(ActionInterval* action);

    EaseBounceOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
