#pragma once

#include "Common/GameCommon.h"
#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"

#include "engine/base/RefPtr.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
} // namespace engine

// The home screen, built from "ccbItems/Main.ccbi" (node name "MainGame"): the characters
// on the layout's placeholders ("charaBase", a layer whose children in order are the places
// of characters 1, 2, ...), the background picture ("bgImage"), the stamina header, the
// home menu and the video button. On the first start it opens the name dialog, which also
// starts the message schedule; on every later entry it asks for the start interstitial and
// offers the daily bonus one second after its transition. Main thread.
class MainGame : public common::GameCommon, public common::LayoutBacked<MainGame> {
public:
    // Tag of the action that runs the start step.
    static constexpr int kStartActionTag = 1;
    static constexpr float kStartDelay = 1.0f;

    // A new autoreleased scene holding the layout's MainGame; null when the layout cannot be
    // read. The flag changes nothing.
    static engine::Scene* createScene();
    static engine::Scene* createScene(bool fromOtherScreen);
    static MainGame* create();

    bool init() override;
    // The screen base's entry, the view number, the characters, the video button, the
    // header, the menu, the name dialog on the first start, and the characters placed.
    void onEnter() override;
    // The start step one second later, and the quest badges of newly cleared quests.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // After the prologue: the start interstitial and the daily bonus.
    void __startStep();

    engine::Layer* getCharaBase() const { return _charaBase.get(); }
    engine::Sprite* getBgImage() const { return _bgImage.get(); }

    static const Table& layoutTable();

private:
    MainGame() = default;

    engine::RefPtr<engine::Layer> _charaBase;
    engine::RefPtr<engine::Sprite> _bgImage;
};

using MainGameLoader = common::LayoutLoader<MainGame>;
