#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Slow at both ends along a half cosine.
class EaseSineInOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseSineInOut* create(ActionInterval* action);

    EaseSineInOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
