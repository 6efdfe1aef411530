#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slow along a quarter sine.
class EaseSineOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseSineOut* create(ActionInterval* action);

    EaseSineOut* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
