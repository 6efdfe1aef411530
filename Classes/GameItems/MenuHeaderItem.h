#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"
#include "Common/VoidCallBackHandler.h"

#include "engine/base/RefPtr.h"
#include "engine/events/Observers.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace MainMenu {

// The band at the top of the home screen, read from "ccbItems/MainHeaderItem.ccbi" (node name
// "MenuHeaderItem"). It keeps the player's stamina: lit slots, the seconds left until the next
// point comes back, one point spent per counted character tap, the refill, and the help, gift,
// messenger and use-item buttons.
//
// Stamina is the stored count S ("simNowStamina") at the stored anchor time A
// ("simStaminaRecoveryTime"): one point back per 15 seconds after A, up to the stored maximum
// ("simStaminaMax"). A clock that reads earlier than A counts as no time passed, and the
// anchor moves to the clock. Main thread; the countdown is a 1-second schedule of the header.
class MenuHeaderItem : public engine::Layer, public common::LayoutBacked<MenuHeaderItem> {
public:
    static constexpr int kRecoverySeconds = 15;
    static constexpr int kSlotCount = 8;
    static constexpr int kGiftPresses = 10;
    static constexpr int kGiftPoints = 20;

    // Stamina worked out from the stored values at a time.
    struct Stamina {
        // The stamina now, 0 to the maximum.
        int value = 0;
        // Seconds of the next point already passed (0 to 14); 0 when full.
        int elapsed = 0;
        bool full = false;
    };
    // The recovery rule. A stored count below 0 counts as 0; now before the anchor counts as
    // the anchor.
    static Stamina computeStamina(int max, int stored, std::int64_t anchor, std::int64_t now);
    // "%02d:%02d" minutes and seconds until the next point: "00:15" to "00:01"; "00:00" full.
    static std::string countdownText(const Stamina& stamina);

    // Autoreleased, with no members yet; null when the layer cannot be made.
    static MenuHeaderItem* create();
    static const Table& layoutTable();

    bool init() override;
    // Observes "SimMenuHeaderItem", then initStatusExpBar.
    void onEnter() override;
    // Removes its observers and stops the countdown.
    void onExit() override;

    // Help: called with a node tagged 1. The others take nothing. Targets are not retained.
    template <typename T>
    void setCallBackHelp(T* target, void (T::*function)(engine::Ref*)) { _handlerHelp = CallBackHandler(target, function); }
    template <typename T>
    void setCallBackReservation(T* target, void (T::*function)()) { _handlerReservation = VoidCallBackHandler(target, function); }
    template <typename T>
    void setCallBackLimeMesse(T* target, void (T::*function)()) { _handlerLimeMesse = VoidCallBackHandler(target, function); }
    template <typename T>
    void setCallBackUseItem(T* target, void (T::*function)()) { _handlerUseItem = VoidCallBackHandler(target, function); }
    template <typename T>
    void setCallBackMovieBtn(T* target, void (T::*function)()) { _handlerMovieBtn = VoidCallBackHandler(target, function); }
    void setCallBackHelp(const CallBackHandler& handler) { _handlerHelp = handler; }
    void setCallBackReservation(const VoidCallBackHandler& handler) { _handlerReservation = handler; }
    void setCallBackLimeMesse(const VoidCallBackHandler& handler) { _handlerLimeMesse = handler; }
    void setCallBackUseItem(const VoidCallBackHandler& handler) { _handlerUseItem = handler; }
    void setCallBackMovieBtn(const VoidCallBackHandler& handler) { _handlerMovieBtn = handler; }

    // Recomputes from the stored values, stores S and A, draws the slots and the countdown
    // text, and starts the 1-second countdown (its first tick stops it when full).
    void initStatusExpBar();
    // "SimMenuHeaderItem" (back from the background): stops the countdown, then
    // initStatusExpBar.
    void foregroundStatusExpBar(engine::Ref* sender);
    // The countdown tick.
    void __statusCountDown(float dt);
    // Slot i shows its first picture when value >= i and its second when value >= i + 8.
    void __statusPowerUpdate(int value);
    // Spends one point (nothing below 1); the last point calls the video-button handler.
    void tapCharaPowerUpdate();
    // Fills the stamina to the maximum and stops the countdown.
    void setStatusPowerMax();
    // The messenger button's new-message effect: "Sounds/lime.mp3" and "limeBtDownTimeline".
    void callLimeMesse();

    void __onHelp(engine::Ref* sender, unsigned controlEvent);
    void __onReservationItem(engine::Ref* sender, unsigned controlEvent);
    void __onLimeMesse(engine::Ref* sender, unsigned controlEvent);
    void __onUseItem(engine::Ref* sender, unsigned controlEvent);

    bool isCountdownRunning() const { return _countdownRunning; }
    int getGiftPressCount() const { return _giftPressCount; }
    engine::Sprite* getStatusBase() const { return _statusBase.get(); }
    engine::Label* getStatusTimeLabel() const { return _statusTimeLabel.get(); }
    engine::Sprite* getStatusPowerBack() const { return _statusPowerBack.get(); }
    engine::ControlButton* getReservationItemBtn() const { return _reservationItemBtn.get(); }

protected:
    MenuHeaderItem() = default;

private:
    void __startCountDown();
    void __stopCountDown();
    void __setLabel(const Stamina& stamina);

    engine::RefPtr<engine::Sprite> _statusBase;
    engine::RefPtr<engine::Label> _statusTimeLabel;
    engine::RefPtr<engine::Sprite> _statusPowerBack;
    engine::RefPtr<engine::ControlButton> _reservationItemBtn;
    int _giftPressCount = 0;
    bool _countdownRunning = false;
    CallBackHandler _handlerHelp;
    VoidCallBackHandler _handlerReservation;
    VoidCallBackHandler _handlerLimeMesse;
    VoidCallBackHandler _handlerUseItem;
    VoidCallBackHandler _handlerMovieBtn;
    engine::Observers _observers{this};
};

} // namespace MainMenu
