#pragma once

#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/events/Observers.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Lime {

// The player's page, read from "ccbItems/LimeMyPage.ccbi" (node name "LimeLayer"): the
// player's name and icon, four completion counts against their maxima (after-stories, happy
// endings, quest rewards, characters; each shown at most at its maximum) and five play
// statistics (bad endings "%d次", route restarts, stamina items used, stamina spent by taps,
// daily-bonus days "%d日"; not capped). "onPv" asks the messenger for the opening movie
// ("SimViewPv"), "onChangeProf" asks the screen for the profile dialog ("SimMyPageViewUser").
//
// Name, icon and maxima are filled when the page enters the stage, counts and statistics when
// its transition ends; afterwards "SimMyPageUpdateViewUser" (a changed name) refreshes the name
// and icon, and "SimMyPageUpdateView" everything. The observers live from entry to exit.
// Main thread.
class LimeMyPageLayerCcb : public engine::Layer, public common::LayoutBacked<LimeMyPageLayerCcb> {
public:
    static constexpr int kEndingMax = 8;
    static constexpr int kHappyEndMax = 8;
    static constexpr int kQuestMax = 25;
    static constexpr int kOpenCharaMax = 8;

    // Autoreleased, empty (the loader's factory); null on failure.
    static LimeMyPageLayerCcb* create();
    static const Table& layoutTable();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void updateView(engine::Ref* sender);
    void updateViewUser(engine::Ref* sender);
    void updateComplete(engine::Ref* sender);
    void updateStatus(engine::Ref* sender);
    void updateStory(engine::Ref* sender);

    void __initUser();
    void __initCompleteMax();
    void __initComplete();
    void __initStatus();
    void __initView();
    void __initStory();

    // "onPv" and "onChangeProf".
    void __onPv(engine::Ref* sender, unsigned controlEvent);
    void __onChangeProf(engine::Ref* sender, unsigned controlEvent);

    engine::Label* getListName() const { return _listName.get(); }
    engine::Sprite* getCharaImage() const { return _charaImage.get(); }

protected:
    LimeMyPageLayerCcb() = default;

private:
    engine::Observers _observers{this};
    engine::RefPtr<engine::Label> _listName;
    engine::RefPtr<engine::Sprite> _charaImage;
    engine::RefPtr<engine::Label> _allEndingMaxNum;
    engine::RefPtr<engine::Label> _allEndingNum;
    engine::RefPtr<engine::Label> _happyEndMaxNum;
    engine::RefPtr<engine::Label> _happyEndNum;
    engine::RefPtr<engine::Label> _clearQuestMaxNum;
    engine::RefPtr<engine::Label> _clearQuestNum;
    engine::RefPtr<engine::Label> _openCharaMaxNum;
    engine::RefPtr<engine::Label> _openCharaNum;
    engine::RefPtr<engine::Label> _viewBadEndNum;
    engine::RefPtr<engine::Label> _returnPlayNum;
    engine::RefPtr<engine::Label> _useCandyNum;
    engine::RefPtr<engine::Label> _useStaminaNum;
    engine::RefPtr<engine::Label> _loginDaysNum;
};

} // namespace Lime
