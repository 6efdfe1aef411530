/*
 * Builds the home scene from its layout and fills it in two stages. onEnter sets up everything
 * visible, and onEnterTransitionDidFinish schedules the delayed start step and posts the quest
 * badges. The stored tutorial flag divides the work: while it is unset onEnter opens the name
 * dialog and the start step does nothing, and once it is set the start step brings the
 * interstitial and the daily bonus.
 */
#include "MainGame.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/LayoutCreator.h"
#include "Common/SimFunc.h"
#include "PlatformBridges/AdManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

const MainGame::Table& MainGame::layoutTable()
{
    // The strings must match the node names in the layout; each binds that node to the RefPtr
    // member beside it.
    static const Table table = Table().member("charaBase", &MainGame::_charaBase).member("bgImage", &MainGame::_bgImage);
    return table;
}

engine::Scene* MainGame::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    MainGame* game = common::LayoutCreator::create<MainGame>("MainGame", "ccbItems/Main.ccbi", nullptr, scene);
    if (!game)
        return nullptr;
    scene->addChild(game);
    return scene;
}

engine::Scene* MainGame::createScene(bool)
{
    return createScene();
}

MainGame* MainGame::create()
{
    auto* game = new MainGame;
    if (!game->init()) {
        delete game;
        return nullptr;
    }
    game->autorelease();
    return game;
}

bool MainGame::init()
{
    return GameCommon::init();
}

void MainGame::onEnter()
{
    GameCommon::onEnter();
    common::GameManager::getInstance()->setNowViewType(1);
    createCharacter();
    createMainMovieBtn();
    createMenuHeader();
    createMenuButton();
    if (!common::DataManager::getInstance()->getTutorialFlag())
        viewProf();
    setCharacterPos(_charaBase.get());
    // The height comes from the window at run time: a window 1136 high puts the picture at y =
    // 1091.
    if (_bgImage)
        _bgImage->setPositionY(engine::Director::getInstance()->getWinSize().height - 45.0f);
    setCharacterPos(_charaBase.get());
}

void MainGame::onEnterTransitionDidFinish()
{
    GameCommon::onEnterTransitionDidFinish();
    // The action belongs to this node, so the captured pointer is not used after the node is gone.
    auto* start = engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                           engine::CallFunc::create([this] { __startStep(); }));
    start->setTag(kStartActionTag);
    runAction(start);
    // Comes after onEnter has built the menu, as a notification reaches only observers already
    // registered.
    if (common::SimFunc::checkClearQuest()) {
        auto& center = engine::NotificationCenter::getInstance();
        center.postNotification("sim_menu_batch2_on");
        center.postNotification("sim_menu_batch9_on");
    }
}

void MainGame::onExit()
{
    GameCommon::onExit();
}

void MainGame::__startStep()
{
    // Read when the delay has passed, not when the step is scheduled, so a flag set within that
    // second counts.
    if (!common::DataManager::getInstance()->getTutorialFlag())
        return;
    Ads::AdManager::showInterstitial("inters_start");
    viewDailyBonus();
}
