#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

// An entry of a Menu: the menu selects it while a touch is on it and activates it when the
// touch ends there, which calls its callback with the item. Anchor (0.5, 0.5). Main thread.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // Autoreleased; the callback may be empty.
    static MenuItem* create(const Callback& callback = nullptr);

    bool init() override;
    bool initWithCallback(const Callback& callback);

    // Calls the callback when enabled (the callback may remove the item or its menu).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    void setCallback(const Callback& callback) { _callback = callback; }

    // The item's rectangle in its parent's space.
    Rect rect() const;

protected:
    MenuItem();
    ~MenuItem() override;

    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

} // namespace engine
