#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slow along a quarter sine.
class EaseSineIn : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseSineIn* create(ActionInterval* action);

    EaseSineIn* clone() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
