#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <type_traits>

// A target object and one of its member functions that takes nothing. The target is not
// retained: whoever stores a handler empties it before the target goes. A handler without a
// target or a function is empty. Calls run on the thread of the caller.
class VoidCallBackHandler {
public:
    using Function = void (engine::Ref::*)();

    VoidCallBackHandler() = default;
    VoidCallBackHandler(engine::Ref* target, Function function) : _target(target), _function(function) {}
    template <typename T>
    VoidCallBackHandler(T* target, void (T::*function)())
        : _target(target), _function(static_cast<Function>(function))
    {
        static_assert(std::is_base_of_v<engine::Ref, T>, "handler targets are engine::Ref objects");
    }

    bool isEmpty() const { return _target == nullptr || _function == nullptr; }
    engine::Ref* getTarget() const { return _target; }

    // Calls the function on the target. An empty handler calls nothing, writes `emptyLine`
    // to the log when one is given, and returns false.
    bool call(const char* emptyLine = nullptr) const
    {
        if (isEmpty()) {
            if (emptyLine)
                engine::log("%s", emptyLine);
            return false;
        }
        (_target->*_function)();
        return true;
    }

    void reset()
    {
        _target = nullptr;
        _function = nullptr;
    }

private:
    engine::Ref* _target = nullptr;
    Function _function = nullptr;
};
