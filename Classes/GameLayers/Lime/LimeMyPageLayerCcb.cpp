/*
 * Fills the player's page with figures read from the stored progress. The layout table ties the
 * names in the layout to the label members and button handlers, and the __init methods then write
 * into those labels. Nothing is cached here, so a refresh simply runs the same methods again. The
 * buttons do no work themselves: they post notifications that other screens answer.
 */
#include "GameLayers/Lime/LimeMyPageLayerCcb.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace Lime {

namespace {

constexpr const char* kIconSheet = "ccbResources/Menu/Lime/LimeCommon.plist";
constexpr const char* kPlayerIcon = "myicon_women.png";

// A label the layout did not supply is skipped. The pattern must take exactly one int: "%d日" with
// 12 gives "12日". The buffer of 32 holds the longest int with such a suffix, and snprintf cuts
// anything longer.
void show(engine::Label* label, const char* pattern, int value)
{
    if (!label)
        return;
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    label->setString(text);
}

// Writes "/8" for a maximum of 8. The label is tested again because show returns quietly when it
// is null.
void showMax(engine::Label* label, int max)
{
    show(label, "/%d", max);
    if (label)
        label->setVerticalAlignment(engine::TextVAlignment::BOTTOM);
}

} // namespace

LimeMyPageLayerCcb* LimeMyPageLayerCcb::create()
{
    auto* page = new LimeMyPageLayerCcb;
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

const LimeMyPageLayerCcb::Table& LimeMyPageLayerCcb::layoutTable()
{
    using P = LimeMyPageLayerCcb;
    // Built on first use and shared by the pages, which works because it holds member pointers and
    // not objects. The strings must match the names in the layout, or the member stays unbound.
    static const Table table = Table()
                                   .member("listName", &P::_listName)
                                   .member("charaImage", &P::_charaImage)
                                   .member("AllEndingMaxNum", &P::_allEndingMaxNum)
                                   .member("AllEndingNum", &P::_allEndingNum)
                                   .member("HappyEndMaxNum", &P::_happyEndMaxNum)
                                   .member("HappyEndNum", &P::_happyEndNum)
                                   .member("ClearQuestMaxNum", &P::_clearQuestMaxNum)
                                   .member("ClearQuestNum", &P::_clearQuestNum)
                                   .member("OpenCharaMaxNum", &P::_openCharaMaxNum)
                                   .member("OpenCharaNum", &P::_openCharaNum)
                                   .member("ViewBadEndNum", &P::_viewBadEndNum)
                                   .member("ReturnPlayNum", &P::_returnPlayNum)
                                   .member("UseCandyNum", &P::_useCandyNum)
                                   .member("UseStaminaNum", &P::_useStaminaNum)
                                   .member("LoginDaysNum", &P::_loginDaysNum)
                                   .control("onPv", &P::__onPv)
                                   .control("onChangeProf", &P::__onChangeProf);
    return table;
}

// The maxima are constants, so they are written on entry and left out of the later refreshes.
void LimeMyPageLayerCcb::onEnter()
{
    Layer::onEnter();
    _observers.observe("SimMyPageUpdateView", [this](engine::Ref* sender) { updateView(sender); });
    _observers.observe("SimMyPageUpdateViewUser", [this](engine::Ref* sender) { updateViewUser(sender); });
    __initUser();
    __initCompleteMax();
}

void LimeMyPageLayerCcb::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    __initComplete();
    __initStatus();
}

void LimeMyPageLayerCcb::onExit()
{
    // The observers' lambdas point at this page, so they go before it leaves the stage.
    _observers.clear();
    Layer::onExit();
}

void LimeMyPageLayerCcb::updateView(engine::Ref*)
{
    __initUser();
    __initComplete();
    __initStatus();
}

void LimeMyPageLayerCcb::updateViewUser(engine::Ref*)
{
    __initUser();
}

void LimeMyPageLayerCcb::updateComplete(engine::Ref*)
{
    __initComplete();
}

void LimeMyPageLayerCcb::updateStatus(engine::Ref*)
{
    __initStatus();
}

void LimeMyPageLayerCcb::updateStory(engine::Ref*) {}

void LimeMyPageLayerCcb::__initUser()
{
    // The sheet is loaded first so that the icon's frame can be found by name in the cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kIconSheet);
    if (_listName)
        _listName->setString(common::DataManager::getInstance()->getUserName());
    common::CommFunc::changeImage(_charaImage.get(), kPlayerIcon, true);
}

void LimeMyPageLayerCcb::__initCompleteMax()
{
    showMax(_allEndingMaxNum.get(), kEndingMax);
    showMax(_happyEndMaxNum.get(), kHappyEndMax);
    showMax(_clearQuestMaxNum.get(), kQuestMax);
    showMax(_openCharaMaxNum.get(), kOpenCharaMax);
}

// Each count is capped so that it never exceeds the maximum printed beside it: 27 cleared quests
// show as 25 next to "/25".
void LimeMyPageLayerCcb::__initComplete()
{
    auto* data = common::DataManager::getInstance();
    show(_allEndingNum.get(), "%d", std::min(data->getTotalEndingClear(), kEndingMax));
    show(_happyEndNum.get(), "%d", std::min(data->getTotalHappyEndClear(), kHappyEndMax));
    show(_clearQuestNum.get(), "%d", std::min(data->getTotalQuestClear(), kQuestMax));
    show(_openCharaNum.get(), "%d", std::min(data->getTotalOpenChara(), kOpenCharaMax));
}

// The labels and the stored counters go by different names: login days come from
// getTotalAppLaunch, candies from getTotalUseStaminaMaxUp and return plays from
// getTotalRestartGame. Check the pair when changing either side.
void LimeMyPageLayerCcb::__initStatus()
{
    auto* data = common::DataManager::getInstance();
    show(_loginDaysNum.get(), "%d日", data->getTotalAppLaunch());
    show(_useStaminaNum.get(), "%d次", data->getTotalUseStamina());
    show(_useCandyNum.get(), "%d次", data->getTotalUseStaminaMaxUp());
    show(_returnPlayNum.get(), "%d次", data->getTotalRestartGame());
    show(_viewBadEndNum.get(), "%d次", data->getTotalViewBadEnd());
}

void LimeMyPageLayerCcb::__initView()
{
    __initComplete();
    __initStatus();
}

void LimeMyPageLayerCcb::__initStory() {}

void LimeMyPageLayerCcb::__onPv(engine::Ref*, unsigned)
{
    // LimeLayer observes this name and opens the offer with viewPV, so the page needs no pointer
    // to the messenger.
    engine::NotificationCenter::getInstance().postNotification("SimViewPv");
}

void LimeMyPageLayerCcb::__onChangeProf(engine::Ref*, unsigned)
{
    engine::NotificationCenter::getInstance().postNotification("SimMyPageViewUser");
}

} // namespace Lime
