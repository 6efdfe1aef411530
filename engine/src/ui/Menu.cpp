/*
 * Runs a group of menu items as one touch target with two states, WAITING and TRACKING_TOUCH. A
 * touch that begins on an item selects it, moving the finger shifts the selection to the item
 * beneath it, and lifting the finger activates the selected item. _selectedItem and _state change
 * together at the start and end of a touch, so removing the selected item or leaving the scene
 * resets both.
 */
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchHandlers.h"

#include <algorithm>

namespace engine {

Menu::Menu() = default;

Menu::~Menu()
{
    TouchHandlers::detach(this, _listener);
}

Menu* Menu::create()
{
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu;
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init()
{
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init())
        return false;
    const Size win = Director::getInstance()->getWinSize();
    // The menu's origin is placed at the window centre, so item positions, including those set by
    // the align methods, count from there.
    setPosition(win.width / 2, win.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // A rising z order puts later items above earlier ones. Null entries are skipped and use up no
    // number.
    int z = 0;
    for (MenuItem* item : items)
        if (item)
            addChild(item, z++);
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    const Vec2 location = touch->getLocation();
    // Sorts a copy, leaving _children in its own order. Where z orders are equal, the item that
    // arrived later counts as higher.
    std::vector<Node*> order = _children;
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    // Topmost first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // A disabled item is passed over, so an enabled one beneath it can still take the touch.
        if (item && item->isEnabled() && HitTest::isTouchableAt(item, location))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // While one touch is tracked, a second finger is refused.
    if (_state != State::WAITING || !_enabled || !HitTest::isReachable(this))
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem = item;
    RefPtr<Menu> keep(this);
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (_state != State::TRACKING_TOUCH)
        return;
    MenuItem* item = itemForTouch(touch);
    // item is null when the finger is over no item. Tracking goes on then, so sliding back selects
    // an item again, while lifting there activates nothing.
    if (item == _selectedItem)
        return;
    RefPtr<Menu> keep(this);
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = item;
    if (item)
        item->selected();
}

// Resets the menu before the caller activates the item, so the item's callback finds it WAITING.
// The returned reference keeps the item alive even if unselected() leads to its removal.
RefPtr<MenuItem> Menu::endTracking()
{
    RefPtr<MenuItem> item(_selectedItem);
    _selectedItem = nullptr;
    _state = State::WAITING;
    if (item)
        item->unselected();
    return item;
}

void Menu::onTouchEnded(Touch*, Event*)
{
    if (_state != State::TRACKING_TOUCH)
        return;
    RefPtr<Menu> keep(this);
    if (RefPtr<MenuItem> item = endTracking())
        item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    if (_state != State::TRACKING_TOUCH)
        return;
    RefPtr<Menu> keep(this);
    endTracking();
}

void Menu::alignItemsVertically(float padding)
{
    std::vector<MenuItem*> items;
    // Starting at minus one padding leaves gaps between items but none at the ends. Two items 40
    // high with padding 10 give 90: y starts at 45 and the items land at 25 and -25. The maths
    // takes the middle anchor that MenuItem sets.
    float height = -padding;
    for (Node* child : _children)
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            items.push_back(item);
            height += item->getContentSize().height * item->getScaleY() + padding;
        }
    float y = height / 2;
    for (MenuItem* item : items) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding)
{
    std::vector<MenuItem*> items;
    float width = -padding;
    for (Node* child : _children)
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            items.push_back(item);
            width += item->getContentSize().width * item->getScaleX() + padding;
        }
    // Runs left to right from the negative half width, so the row is centred on the menu's origin.
    float x = -width / 2;
    for (MenuItem* item : items) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Forgetting the item here avoids a dangling pointer; the rest of the touch is then ignored.
    if (child && child == _selectedItem) {
        _selectedItem = nullptr;
        _state = State::WAITING;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onEnter()
{
    Layer::onEnter();
    TouchHandlers::attach(_listener, this, true);
}

void Menu::onExit()
{
    TouchHandlers::detach(this, _listener);
    // The item loses its highlight without being activated, as the touch can no longer end here.
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
    Layer::onExit();
}

} // namespace engine
