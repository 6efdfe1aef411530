#include "engine/events/Observers.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::NotificationCenter;
using engine::Observers;

namespace {

using Calls = std::vector<std::string>;

class ObserversTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        nc.reset();
    }
    NotificationCenter& nc = NotificationCenter::getInstance();
    Calls calls;
};

TEST_F(ObserversTest, ObserversGoTogetherOnClearAndOnDestruction)
{
    auto screen = std::make_unique<Observers>();
    screen->observe("SimShowLoading", [this](engine::Ref*) { calls.push_back("show"); });
    screen->observe("SimShowLoading", [this](engine::Ref*) { calls.push_back("twice"); });
    screen->observe("SimCloseLoading", [this](engine::Ref*) { calls.push_back("close"); });
    Observers other;
    other.observe("SimShowLoading", [this](engine::Ref*) { calls.push_back("other"); });
    EXPECT_TRUE(screen->isObserving("SimCloseLoading"));

    nc.postNotification("SimShowLoading");
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(calls, (Calls{"show", "other", "close"})) << "a name observed twice keeps its first callback";

    EXPECT_EQ(screen->clear(), 2);
    EXPECT_FALSE(screen->isObserving("SimCloseLoading"));
    EXPECT_EQ(screen->clear(), 0);
    screen->observe("SimCloseLoading", [this](engine::Ref*) { calls.push_back("again"); });
    screen.reset();
    calls.clear();
    nc.postNotification("SimShowLoading");
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(calls, (Calls{"other"})) << "the destructor removed what was left";
    EXPECT_EQ(nc.observerCount("SimCloseLoading"), 0u);
}

// A node that observes through a member and frees itself from a callback.
class Watcher : public engine::Node {
public:
    static Watcher* create(Calls& calls)
    {
        auto* w = new Watcher(calls);
        w->init();
        w->autorelease();
        return w;
    }
    void start()
    {
        _observers.observe("SimViewTalkDetail", [this](engine::Ref*) {
            removeFromParentAndCleanup(true);
            _calls.push_back("left, tag " + std::to_string(getTag()));
        });
    }

private:
    explicit Watcher(Calls& calls) : _calls(calls) {}
    Calls& _calls;
    engine::Observers _observers{this};
};

TEST_F(ObserversTest, ACallbackMayFreeItsOwner)
{
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    Watcher* watcher = Watcher::create(calls);
    watcher->setTag(7);
    parent->addChild(watcher);
    watcher->start();
    engine::AutoreleasePool::getInstance().clear();

    nc.postNotification("SimViewTalkDetail");
    EXPECT_EQ(calls, (Calls{"left, tag 7"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(nc.observerCount("SimViewTalkDetail"), 0u) << "gone with the watcher";
    nc.postNotification("SimViewTalkDetail");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ObserversTest, ANodeThatGoesTakesItsObserversAndListenersWithIt)
{
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);

    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    nc.addObserver(node, "sim_menu_open", [this](engine::Ref*) { calls.push_back("observer"); });
    auto* listener = engine::EventListenerCustom::create("menu.custom", [this](engine::EventCustom*) { calls.push_back("custom"); });
    engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(listener, node);
    engine::RefPtr<engine::EventListenerCustom> kept(listener);
    director->mainLoop(0);

    nc.postNotification("sim_menu_open");
    engine::EventDispatcher::getMain()->dispatchCustomEvent("menu.custom");
    EXPECT_EQ(calls, (Calls{"observer", "custom"}));

    node->removeFromParentAndCleanup(true); // the last reference
    calls.clear();
    nc.postNotification("sim_menu_open");
    engine::EventDispatcher::getMain()->dispatchCustomEvent("menu.custom");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(nc.observerCount("sim_menu_open"), 0u);
    EXPECT_FALSE(kept->isRegistered());
}

} // namespace
