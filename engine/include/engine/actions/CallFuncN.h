#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function with the node it runs on, once when it runs.
class CallFuncN : public ActionInstant {
public:
    // An empty function is allowed (calls nothing). Autoreleased.
    static CallFuncN* create(std::function<void(Node*)> function);

    CallFuncN* clone() const override;
    void update(float t) override;

protected:
    std::function<void(Node*)> _function;
};

} // namespace engine
