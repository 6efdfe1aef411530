#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Node;

// A menu item's handler: called with the item.
using MenuItemCallback = std::function<void(Ref* sender)>;
// A control's handler: called with the control and the one control event that fired
// (a single bit: touch down 1, drag inside 2, drag outside 4, drag enter 8, drag exit 16,
// touch up inside 32, touch up outside 64, touch cancel 128, value changed 256).
using ControlCallback = std::function<void(Ref* sender, unsigned controlEvent)>;
// A timeline callback keyframe's handler: called with the root node of the timeline's document.
using CallFuncCallback = std::function<void(Node* node)>;

// Implemented by objects whose handlers a layout names: the document root or the reader's
// owner. Each method is asked once per named handler after the tree is built, with `target`
// the object the layout binds it to; an empty result leaves the handler unbound (the reader
// logs it). Targets are not retained: the returned callbacks may capture them. Main thread.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual MenuItemCallback onResolveMenuItemSelector(Ref* target, const std::string& selectorName);
    virtual ControlCallback onResolveControlSelector(Ref* target, const std::string& selectorName);
    virtual CallFuncCallback onResolveCallFuncSelector(Ref* target, const std::string& selectorName);
};

} // namespace engine
