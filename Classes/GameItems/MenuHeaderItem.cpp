/*
 * Keeps a stamina count that refills with time, draws it as slots and a countdown text, and passes
 * button presses on to handlers. The data manager holds the count, the maximum and the anchor
 * time; entering the stage, the notification and each tick run computeStamina over them and draw
 * the result. Count and anchor form a pair: changing one without a fitting other gains or loses
 * points.
 */
#include "GameItems/MenuHeaderItem.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/PointManager.h"
#include "Common/Sounds.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cstdio>

namespace MainMenu {

namespace {
const char* const kCountDownKey = "MenuHeaderItem::__statusCountDown";
} // namespace

// Writes nothing, so callers must store the result themselves. With max 5, stored 3, anchor 100
// and now 120, the 20 seconds passed are fewer than the 30 needed to fill: value is 4 and elapsed
// is 5.
MenuHeaderItem::Stamina MenuHeaderItem::computeStamina(int max, int stored, std::int64_t anchor, std::int64_t now)
{
    const std::int64_t m = std::max(max, 0);
    const std::int64_t s = std::max(stored, 0);
    const std::int64_t e = std::max<std::int64_t>(now - anchor, 0);
    Stamina out;
    // Also true when the stored count is at or above the maximum, so a surplus is cut to the
    // maximum. Past this test e / kRecoverySeconds is less than m - s, which keeps the value below
    // under the maximum.
    if ((m - s) * kRecoverySeconds <= e) {
        out.value = static_cast<int>(m);
        out.full = true;
        return out;
    }
    out.value = static_cast<int>(s + e / kRecoverySeconds);
    out.elapsed = static_cast<int>(e % kRecoverySeconds);
    return out;
}

std::string MenuHeaderItem::countdownText(const Stamina& stamina)
{
    // Full is tested first, because its elapsed of 0 would otherwise read "00:15".
    const int left = stamina.full ? 0 : kRecoverySeconds - stamina.elapsed;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
    return text;
}

MenuHeaderItem* MenuHeaderItem::create()
{
    auto* header = new MenuHeaderItem;
    if (!header->init()) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

// Built on the first call and shared by all headers. The strings have to match the names in the
// layout.
const MenuHeaderItem::Table& MenuHeaderItem::layoutTable()
{
    static const Table table = Table()
                                   .member("statusBase", &MenuHeaderItem::_statusBase)
                                   .member("statusTimeLabel", &MenuHeaderItem::_statusTimeLabel)
                                   .member("statusPowerBack", &MenuHeaderItem::_statusPowerBack)
                                   .member("ReservationItemBtn", &MenuHeaderItem::_reservationItemBtn)
                                   .control("onHelp", &MenuHeaderItem::__onHelp)
                                   .control("onReservationItem", &MenuHeaderItem::__onReservationItem)
                                   .control("onLimeMesse", &MenuHeaderItem::__onLimeMesse)
                                   .control("onUseItem", &MenuHeaderItem::__onUseItem);
    return table;
}

bool MenuHeaderItem::init()
{
    return engine::Layer::init();
}

void MenuHeaderItem::onEnter()
{
    engine::Layer::onEnter();
    // The lambda captures this, so onExit has to clear the observers.
    _observers.observe("SimMenuHeaderItem", [this](engine::Ref* sender) { foregroundStatusExpBar(sender); });
    initStatusExpBar();
}

void MenuHeaderItem::onExit()
{
    _observers.clear();
    __stopCountDown();
    engine::Layer::onExit();
}

void MenuHeaderItem::initStatusExpBar()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ccbResources/GameTop/GameTop.plist",
                                                                     "ccbResources/GameTop/GameTop.png");
    auto* data = common::DataManager::getInstance();
    const std::int64_t now = common::CommFunc::getNowTime();
    const Stamina stamina =
        computeStamina(data->getStaminaMax(), data->getNowStamina(), data->getStaminaRecoveryTime(), now);
    // The flag follows the fullness, but the timer is started below in either case: until its
    // first tick, a full header has a timer and a false flag.
    _countdownRunning = !stamina.full;
    __setLabel(stamina);
    // Storing now - elapsed keeps the seconds already earned. Count 3 at anchor 100 becomes, at
    // 120, count 4 at anchor 115, so the next point still comes at 130.
    data->setStaminaRecoveryTime(static_cast<int>(now - stamina.elapsed));
    data->setNowStamina(stamina.value);
    __statusPowerUpdate(stamina.value);
    __startCountDown();
}

void MenuHeaderItem::foregroundStatusExpBar(engine::Ref*)
{
    __stopCountDown();
    initStatusExpBar();
}

