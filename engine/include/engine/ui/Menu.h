#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;

// A container of menu items that tracks one touch at a time. It claims a touch only when it
// starts on an enabled item that is drawn (the item and all its ancestors visible, inside
// any clipping ancestor), tested against the item's world rectangle; the touch is then
// swallowed. The item under the touch is selected; the end activates the item it ends on.
// Window-sized like a layer; items are its children. Main thread.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    // Autoreleased; null when init fails. Null items are skipped.
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <typename... Rest>
    static Menu* create(MenuItem* first, Rest... rest)
    {
        return createWithArray(std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    // The item selected by the tracked touch, or null.
    MenuItem* getSelectedItem() const { return _selectedItem; }

    // Lines the items up in a column or a row, centred on the menu's origin.
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

protected:
    Menu();
    ~Menu() override;

    MenuItem* itemForTouch(Touch* touch) const;
    // Ends the tracked touch: back to waiting, and the item it selected (if any) unselected
    // and returned, kept alive for the caller.
    RefPtr<MenuItem> endTracking();

    RefPtr<EventListenerTouchOneByOne> _listener;
    MenuItem* _selectedItem = nullptr;
    State _state = State::WAITING;
    bool _enabled = true;
};

} // namespace engine
