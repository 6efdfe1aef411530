/*
 * Passes the target node to a stored function on update, if both are set.
 */
#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    auto* call = new CallFuncN;
    call->_function = std::move(function);
    call->autorelease();
    return call;
}

CallFuncN* CallFuncN::clone() const
{
    return create(_function);
}

void CallFuncN::update(float)
{
    if (_function && _target) {
        // The copy stays valid even if the call destroys this action.
        auto function = _function;
        function(_target);
    }
}

} // namespace engine
