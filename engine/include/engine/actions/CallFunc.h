#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once when it runs. The function may remove any action or node,
// its own included.
class CallFunc : public ActionInstant {
public:
    // An empty function is allowed (calls nothing). Autoreleased.
    static CallFunc* create(std::function<void()> function);

    CallFunc* clone() const override;
    void update(float t) override;

protected:
    std::function<void()> _function;
};

} // namespace engine
