#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item showing a label (any node): it grows to 1.2 times its scale over 0.1 s while
// selected and shrinks back when unselected; disabled it takes the disabled colour
// (126, 126, 126 by default). Takes the label's size.
class MenuItemLabel : public MenuItem {
public:
    // Autoreleased; null (and a log line) without a label.
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr);

    bool initWithLabel(Node* label, const Callback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return _label.get(); }
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;
    ~MenuItemLabel() override = default;

    static constexpr int ZOOM_ACTION_TAG = 0x0c05;

    RefPtr<Node> _label;
    Color3B _disabledColor{126, 126, 126};
    Color3B _colorBackup;
    float _originalScale = 1.0f;
};

} // namespace engine
