/*
 * Wraps a label node as a menu item that grows while selected and changes colour while disabled.
 * Both effects work from a saved value, _originalScale and _colorBackup, which must be taken while
 * the item is in its normal look.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback)
{
    auto* item = new MenuItemLabel;
    if (!item->initWithLabel(label, callback)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback)
{
    if (!label) {
        log("MenuItemLabel: no label");
        return false;
    }
    if (!initWithCallback(callback))
        return false;
    _originalScale = 1.0f;
    _colorBackup = getColor();
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label)
{
    // The old label goes only if it is still a child of this item, as it may have been moved
    // elsewhere.
    if (_label && _label->getParent() == this)
        Node::removeChild(_label.get(), true);
    _label = label;
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        if (label->getParent() != this)
            Node::addChild(label);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::activate()
{
    if (!_enabled)
        return;
    // Ends the shrink that unselected() has just started, so the callback sees the item at its
    // normal size.
    stopActionByTag(ZOOM_ACTION_TAG);
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!_enabled)
        return;
    MenuItem::selected();
    // A running zoom means that the present scale is in between, so the saved one stays. An item
    // selected again at 1.1 while shrinking to 1.0 grows to 1.2, not to 1.32.
    if (getActionByTag(ZOOM_ACTION_TAG))
        stopActionByTag(ZOOM_ACTION_TAG);
    else
        _originalScale = getScale();
    Action* zoom = ScaleTo::create(0.1f, _originalScale * 1.2f);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::unselected()
{
    if (!_enabled)
        return;
    MenuItem::unselected();
    stopActionByTag(ZOOM_ACTION_TAG);
    Action* zoom = ScaleTo::create(0.1f, _originalScale);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Acts on a real change only; disabling twice would otherwise save the disabled colour as the
    // normal one.
    if (_enabled != enabled) {
        if (!enabled) {
            _colorBackup = getColor();
            setColor(_disabledColor);
        } else {
            setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

} // namespace engine
