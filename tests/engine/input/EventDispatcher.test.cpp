#include "engine/input/EventDispatcher.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

#include "engine/scene/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::RefPtr;
using engine::Scene;
using engine::Touch;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class EventDispatcherTest : public scenetest::EngineFixture {
protected:
    engine::EventDispatcher* dispatcher = engine::EventDispatcher::getMain();
    std::vector<std::string> calls;
    Scene* scene = nullptr;

    void SetUp() override
    {
        EngineFixture::SetUp();
        scene = Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }

    void TearDown() override
    {
        dispatcher->handleTouchesCancel({1, 2, 3}, {{}, {}, {}});
        EngineFixture::TearDown();
    }

    // A touch listener that records "<name>.<phase>" and claims when `claims` says so.
    EventListenerTouchOneByOne* listener(const std::string& name, bool claims, bool swallows)
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            calls.push_back(name + ".began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ".cancelled"); };
        return l;
    }

    Node* child(Node* parent, const std::string& name, int z = 0)
    {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    Node* listenedChild(Node* parent, const std::string& name, int z = 0, bool claims = false, bool swallows = false)
    {
        Node* node = child(parent, name, z);
        dispatcher->addEventListenerWithSceneGraphPriority(listener(name, claims, swallows), node);
        return node;
    }

    void tap(int id = 1, Vec2 at = {10, 10})
    {
        dispatcher->handleTouchesBegin({id}, {at});
        dispatcher->handleTouchesEnd({id}, {at});
    }
};

TEST_F(EventDispatcherTest, SceneGraphListenersFollowDrawingOrderTopmostFirst)
{
    Node* a = listenedChild(scene, "a", 0);
    listenedChild(scene, "b", 0);
    listenedChild(a, "a-below", -1);
    listenedChild(a, "a-above", 1);
    listenedChild(scene, "top", 5);
    listenedChild(scene, "bottom", -5);
    dispatcher->addEventListenerWithSceneGraphPriority(listener("scene", false, false), scene);

    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    EXPECT_THAT(calls, ElementsAre("top.began", "b.began", "a-above.began", "a.began", "a-below.began",
                                   "scene.began", "bottom.began"));
}

TEST_F(EventDispatcherTest, FixedPrioritiesComeBeforeAndAfterTheSceneGraph)
{
    listenedChild(scene, "graph");
    dispatcher->addEventListenerWithFixedPriority(listener("plus2", false, false), 2);
    dispatcher->addEventListenerWithFixedPriority(listener("minus1", false, false), -1);
    dispatcher->addEventListenerWithFixedPriority(listener("plus1", false, false), 1);
    dispatcher->addEventListenerWithFixedPriority(listener("minus5", false, false), -5);
    dispatcher->addEventListenerWithFixedPriority(listener("minus1-later", false, false), -1);

    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    EXPECT_THAT(calls, ElementsAre("minus5.began", "minus1.began", "minus1-later.began", "graph.began",
                                   "plus1.began", "plus2.began"));
}

TEST_F(EventDispatcherTest, PriorityHandedToASceneGraphListenerChangesNothing)
{
    Node* lower = child(scene, "lower");
    Node* upper = child(scene, "upper");
    auto* lowerListener = listener("lower", false, false);
    auto* upperListener = listener("upper", false, false);
    dispatcher->addEventListenerWithSceneGraphPriority(lowerListener, lower);
    dispatcher->addEventListenerWithSceneGraphPriority(upperListener, upper);
    auto* fixed = listener("fixed", false, false);
    dispatcher->addEventListenerWithFixedPriority(fixed, 10);

    // What a popup does after registering: hand its priority over.
    dispatcher->setPriority(lowerListener, -600);
    dispatcher->setPriority(upperListener, -162);
    EXPECT_EQ(lowerListener->getFixedPriority(), 0);
    dispatcher->setPriority(fixed, -10);

    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    EXPECT_THAT(calls, ElementsAre("fixed.began", "upper.began", "lower.began"));
}

struct ClaimCase {
    const char* name;
    bool upperClaims;
    bool upperSwallows;
    bool lowerClaims;
    std::vector<std::string> expected;
};

class EventDispatcherClaimTest : public EventDispatcherTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(EventDispatcherClaimTest, OnlyClaimantsSeeTheRestAndSwallowingStopsTheTouch)
{
    const ClaimCase& c = GetParam();
    listenedChild(scene, "lower", 0, c.lowerClaims, false);
    listenedChild(scene, "upper", 1, c.upperClaims, c.upperSwallows);
    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    dispatcher->handleTouchesMove({1}, {{5, 0}});
    dispatcher->handleTouchesEnd({1}, {{5, 0}});
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, EventDispatcherClaimTest,
    testing::Values(
        ClaimCase{"NobodyClaims", false, false, false, {"upper.began", "lower.began"}},
        ClaimCase{"UpperClaimsAndSwallows", true, true, true, {"upper.began", "upper.moved", "upper.ended"}},
        ClaimCase{"UpperClaimsWithoutSwallowing",
                  true,
                  false,
                  true,
                  {"upper.began", "lower.began", "upper.moved", "lower.moved", "upper.ended", "lower.ended"}},
        ClaimCase{"UpperSwallowsButDeclines", false, true, true,
                  {"upper.began", "lower.began", "lower.moved", "lower.ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventDispatcherTest, TouchKnowsItsStartPreviousAndCurrentLocations)
{
    std::vector<std::pair<Vec2, Vec2>> seen;
    Vec2 start;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.emplace_back(t->getPreviousLocation(), t->getLocation());
        start = t->getStartLocation();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, scene);

    dispatcher->handleTouchesBegin({7}, {{1, 2}});
    dispatcher->handleTouchesMove({7}, {{4, 6}});
    dispatcher->handleTouchesMove({7}, {{10, 6}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(Vec2(1, 2), Vec2(4, 6)));
    EXPECT_EQ(seen[1], std::make_pair(Vec2(4, 6), Vec2(10, 6)));
    EXPECT_EQ(start, Vec2(1, 2));
    ASSERT_EQ(l->getClaimedTouches().size(), 1u);
    EXPECT_EQ(l->getClaimedTouches()[0]->getDelta(), Vec2(6, 0));
    EXPECT_EQ(l->getClaimedTouches()[0]->getId(), 7);
    dispatcher->handleTouchesEnd({7}, {{10, 6}});
    EXPECT_TRUE(l->getClaimedTouches().empty());
}

TEST_F(EventDispatcherTest, SeveralFingersAreTrackedApart)
{
    std::map<int, int> ended;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch* t, Event*) { return t->getId() != 2; };
    l->onTouchEnded = [&ended](Touch* t, Event*) { ++ended[t->getId()]; };
    dispatcher->addEventListenerWithSceneGraphPriority(l, scene);

    dispatcher->handleTouchesBegin({1, 2}, {{0, 0}, {1, 1}});
    dispatcher->handleTouchesBegin({3}, {{2, 2}});
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 3u);
    dispatcher->handleTouchesEnd({3, 2}, {{2, 2}, {1, 1}});
    dispatcher->handleTouchesEnd({1}, {{0, 0}});
    EXPECT_EQ(ended, (std::map<int, int>{{1, 1}, {3, 1}}));
}

TEST_F(EventDispatcherTest, OddHostInputIsIgnored)
{
    listenedChild(scene, "n", 0, true, false);
    engine::LogCapture logs;
    dispatcher->handleTouchesBegin({1, 2}, {{0, 0}});
    EXPECT_EQ(logs.lines().size(), 1u);
    dispatcher->handleTouchesMove({9}, {{0, 0}});
    dispatcher->handleTouchesEnd({9}, {{0, 0}});
    EXPECT_TRUE(calls.empty());

    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    dispatcher->handleTouchesBegin({1}, {{3, 3}});
    dispatcher->handleTouchesCancel({1}, {{3, 3}});
    EXPECT_THAT(calls, ElementsAre("n.began", "n.cancelled"));
}

TEST_F(EventDispatcherTest, PausedNodesGetNoTouchesUntilResumed)
{
    Node* node = listenedChild(scene, "n", 0, true, false);
    node->pause();
    tap();
    EXPECT_TRUE(calls.empty());
    node->resume();
    tap();
    EXPECT_THAT(calls, ElementsAre("n.began", "n.ended"));
}

TEST_F(EventDispatcherTest, NodesOffStageGetNoTouchesAndDestroyedOnesLoseTheirListeners)
{
    RefPtr<Node> node(Node::create());
    node->setName("n");
    dispatcher->addEventListenerWithSceneGraphPriority(listener("n", true, true), node.get());
    tap();
    EXPECT_TRUE(calls.empty()) << "never on stage";

    scene->addChild(node.get());
    tap();
    EXPECT_THAT(calls, ElementsAre("n.began", "n.ended"));

    node->removeFromParent();
    tap();
    EXPECT_EQ(calls.size(), 2u);
    scene->addChild(node.get());
    tap();
    EXPECT_EQ(calls.size(), 4u) << "back on stage, the listener works again";

    node->removeFromParent();
    const std::size_t before = dispatcher->getListenerCount();
    node.reset();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(dispatcher->getListenerCount(), before - 1);
}

TEST_F(EventDispatcherTest, HidingATouchedNodeInItsEndedCallbackIsSafe)
{
    Node* popup = child(scene, "popup", 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [popup](Touch*, Event*) { popup->removeFromParent(); };
    dispatcher->addEventListenerWithSceneGraphPriority(l, popup);
    listenedChild(scene, "below", 0, true, true);
    engine::AutoreleasePool::getInstance().clear();

    tap();
    EXPECT_EQ(scene->getChildByName("popup"), nullptr);
    EXPECT_TRUE(calls.empty());
    tap();
    EXPECT_THAT(calls, ElementsAre("below.began", "below.ended"));
}

TEST_F(EventDispatcherTest, ListenersChangedDuringADispatchTakeEffectAfterIt)
{
    auto* later = listener("later", false, false);
    auto* victim = listener("victim", true, false);
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("first.began");
        dispatcher->removeEventListener(victim);
        dispatcher->addEventListenerWithFixedPriority(later, 5);
        return false;
    };
    dispatcher->addEventListenerWithFixedPriority(first, -2);
    dispatcher->addEventListenerWithFixedPriority(victim, -1);

    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    EXPECT_THAT(calls, ElementsAre("first.began"));
    dispatcher->handleTouchesEnd({1}, {{0, 0}});
    calls.clear();
    dispatcher->handleTouchesBegin({2}, {{0, 0}});
    EXPECT_THAT(calls, ElementsAre("first.began", "later.began"));
    EXPECT_FALSE(victim->isRegistered());
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfMidTouchGetsNothingMore)
{
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("began");
        return true;
    };
    l->onTouchMoved = [&](Touch*, Event*) {
        calls.push_back("moved");
        dispatcher->removeEventListener(l);
    };
    l->onTouchEnded = [&](Touch*, Event*) { calls.push_back("ended"); };
    dispatcher->addEventListenerWithSceneGraphPriority(l, scene);
    engine::AutoreleasePool::getInstance().clear();

    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    dispatcher->handleTouchesMove({1}, {{1, 0}});
    dispatcher->handleTouchesMove({1}, {{2, 0}});
    dispatcher->handleTouchesEnd({1}, {{2, 0}});
    EXPECT_THAT(calls, ElementsAre("began", "moved"));
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, DisabledDispatcherBlocksTouchesAndForgetsThoseThatEnd)
{
    listenedChild(scene, "n", 0, true, false);
    dispatcher->handleTouchesBegin({1}, {{0, 0}});
    dispatcher->setEnabled(false);
    dispatcher->handleTouchesEnd({1}, {{0, 0}});
    tap(2);
    dispatcher->setEnabled(true);
    EXPECT_THAT(calls, ElementsAre("n.began"));
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
    tap(3);
    EXPECT_THAT(calls, ElementsAre("n.began", "n.began", "n.ended"));
}

TEST_F(EventDispatcherTest, DisabledListenerIsSkipped)
{
    Node* node = child(scene, "n");
    auto* l = listener("n", true, true);
    dispatcher->addEventListenerWithSceneGraphPriority(l, node);
    l->setEnabled(false);
    tap();
    EXPECT_TRUE(calls.empty());
    l->setEnabled(true);
    tap();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventDispatcherTest, RefusedRegistrationsAreLogged)
{
    engine::LogCapture logs;
    auto* noBegan = EventListenerTouchOneByOne::create();
    dispatcher->addEventListenerWithSceneGraphPriority(noBegan, scene);
    auto* good = listener("good", true, false);
    dispatcher->addEventListenerWithFixedPriority(good, 0);
    dispatcher->addEventListenerWithSceneGraphPriority(good, nullptr);
    dispatcher->addEventListenerWithSceneGraphPriority(nullptr, scene);
    dispatcher->addEventListenerWithSceneGraphPriority(good, scene);
    dispatcher->addEventListenerWithFixedPriority(good, -5);
    EXPECT_EQ(logs.lines().size(), 5u);
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
    EXPECT_EQ(good->getAssociatedNode(), scene);
    EXPECT_EQ(engine::EventListenerCustom::create("x", nullptr), nullptr);
}

TEST_F(EventDispatcherTest, RemovingListenersOfATargetCanReachItsChildren)
{
    Node* parent = listenedChild(scene, "parent");
    listenedChild(parent, "kid");
    dispatcher->removeEventListenersForTarget(parent);
    tap();
    EXPECT_THAT(calls, ElementsAre("kid.began"));
    calls.clear();
    listenedChild(parent, "kid2");
    dispatcher->removeEventListenersForTarget(parent, true);
    tap();
    EXPECT_TRUE(calls.empty());
}

class CustomEventTest : public scenetest::EngineFixture {
protected:
    engine::EventDispatcher* dispatcher = engine::EventDispatcher::getMain();
};

TEST_F(CustomEventTest, ListenersOfTheNameGetTheUserData)
{
    std::vector<int> codes;
    std::vector<std::string> names;
    dispatcher->addCustomEventListener("NENDVIEW_DELEGATE_NOTIFICATION", [&](engine::EventCustom* e) {
        codes.push_back(*static_cast<int*>(e->getUserData()));
        names.push_back(e->getEventName());
    });
    dispatcher->addCustomEventListener("other", [&](engine::EventCustom*) { codes.push_back(-1); });
    int code = 3;
    dispatcher->dispatchCustomEvent("NENDVIEW_DELEGATE_NOTIFICATION", &code);
    EXPECT_THAT(codes, ElementsAre(3));
    EXPECT_THAT(names, ElementsAre("NENDVIEW_DELEGATE_NOTIFICATION"));
    EXPECT_TRUE(dispatcher->hasEventListener("other"));
    dispatcher->dispatchCustomEvent("nobody");
}

TEST_F(CustomEventTest, RemovingTheNamesListenersInsideTheirDispatchIsSafe)
{
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        dispatcher->addCustomEventListener("ev", [&](engine::EventCustom*) {
            ++calls;
            dispatcher->removeCustomEventListeners("ev");
        });
    engine::AutoreleasePool::getInstance().clear();
    dispatcher->dispatchCustomEvent("ev");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dispatcher->hasEventListener("ev"));
    dispatcher->dispatchCustomEvent("ev");
    EXPECT_EQ(calls, 1);
}

TEST_F(CustomEventTest, PriorityOrderAndStopPropagation)
{
    std::vector<std::string> calls;
    auto add = [&](const std::string& name, int priority, bool stop) {
        auto* l = engine::EventListenerCustom::create("ev", [&calls, name, stop](engine::EventCustom* e) {
            calls.push_back(name);
            if (stop)
                e->stopPropagation();
        });
        dispatcher->addEventListenerWithFixedPriority(l, priority);
    };
    add("late", 3, false);
    add("early", -3, false);
    add("stopper", 2, true);
    dispatcher->dispatchCustomEvent("ev");
    EXPECT_THAT(calls, ElementsAre("early", "stopper"));
}

TEST_F(CustomEventTest, CustomEventsStillGoOutWhileTouchesAreDisabled)
{
    int calls = 0;
    dispatcher->addCustomEventListener("ev", [&calls](engine::EventCustom*) { ++calls; });
    dispatcher->setEnabled(false);
    dispatcher->dispatchCustomEvent("ev");
    EXPECT_EQ(calls, 1);
}

} // namespace
