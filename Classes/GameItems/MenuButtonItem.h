#pragma once

#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/events/Observers.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

namespace MainMenu {

// The home screen's menu, read from "ccbItems/MainMenuLayer.ccbi" (node name "MenuLayer"):
// the messenger button, the slide-out panel with the shop, quests and settings, the panel's
// open and close buttons, and four badges raised and lowered by notification. While the
// panel is open the layer swallows every touch that reaches it, so nothing beneath it can be
// touched. A press posts "simMainMenuTouch" with the button; the screen opens what its tag
// names (0 messenger, 1 shop, 2 quests, 3 settings).
//
// A press that leaves the screen (tags 0 to 3) disables the menu, so a second quick press
// posts nothing; when the screen is still shown a moment later (the switch was refused) the
// menu takes presses again. Main thread.
class MenuButtonItem : public engine::Layer, public common::LayoutBacked<MenuButtonItem> {
public:
    // Seconds after a screen-changing press before the menu reacts again, when the screen
    // stayed.
    static constexpr float kSwitchGuardSeconds = 0.5f;

    // Autoreleased, with no members yet; null when the layer cannot be made.
    static MenuButtonItem* create();
    static const Table& layoutTable();

    // Makes the touch blocker and registers it for this layer.
    bool init() override;
    // Observes the menu's notifications (below).
    void onEnter() override;
    // Removes them.
    void onExit() override;

    // Claims (and swallows) a touch exactly while the panel is open.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // "onMenu": a button press (touch up inside only, home screen only, enabled, not the
    // active tag).
    void onMenu(engine::Ref* sender, unsigned controlEvent);

    // "sim_menu_batchN_on" / "_off".
    void Button0BatchOn(engine::Ref* sender);
    void Button0BatchOff(engine::Ref* sender);
    void Button1BatchOn(engine::Ref* sender);
    void Button1BatchOff(engine::Ref* sender);
    void Button2BatchOn(engine::Ref* sender);
    void Button2BatchOff(engine::Ref* sender);
    void Button9BatchOn(engine::Ref* sender);
    void Button9BatchOff(engine::Ref* sender);

    // "sim_main_menu_dialog_close": active tag -1, enabled.
    void dialogCloseEvent(engine::Ref* sender);
    // "sim_main_menu_dialog_open": enabled.
    void dialogShowEvent(engine::Ref* sender);
    // "sim_menu_open": blocking, enabled, posts "sim_menu_batch9_off" and asks for the
    // timeline "onMoveEnd", which the layout does not have: nothing moves.
    void menuOpenEvent(engine::Ref* sender);
    // "sim_menu_close": active tag -1, not blocking, enabled, "Default Timeline".
    void menuCloseEvent(engine::Ref* sender);

    // The layout's "onMoveEnd" at the end of each panel slide: enabled.
    void __AnimeEndCallBack(engine::Node* node);
    // Active tag -1, enabled.
    void resetMenuPosition();
    void activeMenuButton(int tag) { _activeTag = tag; }

    bool isEnabled() const { return _enabled; }
    bool isBlocking() const { return _blocking; }
    int getActiveTag() const { return _activeTag; }
    // Badge 0, 1, 2 or 9; null for another number or a badge the layout lacks.
    engine::Sprite* getBadge(int button) const;

protected:
    MenuButtonItem() = default;
    ~MenuButtonItem() override;

private:
    static void __setBadge(const engine::RefPtr<engine::Sprite>& badge, bool shown);
    void __observe(const char* name, void (MenuButtonItem::*handler)(engine::Ref*));

    engine::RefPtr<engine::Sprite> _badge0;
    engine::RefPtr<engine::Sprite> _badge1;
    engine::RefPtr<engine::Sprite> _badge2;
    engine::RefPtr<engine::Sprite> _badge9;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    bool _enabled = true;
    int _activeTag = -1;
    bool _blocking = false;
    engine::Observers _observers{this};
};

} // namespace MainMenu
