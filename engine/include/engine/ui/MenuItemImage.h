#pragma once

#include "engine/ui/MenuItemSprite.h"

#include <string>

namespace engine {

class SpriteFrame;

// A menu item from image files or sprite frames.
class MenuItemImage : public MenuItemSprite {
public:
    // Autoreleased; an empty item (no pictures yet) from create(). Files load through the
    // texture cache; a missing normal file gives null and a log line, a missing selected or
    // disabled one is skipped with a log line.
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback = nullptr);

    bool init() override;

    // Replace a picture by a sprite of the frame (null clears selected or disabled).
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
    ~MenuItemImage() override = default;
};

} // namespace engine
