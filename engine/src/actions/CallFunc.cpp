#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    auto* call = new CallFunc;
    call->_function = std::move(function);
    call->autorelease();
    return call;
}

CallFunc* CallFunc::clone() const
{
    return create(_function);
}

void CallFunc::update(float)
{
    if (_function) {
        // A copy, since the call may end this action's life.
        auto function = _function;
        function();
    }
}

} // namespace engine
