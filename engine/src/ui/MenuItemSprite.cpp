/*
 * Shows a menu item through up to three child nodes, for the normal, selected and disabled states.
 * The setters go through replaceImage, and a change of picture or state ends in
 * updateImagesVisibility, which leaves one picture visible.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback)
{
    auto* item = new MenuItemSprite;
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback)
{
    return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback)
{
    // The normal picture is required because it gives the item its size and stands in for the
    // other two when they are missing.
    if (!normal) {
        log("MenuItemSprite: no normal picture");
        return false;
    }
    if (!initWithCallback(callback))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image)
{
    // Setting the same node again changes nothing; without this test it would be removed with
    // cleanup and added back.
    if (slot.get() == image)
        return;
    if (slot && slot->getParent() == this)
        Node::removeChild(slot.get(), true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        if (image->getParent() != this)
            Node::addChild(image);
    }
    // The size follows the normal picture whichever slot changed, so the touch area stays the same
    // when the state does.
    if (_normalImage)
        setContentSize(_normalImage->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normalImage, image);
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(_disabledImage, image);
}

void MenuItemSprite::updateImagesVisibility()
{
    // The normal picture is the fallback. A disabled item without a disabled picture shows it even
    // while selected, since the selected picture needs _enabled.
    Node* shown = _normalImage.get();
    if (!_enabled && _disabledImage)
        shown = _disabledImage.get();
    else if (_enabled && _selected && _selectedImage)
        shown = _selectedImage.get();
    for (Node* image : {_normalImage.get(), _selectedImage.get(), _disabledImage.get()})
        if (image)
            image->setVisible(image == shown);
}

void MenuItemSprite::selected()
{
    // The base call must come first, because updateImagesVisibility reads the flag that it sets.
    // The same order holds in unselected and setEnabled.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

} // namespace engine
