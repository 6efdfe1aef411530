#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item drawn by picture nodes: the normal one, the selected one while selected and
// the disabled one while disabled (each falling back to the normal one). The pictures are
// children of the item, placed at its origin; the item takes the normal picture's size.
class MenuItemSprite : public MenuItem {
public:
    // Autoreleased; null (and a log line) without a normal picture.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const Callback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);

    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    // Replacing a picture keeps the item's state; null clears selected or disabled.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage.get(); }
    Node* getSelectedImage() const { return _selectedImage.get(); }
    Node* getDisabledImage() const { return _disabledImage.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    ~MenuItemSprite() override = default;

    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> _normalImage;
    RefPtr<Node> _selectedImage;
    RefPtr<Node> _disabledImage;
};

} // namespace engine
