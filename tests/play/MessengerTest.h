#pragma once

#include "support/ScreenTest.h"

#include "Common/CommFunc.h"
#include "Common/GameCommon.h"
#include "Common/GameManager.h"
#include "GameItems/LimeItems/FriendItem.h"
#include "GameLayers/Lime/LimeFriendLayer.h"
#include "GameLayers/Lime/LimeMyPageLayer.h"
#include "ScriptRunner.h"

#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/events/Observers.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace gametest {

// A messenger screen as the messenger scene lays its tabs out: the tab layer with its top-left
// corner at a container 78 points under the top, the view set on entering, "SimViewPv"
// answered with the opening-movie question. It hosts one tab (2 friends, 4 player's page).
class MessengerHost : public common::GameCommon {
public:
    static MessengerHost* create(int view)
    {
        auto* host = new MessengerHost;
        host->_view = view;
        if (!host->init()) {
            delete host;
            return nullptr;
        }
        host->autorelease();
        return host;
    }
    bool init() override
    {
        if (!GameCommon::init())
            return false;
        for (const char* sheet : {"ccbResources/Common.plist", "ccbResources/Menu/Lime/LimeCommon.plist",
                                  "ccbResources/Menu/Lime/LimeTalkPic.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        // The messenger unlocks the after-stories that became due when it is made.
        unlockedOnEntry = Lime::LimeFriendLayer::unlockDueAfterStories();
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        if (auto* back = engine::LayerColor::create(engine::Color4B(255, 232, 226, 255), win.width, win.height))
            addChild(back, 0);
        auto* container = engine::Node::create();
        container->setAnchorPoint(engine::Vec2(0, 1));
        container->setPosition(engine::Vec2(0, win.height - (common::CommFunc::getHeaderSpace() + 78)));
        addChild(container, 0, 0);
        engine::Layer* tab = nullptr;
        if (_view == 4)
            tab = _page = Lime::LimeMyPageLayer::create();
        else
            tab = _friends = Lime::LimeFriendLayer::create();
        tab->setIgnoreAnchorPointForPosition(false);
        tab->setAnchorPoint(engine::Vec2(0, 1));
        tab->setPosition(engine::Vec2(0, 0));
        container->addChild(tab, 0, _view);
        return true;
    }
    void onEnter() override
    {
        GameCommon::onEnter();
        common::GameManager::getInstance()->setNowViewType(_view);
        _own.observe("SimViewPv", [this](engine::Ref*) { viewPV(); });
    }
    void onExit() override
    {
        _own.clear();
        GameCommon::onExit();
    }
    Lime::LimeFriendLayer* friends() const { return _friends; }
    Lime::LimeMyPageLayer* page() const { return _page; }
    int unlockedOnEntry = 0;

private:
    int _view = 2;
    Lime::LimeFriendLayer* _friends = nullptr;
    Lime::LimeMyPageLayer* _page = nullptr;
    engine::Observers _own{this};
};

// Starts on a messenger tab from a seeded store: the prologue done, the help pages seen,
// characters 1 to 3 open (more with open()).
class MessengerTest : public ScreenTest {
protected:
    static constexpr int kStart = 1767225600;

    void SetUp() override
    {
        ScreenTest::SetUp();
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        for (int c = 1; c <= 3; ++c)
            open(c);
        for (int page : {1, 2, 3, 5, 6})
            seedStoreBool("simHelpFirstViewList0" + std::to_string(page), true);
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        scene.reset();
    }
    static std::string key(const char* pattern, int c)
    {
        char text[64];
        std::snprintf(text, sizeof text, pattern, c);
        return text;
    }
    void open(int c)
    {
        seedStoreBool(key("simOpenChara%02d", c), true);
        seedStore(key("simChara%02dQuestionNo", c), 1);
    }
    // The character's happy ending reached once, with its best affection.
    void cleared(int c, float best)
    {
        open(c);
        seedStoreBool(key("simChara%02dHappyEndFirstClear", c), true);
        seedStoreFloat(key("simChara%02dMaxParam", c), best);
    }
    ::testing::AssertionResult startOn(int view)
    {
        runner().setStarter([this, view] {
            scene = engine::Scene::create();
            host = MessengerHost::create(view);
            if (!host)
                return false;
            scene->addChild(host);
            engine::Director::getInstance()->runWithScene(scene.get());
            return true;
        });
        if (auto started = startGame(); !started)
            return started;
        return run("run 0.5");
    }

    // The rows of the list, from the top.
    std::vector<Lime::FriendItem*> rows() const
    {
        std::vector<Lime::FriendItem*> found;
        if (!host || !host->friends() || !host->friends()->getScrollView())
            return found;
        for (engine::Node* child : host->friends()->getScrollView()->getChildren())
            if (auto* row = dynamic_cast<Lime::FriendItem*>(child))
                found.push_back(row);
        std::sort(found.begin(), found.end(),
                  [](auto* a, auto* b) { return a->getPositionY() > b->getPositionY(); });
        return found;
    }
    Lime::FriendItem* row(int relationId) const
    {
        for (auto* r : rows())
            if (r->getRelationTag() == relationId)
                return r;
        return nullptr;
    }
    std::vector<int> rowIds() const
    {
        std::vector<int> ids;
        for (auto* r : rows())
            ids.push_back(r->getRelationTag());
        return ids;
    }
    // A tap at the centre of the node, as the player's finger lands there.
    ::testing::AssertionResult tapNode(engine::Node* node)
    {
        if (!node)
            return ::testing::AssertionFailure() << "no node to tap";
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        char line[64];
        std::snprintf(line, sizeof line, "tap @%d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
        return run(line);
    }
    ::testing::AssertionResult tapIn(engine::Node* parent, const std::string& name)
    {
        if (!parent)
            return ::testing::AssertionFailure() << "no node holding " << name;
        return tapNode(parent->getChildByName(name));
    }
    static bool storeBool(const std::string& k) { return engine::KeyValueStore::getInstance().getBoolForKey(k, false); }

    engine::RefPtr<engine::Scene> scene;
    MessengerHost* host = nullptr;
};

} // namespace gametest