void MenuHeaderItem::__statusCountDown(float)
{
    auto* data = common::DataManager::getInstance();
    const std::int64_t now = common::CommFunc::getNowTime();
    const int stored = data->getNowStamina();
    const Stamina stamina = computeStamina(data->getStaminaMax(), stored, data->getStaminaRecoveryTime(), now);
    _countdownRunning = !stamina.full;
    if (stamina.full)
        __stopCountDown();
    __setLabel(stamina);
    // A point completed (also one whose exact second no tick saw), or the stamina is full.
    if (stamina.elapsed == 0 || stamina.full || stamina.value != stored) {
        // In other seconds the stored pair stays valid and is not written. A clock behind the
        // anchor also gives elapsed 0, which pulls the anchor back to now; otherwise recovery
        // would wait for the clock to catch up.
        data->setNowStamina(stamina.value);
        data->setStaminaRecoveryTime(static_cast<int>(now - stamina.elapsed));
        __statusPowerUpdate(stamina.value);
    }
}

void MenuHeaderItem::__statusPowerUpdate(int value)
{
    if (!_statusPowerBack)
        return;
    int slot = 0;
    // Slots count from 1 in child order, so the order of the nodes in the layout matters. With
    // value 10, slots 1 to 8 show their first picture and slots 1 and 2 also their second.
    for (engine::Node* child : _statusPowerBack->getChildren()) {
        ++slot;
        int index = 0;
        for (engine::Node* picture : child->getChildren()) {
            if (index == 0)
                picture->setVisible(value >= slot);
            else if (index == 1)
                picture->setVisible(value >= slot + kSlotCount);
            else
                picture->setVisible(false);
            ++index;
        }
    }
}

void MenuHeaderItem::tapCharaPowerUpdate()
{
    auto* data = common::DataManager::getInstance();
    const int stored = data->getNowStamina();
    if (stored < 1)
        return;
    const int left = stored - 1;
    __statusPowerUpdate(left);
    data->setNowStamina(left);
    if (left == 0)
        _handlerMovieBtn.call("MenuHeaderItem::tapCharaPowerUpdate:: non _handlerMovieBtn");
    // A false flag stands for full stamina, whose old anchor is stale, so recovery starts from
    // now. While the countdown runs the anchor stays: with anchor 100, a tap at 110 still lets the
    // next point come at 115.
    if (!_countdownRunning) {
        _countdownRunning = true;
        data->setStaminaRecoveryTime(static_cast<int>(common::CommFunc::getNowTime()));
        __startCountDown();
    }
}

void MenuHeaderItem::setStatusPowerMax()
{
    auto* data = common::DataManager::getInstance();
    _countdownRunning = false;
    __stopCountDown();
    const int max = data->getStaminaMax();
    __statusPowerUpdate(max);
    // The timer is already stopped, so no later tick would bring the text to "00:00".
    __setLabel(Stamina{max, 0, true});
    data->setNowStamina(max);
    data->setStaminaRecoveryTime(static_cast<int>(common::CommFunc::getNowTime()));
}

void MenuHeaderItem::callLimeMesse()
{
    common::Sounds::playSE("Sounds/lime.mp3");
    runTimeline("limeBtDownTimeline");
}

void MenuHeaderItem::__onHelp(engine::Ref*, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    engine::RefPtr<engine::Node> page(engine::Node::create());
    page->setTag(1);
    _handlerHelp.call(page.get(), "MenuHeaderItem::__onHelp:: non _handlerHelp");
}

void MenuHeaderItem::__onReservationItem(engine::Ref*, unsigned)
{
    auto* data = common::DataManager::getInstance();
    if (data->receivedReservationPrivilege())
        return;
    ++_giftPressCount;
    // The first nine presses only count, without a sound. The count is not reset, so after a
    // failed commit the eleventh press passes this test again; a new header starts from 0.
    if (_giftPressCount < kGiftPresses)
        return;
    common::Sounds::playSE("Sounds/button00.mp3");
    // The points and the received mark are stored together or not at all; unstored, the gift
    // is not given and the next press tries again.
    engine::KeyValueStore::Batch batch;
    common::PointManager::setAddPoint(kGiftPoints);
    data->setReceivedReservationPrivilege(true);
    if (!batch.commit()) {
        engine::log("MenuHeaderItem::__onReservationItem: the gift could not be stored");
        return;
    }
    _handlerReservation.call("MenuHeaderItem::__onReservationItem:: non _handlerReservation");
}

void MenuHeaderItem::__onLimeMesse(engine::Ref*, unsigned)
{
    _handlerLimeMesse.call("MenuHeaderItem::__onLimeMesse:: non _handlerLimeMesse");
}

void MenuHeaderItem::__onUseItem(engine::Ref*, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    _handlerUseItem.call("MenuHeaderItem::__onUseItem:: non _handlerUseItem");
}

void MenuHeaderItem::__startCountDown()
{
    if (!isScheduled(kCountDownKey))
        schedule([this](float dt) { __statusCountDown(dt); }, 1.0f, kCountDownKey);
}

void MenuHeaderItem::__stopCountDown()
{
    unschedule(kCountDownKey);
}

void MenuHeaderItem::__setLabel(const Stamina& stamina)
{
    if (_statusTimeLabel)
        _statusTimeLabel->setString(countdownText(stamina));
}

} // namespace MainMenu
