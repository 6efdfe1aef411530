/*
 * Builds menu items whose normal, selected and disabled pictures come from image files or sprite
 * frames. The sprites are handed to the picture setters, which place them and choose the one to
 * show.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

MenuItemImage* MenuItemImage::create()
{
    auto* item = new MenuItemImage;
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback)
{
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback)
{
    // Loaded before the item is made, so a missing normal picture returns null with nothing to
    // undo.
    Sprite* normal = Sprite::create(normalImage);
    if (!normal) {
        log("MenuItemImage: no picture \"%s\"", normalImage.c_str());
        return nullptr;
    }
    MenuItemImage* item = create();
    if (!item)
        return nullptr;
    item->setCallback(callback);
    item->setNormalImage(normal);
    // An empty name means that the state has no picture of its own. The selected and disabled
    // pictures are optional, so they are not checked as the normal one is.
    if (!selectedImage.empty())
        item->setSelectedImage(Sprite::create(selectedImage));
    if (!disabledImage.empty())
        item->setDisabledImage(Sprite::create(disabledImage));
    return item;
}

bool MenuItemImage::init()
{
    return initWithCallback(nullptr);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame)
{
    // A null frame leaves the normal picture in place, whereas in the two setters below it clears
    // the slot.
    if (frame)
        setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame)
{
    setSelectedImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame)
{
    setDisabledImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

} // namespace engine
