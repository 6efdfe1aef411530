/*
 * Default lookups for three kinds of callback: each ignores its target and name and returns an
 * empty callback.
 */
#include "engine/layout/SelectorResolver.h"

namespace engine {

MenuItemCallback SelectorResolver::onResolveMenuItemSelector(Ref*, const std::string&)
{
    return {};
}

ControlCallback SelectorResolver::onResolveControlSelector(Ref*, const std::string&)
{
    return {};
}

CallFuncCallback SelectorResolver::onResolveCallFuncSelector(Ref*, const std::string&)
{
    return {};
}

} // namespace engine
