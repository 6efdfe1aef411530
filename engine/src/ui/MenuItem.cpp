/*
 * Holds the state that menu items share, a callback plus enabled and selected flags; Menu sets the
 * selection during a touch and calls activate when it ends on the item.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItem::MenuItem()
{
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
}

MenuItem::~MenuItem() = default;

MenuItem* MenuItem::create(const Callback& callback)
{
    auto* item = new MenuItem;
    if (!item->initWithCallback(callback)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init()
{
    return initWithCallback(nullptr);
}

bool MenuItem::initWithCallback(const Callback& callback)
{
    if (!Node::init())
        return false;
    _callback = callback;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::activate()
{
    if (!_enabled || !_callback)
        return;
    RefPtr<MenuItem> keep(this);
    // The callback may replace _callback or release this item, so a copy is run while keep holds
    // the item.
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

Rect MenuItem::rect() const
{
    return getBoundingBox();
}

} // namespace engine
