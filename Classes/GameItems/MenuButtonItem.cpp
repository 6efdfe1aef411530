/*
 * Handles the home menu's presses, its panel and its badges. A press goes through onMenu, which
 * checks the state, plays a sound, lowers a badge by notification, moves the panel or starts a
 * short guard, and last posts "simMainMenuTouch". Three fields steer this: _enabled lets presses
 * in, _activeTag names the one button to ignore, and _blocking makes the touch listener claim
 * touches. Presses shut off by onMenu come back, for example, through the guard timer, the end of
 * a panel slide, or the dialog and menu notifications observed between onEnter and onExit.
 */
#include "GameItems/MenuButtonItem.h"

#include "Common/GameManager.h"
#include "Common/Sounds.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace MainMenu {

namespace {
const char* const kSwitchGuardKey = "MenuButtonItem::switchGuard";
constexpr int kHomeView = 1;
} // namespace

MenuButtonItem* MenuButtonItem::create()
{
    auto* menu = new MenuButtonItem;
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// The listener's callback holds a bare this, so it has to be unregistered before the object goes.
// The pointer is null when init stopped early.
MenuButtonItem::~MenuButtonItem()
{
    if (_touchListener)
        getEventDispatcher()->removeEventListener(_touchListener.get());
}

const MenuButtonItem::Table& MenuButtonItem::layoutTable()
{
    static const Table table = Table()
                                   .member("Button0Batch", &MenuButtonItem::_badge0)
                                   .member("Button1Batch", &MenuButtonItem::_badge1)
                                   .member("Button2Batch", &MenuButtonItem::_badge2)
                                   .member("Button9Batch", &MenuButtonItem::_badge9)
                                   .control("onMenu", &MenuButtonItem::onMenu)
                                   .callFunc("onMoveEnd", &MenuButtonItem::__AnimeEndCallBack);
    return table;
}

bool MenuButtonItem::init()
{
    if (!engine::Layer::init())
        return false;
    _touchListener = engine::RefPtr<engine::EventListenerTouchOneByOne>(engine::EventListenerTouchOneByOne::create());
    // Swallowing applies to touches that onTouchBegan claims, so the listener can stay registered
    // all the time and _blocking alone decides whether touches pass.
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    return true;
}

// Binds a member function to a notification name. The lambda holds a bare this, so onExit has to
// clear the observers.
void MenuButtonItem::__observe(const char* name, void (MenuButtonItem::*handler)(engine::Ref*))
{
    _observers.observe(name, [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
}

void MenuButtonItem::onEnter()
{
    engine::Layer::onEnter();
    __observe("sim_main_menu_dialog_close", &MenuButtonItem::dialogCloseEvent);
    __observe("sim_main_menu_dialog_open", &MenuButtonItem::dialogShowEvent);
    __observe("sim_menu_open", &MenuButtonItem::menuOpenEvent);
    __observe("sim_menu_close", &MenuButtonItem::menuCloseEvent);
    __observe("sim_menu_batch0_on", &MenuButtonItem::Button0BatchOn);
    __observe("sim_menu_batch0_off", &MenuButtonItem::Button0BatchOff);
    __observe("sim_menu_batch1_on", &MenuButtonItem::Button1BatchOn);
    __observe("sim_menu_batch1_off", &MenuButtonItem::Button1BatchOff);
    __observe("sim_menu_batch2_on", &MenuButtonItem::Button2BatchOn);
    __observe("sim_menu_batch2_off", &MenuButtonItem::Button2BatchOff);
    __observe("sim_menu_batch9_on", &MenuButtonItem::Button9BatchOn);
    __observe("sim_menu_batch9_off", &MenuButtonItem::Button9BatchOff);
}

void MenuButtonItem::onExit()
{
    _observers.clear();
    engine::Layer::onExit();
}

bool MenuButtonItem::onTouchBegan(engine::Touch*, engine::Event*)
{
    return _blocking;
}

void MenuButtonItem::onMenu(engine::Ref* sender, unsigned controlEvent)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The null test comes first because the tag is read in the same condition. With _activeTag 2,
    // a press on button 2 is ignored while button 1 still works.
    if (!button || !_enabled || common::GameManager::getInstance()->getNowViewType() != kHomeView ||
        button->getTag() == _activeTag || controlEvent != engine::Control::EventType::TOUCH_UP_INSIDE)
        return;
    // Observers run inside the posts below and may release the menu, while members are still used
    // after them.
    engine::RefPtr<MenuButtonItem> keep(this);
    common::Sounds::playSE("Sounds/button00.mp3");
    auto& center = engine::NotificationCenter::getInstance();
    const int tag = button->getTag();
    switch (tag) {
    case 0:
        _enabled = false;
        center.postNotification("sim_menu_batch0_off");
        _activeTag = 0;
        break;
    case 1:
        center.postNotification("sim_menu_batch1_off");
        break;
    case 2:
        center.postNotification("sim_menu_batch2_off");
        break;
    // Tags 5 and 9 close and open the panel. Presses stay off until the layout's onMoveEnd
    // callback, but _blocking changes at once, before the slide has finished.
    case 5:
        _blocking = false;
        _enabled = false;
        runTimeline("outMoveMenu");
        break;
    case 9:
        _blocking = true;
        _enabled = false;
        center.postNotification("sim_menu_batch9_off");
        runTimeline("inMoveMenu");
        break;
    default:
        break;
    }
    if (tag >= 0 && tag <= 3) {
        // The screen is about to change: no second switch from here.
        _enabled = false;
        scheduleOnce(
            [this](float) {
                // After tag 0, _activeTag goes from 0 back to -1 here, so that button works again;
                // another tag set through activeMenuButton, such as 2, stays.
                _enabled = true;
                if (_activeTag == 0)
                    _activeTag = -1;
            },
            kSwitchGuardSeconds, kSwitchGuardKey);
    }
    // Holds the button until the post has returned, since an observer may take the menu apart.
    engine::RefPtr<engine::Ref> pressed(sender);
    center.postNotification("simMainMenuTouch", sender);
}

void MenuButtonItem::__setBadge(const engine::RefPtr<engine::Sprite>& badge, bool shown)
{
    if (badge)
        badge->setVisible(shown);
}

void MenuButtonItem::Button0BatchOn(engine::Ref*) { __setBadge(_badge0, true); }
void MenuButtonItem::Button0BatchOff(engine::Ref*) { __setBadge(_badge0, false); }
void MenuButtonItem::Button1BatchOn(engine::Ref*) { __setBadge(_badge1, true); }
void MenuButtonItem::Button1BatchOff(engine::Ref*) { __setBadge(_badge1, false); }
void MenuButtonItem::Button2BatchOn(engine::Ref*) { __setBadge(_badge2, true); }
void MenuButtonItem::Button2BatchOff(engine::Ref*) { __setBadge(_badge2, false); }
void MenuButtonItem::Button9BatchOn(engine::Ref*) { __setBadge(_badge9, true); }
void MenuButtonItem::Button9BatchOff(engine::Ref*) { __setBadge(_badge9, false); }

void MenuButtonItem::dialogCloseEvent(engine::Ref*)
{
    _activeTag = -1;
    _enabled = true;
}

// Unlike dialogCloseEvent this leaves _activeTag alone, so the active button stays ignored while
// the others react.
void MenuButtonItem::dialogShowEvent(engine::Ref*)
{
    _enabled = true;
}

void MenuButtonItem::menuOpenEvent(engine::Ref*)
{
    _blocking = true;
    _enabled = true;
    engine::NotificationCenter::getInstance().postNotification("sim_menu_batch9_off");
    auto* manager = getAnimationManager();
    // Here "onMoveEnd" is looked up as a sequence, while layoutTable binds the same name as a
    // callback; the test skips the run when no such sequence exists.
    if (manager && manager->hasSequenceNamed("onMoveEnd"))
        manager->runAnimationsForSequenceNamed("onMoveEnd");
}

void MenuButtonItem::menuCloseEvent(engine::Ref*)
{
    _activeTag = -1;
    _blocking = false;
    _enabled = true;
    runTimeline("Default Timeline");
}

// Ends the pause that tags 5 and 9 start in onMenu, which sets no timer for them.
void MenuButtonItem::__AnimeEndCallBack(engine::Node*)
{
    _enabled = true;
}

// Resets the press state only: no timeline runs and _blocking keeps its value.
void MenuButtonItem::resetMenuPosition()
{
    _activeTag = -1;
    _enabled = true;
}

engine::Sprite* MenuButtonItem::getBadge(int button) const
{
    switch (button) {
    case 0:
        return _badge0.get();
    case 1:
        return _badge1.get();
    case 2:
        return _badge2.get();
    case 9:
        return _badge9.get();
    default:
        return nullptr;
    }
}

} // namespace MainMenu
