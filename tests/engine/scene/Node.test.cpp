/*
 * Checks the node tree: stage steps, timers and actions, child order and lookup, ownership,
 * coordinate spaces, cascading colour and opacity, and drawing order. Recording nodes write their
 * steps into a list shared by the whole tree, so its order can be compared directly. Scenes become
 * active through the director, and time advances only when a test calls frames. Nodes made by
 * create are autoreleased, so a test that removes a node or steps frames while it is off stage
 * keeps it in a RefPtr.
 */
#include "engine/scene/Node.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include "engine/scene/EngineFixture.h"
#include "engine/scene/Recording.h"
#include "engine/scene/RecordingRenderer.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Color3B;
using engine::Color4B;
using engine::Director;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using scenetest::Recording;
using testing::ElementsAre;

namespace {

using RecNode = Recording<Node>;
using RecScene = Recording<Scene>;

class NodeTest : public scenetest::EngineFixture {
protected:
    // A scene run by the director and fully on stage.
    Scene* runScene()
    {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // One frame takes the scene through both enter and enterDone. Tests that count frames
        // start counting after it.
        frames(1);
        return scene;
    }

    // Lists names in the order getChildren returns, so the order tests see the sorting as callers
    // see it.
    std::vector<std::string> names(const Node* parent)
    {
        std::vector<std::string> result;
        for (const Node* child : parent->getChildren())
            result.push_back(child->getName());
        return result;
    }
};

// Entering runs from the leaves up and leaving from the root down. Each phase passes through the
// whole tree before the next one starts, so no node is cleaned up while another still has to exit,
// and none is destroyed before the last cleanup.
TEST_F(NodeTest, StepsOfATreeRunInOrderWhenItsSceneComesAndGoes)
{
    auto steps = scenetest::makeSteps();
    RecScene* scene = RecScene::create("S", steps);
    RecNode* a = RecNode::create("A", steps);
    a->addChild(RecNode::create("B", steps));
    scene->addChild(a);

    Director::getInstance()->runWithScene(scene);
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("B.enter", "A.enter", "S.enter", "B.enterDone", "A.enterDone", "S.enterDone"));
    EXPECT_TRUE(a->isRunning());

    steps->clear();
    Director::getInstance()->replaceScene(Scene::create());
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("S.exitStart", "A.exitStart", "B.exitStart", "S.exit", "A.exit", "B.exit",
                                    "S.cleanup", "A.cleanup", "B.cleanup", "S.destroyed", "A.destroyed",
                                    "B.destroyed"));
}

// The two flags say how far the parent has come when the child is added, and expected lists the
// steps that must run inside addChild. The name becomes part of the test's name, for which
// GoogleTest accepts only unique alphanumeric strings.
struct AddCase {
    const char* name;
    bool parentEntered;
    bool parentFinished;
    std::vector<std::string> expected;
};

class NodeAddToRunningTest : public NodeTest, public testing::WithParamInterface<AddCase> {};

TEST_P(NodeAddToRunningTest, ChildCatchesUpWithItsParent)
{
    const AddCase& c = GetParam();
    auto steps = scenetest::makeSteps();
    // The parent is taken through its steps by hand, without a director, which lets a test stop
    // between enter and enterDone.
    RefPtr<Node> parent(Node::create());
    if (c.parentEntered)
        parent->onEnter();
    if (c.parentFinished)
        parent->onEnterTransitionDidFinish();

    RecNode* child = RecNode::create("C", steps);
    parent->addChild(child);
    EXPECT_EQ(*steps, c.expected);
    EXPECT_EQ(child->isRunning(), c.parentEntered);

    // A child that joined a parent still entering gets its enterDone together with the parent, not
    // at the time it was added.
    if (c.parentEntered && !c.parentFinished) {
        parent->onEnterTransitionDidFinish();
        EXPECT_EQ(steps->back(), "C.enterDone");
    }
    // A parent that entered has to exit again before it is released, so the pair of steps is
    // closed here by hand.
    if (c.parentEntered)
        parent->onExit();
    parent->cleanup();
}

// An off-stage parent passes nothing on, one that is entering passes only enter, and one on stage
// passes both steps at once.
INSTANTIATE_TEST_SUITE_P(States, NodeAddToRunningTest,
                         testing::Values(AddCase{"OffStage", false, false, {}},
                                         AddCase{"Entering", true, false, {"C.enter"}},
                                         AddCase{"OnStage", true, true, {"C.enter", "C.enterDone"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The child arrives from within the scene's own enter, so it enters straight after the scene. It
// must not finish early: its enterDone comes with the scene's, in the usual order of child before
// parent.
TEST_F(NodeTest, ChildAddedDuringItsParentsEnterFinishesWithTheParent)
{
    auto steps = scenetest::makeSteps();
    RecScene* scene = RecScene::create("S", steps);
    scene->afterEnter = [steps](Recording<Scene>* self) { self->addChild(RecNode::create("T", steps)); };
    Director::getInstance()->runWithScene(scene);
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("S.enter", "T.enter", "T.enterDone", "S.enterDone"));
}

// A adds X to the scene while the scene is still walking its children to enter them. Both addChild
// and that walk could reach X, yet it must enter once. B, which comes later in the changed list,
// must not be skipped or entered twice.
TEST_F(NodeTest, SiblingAddedFromAChildsEnterEntersOnce)
{
    auto steps = scenetest::makeSteps();
    Scene* scene = Scene::create();
    RecNode* a = RecNode::create("A", steps);
    a->afterEnter = [steps](RecNode* self) { self->getParent()->addChild(RecNode::create("X", steps)); };
    scene->addChild(a);
    scene->addChild(RecNode::create("B", steps));
    Director::getInstance()->runWithScene(scene);
    frames(1);
    EXPECT_EQ(std::count(steps->begin(), steps->end(), "X.enter"), 1);
    EXPECT_EQ(std::count(steps->begin(), steps->end(), "X.enterDone"), 1);
    EXPECT_EQ(std::count(steps->begin(), steps->end(), "B.enter"), 1);
}

// The hook on A removes B in the middle of removeAllChildren, so B can be reached by two removals.
// It must exit and be destroyed once, and the outer removal has to cope with the list changing
// under it.
TEST_F(NodeTest, SiblingRemovedFromAChildsExitLeavesOnce)
{
    auto steps = scenetest::makeSteps();
    Scene* scene = runScene();
    RecNode* a = RecNode::create("A", steps);
    RecNode* b = RecNode::create("B", steps);
    a->beforeExit = [b](RecNode*) { b->removeFromParent(); };
    scene->addChild(a);
    scene->addChild(b);
    // Drops the pool's references, so the scene is the sole owner of A and B and their destruction
    // is recorded during the removal.
    engine::AutoreleasePool::getInstance().clear();
    steps->clear();

    scene->removeAllChildren();
    EXPECT_EQ(std::count(steps->begin(), steps->end(), "B.exit"), 1);
    EXPECT_EQ(std::count(steps->begin(), steps->end(), "B.destroyed"), 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

struct RemoveCase {
    const char* name;
    bool cleanup;
};

class NodeRemoveTest : public NodeTest, public testing::WithParamInterface<RemoveCase> {};

// Removal with cleanup discards timers and actions for good, while removal without it freezes them
// until the node is back on stage. The RefPtr keeps the node alive between the two additions.
TEST_P(NodeRemoveTest, RemovalStopsOrFreezesTimersAndActions)
{
    Scene* scene = runScene();
    RefPtr<Node> node(Node::create());
    scene->addChild(node.get());
    int ticks = 0;
    int calls = 0;
    node->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                            engine::CallFunc::create([&calls] { ++calls; })));
    // Two frames come to about 0.033 s, so the 0.1 s delay is still running when the node is
    // removed.
    frames(2);
    ASSERT_EQ(ticks, 2);

    node->removeFromParentAndCleanup(GetParam().cleanup);
    frames(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->isScheduled("tick"), !GetParam().cleanup);
    EXPECT_EQ(node->getNumberOfRunningActions(), GetParam().cleanup ? 0u : 1u);

    scene->addChild(node.get());
    frames(10);
    // After cleanup the count stays at 2. Without it the timer goes on for 10 frames to 12, and
    // the delay's remaining 0.067 s passes within them, so the call is made.
    EXPECT_EQ(ticks, GetParam().cleanup ? 2 : 12);
    EXPECT_EQ(calls, GetParam().cleanup ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cleanup, NodeRemoveTest,
                         testing::Values(RemoveCase{"WithCleanup", true}, RemoveCase{"WithoutCleanup", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, PauseFreezesTimersAndActionsUntilResume)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    int calls = 0;
    node->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f),
                                            engine::CallFunc::create([&calls] { ++calls; })));

    node->pause();
    frames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(calls, 0);

    node->resume();
    frames(10);
    // The ten paused frames are not made up for: the count equals the frames since resume. The
    // delay of 0.05 s, about three frames, also starts to run only then.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(calls, 1);
}

// Scheduling is accepted off stage, but time does not count for the node until it enters.
TEST_F(NodeTest, TimersOfANodeOffStageWaitForItsEntry)
{
    RefPtr<Node> node(Node::create());
    int ticks = 0;
    int once = 0;
    node->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    node->scheduleOnce([&once](float) { ++once; }, 0.0f, "once");
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(once, 0);

    // runScene steps its own frame before the node is added, so the timer sees exactly the three
    // frames that follow.
    runScene()->addChild(node.get());
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 1);
}

// A key stands for one timer per node. Scheduling it again swaps the callback instead of adding a
// second timer, so the first callback is not called at all.
TEST_F(NodeTest, SchedulingAKeyAgainUpdatesIt)
{
    Scene* scene = runScene();
    int first = 0;
    int second = 0;
    scene->schedule([&first](float) { ++first; }, 1.0f, "tick");
    scene->schedule([&second](float) { ++second; }, 1.0f, "tick");
    // 61 frames come to slightly more than one second, so rounding in the summed steps cannot hold
    // back the one expected call, and the next is almost a second away.
    frames(61);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    scene->unschedule("tick");
    EXPECT_FALSE(scene->isScheduled("tick"));
}

TEST_F(NodeTest, UpdateRunsEveryFrameWhileScheduled)
{
    struct Counter : Node {
        int frames = 0;
        void update(float) override { ++frames; }
    };
    Scene* scene = runScene();
    // Built with new, so it has to be autoreleased by hand; from then on the scene's reference
    // keeps it alive.
    auto* counter = new Counter;
    counter->autorelease();
    scene->addChild(counter);
    counter->scheduleUpdate();
    frames(4);
    counter->unscheduleUpdate();
    frames(4);
    EXPECT_EQ(counter->frames, 4);
}

// Pairs of name and z in the order they are added, and the names in the order the parent must then
// list them.
struct OrderCase {
    const char* name;
    std::vector<std::pair<std::string, int>> adds;
    std::vector<std::string> expected;
};

class NodeOrderTest : public NodeTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(NodeOrderTest, ChildrenSortByZThenArrival)
{
    RefPtr<Node> parent(Node::create());
    for (const auto& [name, z] : GetParam().adds) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    EXPECT_EQ(names(parent.get()), GetParam().expected);
}

// In "Mixed" d comes first with -1, then b and e with 0, then a and c with 1. Nodes of equal z
// keep the order in which they arrived.
INSTANTIATE_TEST_SUITE_P(
    Orders, NodeOrderTest,
    testing::Values(OrderCase{"EqualKeepArrival", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
                    OrderCase{"Mixed", {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}}, {"d", "b", "e", "a", "c"}},
                    OrderCase{"Descending", {{"a", 3}, {"b", 2}, {"c", 1}}, {"c", "b", "a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, ReorderingMovesAChildBehindItsNewEquals)
{
    RefPtr<Node> parent(Node::create());
    for (const char* name : {"a", "b", "c"}) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, 0);
    }
    // The z value does not change here, and still the call counts as a new arrival: a moves behind
    // b and c, which share its 0.
    parent->getChildByName("a")->setLocalZOrder(0);
    EXPECT_THAT(names(parent.get()), ElementsAre("b", "c", "a"));
    parent->reorderChild(parent->getChildByName("c"), -5);
    EXPECT_THAT(names(parent.get()), ElementsAre("c", "b", "a"));
    EXPECT_EQ(parent->getChildByName("c")->getLocalZOrder(), -5);
}

// The last argument of addChild is a tag when it is a number and a name when it is a string. Paths
// start below the node asked and match one child name per segment, so an unknown or empty segment
// gives null. No frame runs here, so the raw pointers stay valid through the pool.
TEST_F(NodeTest, LookupByTagNameAndPath)
{
    Scene* scene = Scene::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(a, 0, "a");
    a->addChild(b, 0, 7);
    b->setName("b");
    b->addChild(c, 0, "c");

    EXPECT_EQ(a->getChildByTag(7), b);
    EXPECT_EQ(a->getChildByTag(8), nullptr);
    EXPECT_EQ(scene->getChildByName("a"), a);
    EXPECT_EQ(scene->findByPath("a/b/c"), c);
    EXPECT_EQ(scene->findByPath("a/x/c"), nullptr);
    EXPECT_EQ(scene->findByPath("a//c"), nullptr);
    EXPECT_EQ(scene->findByPath(""), nullptr);
    EXPECT_EQ(c->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
    EXPECT_EQ(scene->getChildByName<Node*>("a"), a);
}

// Four additions are refused in turn: null, a child that already has a parent, an ancestor under
// its own descendant, and a node under itself. Accepting either of the last two would close a
// cycle in the tree. Each refusal writes one log line and changes no links.
TEST_F(NodeTest, RefusedAdditionsLeaveTheTreeAsItWas)
{
    engine::LogCapture logs;
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);

    parent->addChild(nullptr);
    RefPtr<Node> other(Node::create());
    other->addChild(child);
    grandchild->addChild(parent.get());
    child->addChild(child);

    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(grandchild->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(logs.lines().size(), 4u);
}

TEST_F(NodeTest, RemovalReleasesAndDetaches)
{
    auto steps = scenetest::makeSteps();
    RefPtr<Node> parent(Node::create());
    RecNode* child = RecNode::create("C", steps);
    parent->addChild(child, 0, 3);
    // With the pool's reference gone, the parent's is the one left, so the removal below destroys
    // the child on the spot.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(child->getReferenceCount(), 1u);

    parent->removeChildByTag(3);
    EXPECT_THAT(*steps, ElementsAre("C.cleanup", "C.destroyed"));
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // Capturing begins after the successful removal. A removal that finds no match is harmless but
    // logged, one line for the tag and one for the name.
    engine::LogCapture logs;
    parent->removeChildByTag(3);
    parent->removeChildByName("none");
    EXPECT_EQ(logs.lines().size(), 2u);
}

TEST_F(NodeTest, UserObjectIsRetainedUntilReplaced)
{
    RefPtr<Node> node(Node::create());
    RefPtr<Node> object(Node::create());
    // Without this the pool would still hold references and the counts below would be higher. What
    // remains is the RefPtr's own reference, plus the node's while the object is set.
    engine::AutoreleasePool::getInstance().clear();
    node->setUserObject(object.get());
    EXPECT_EQ(object->getReferenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
}

// local and world name the same point in the node's space and in world space, so each row checks
// both directions of the conversion.
struct SpaceCase {
    const char* name;
    Vec2 parentPosition;
    float parentScale;
    Vec2 position;
    Vec2 anchor;
    Size size;
    bool ignoreAnchor;
    float scaleX;
    float scaleY;
    float rotation;
    Vec2 local;
    Vec2 world;
};

class NodeSpaceTest : public NodeTest, public testing::WithParamInterface<SpaceCase> {};

TEST_P(NodeSpaceTest, ConvertsBetweenNodeAndWorld)
{
    const SpaceCase& c = GetParam();
    RefPtr<Node> parent(Node::create());
    parent->setPosition(c.parentPosition);
    parent->setScale(c.parentScale);
    Node* node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);

    const Vec2 world = node->convertToWorldSpace(c.local);
    // Rotation goes through trigonometric functions in floating point, so the results are compared
    // with a tolerance.
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
    const Vec2 back = node->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

// A point maps to position + scale * (local - anchor * size), then through the parent.
// "ScaleAboutAnchor" gives 100 + 2 * (0 - 50) = 0 and 100 + 2 * (0 - 25) = 50, and "MirroredX"
// gives 200 - (0 - 50) = 250. Positive rotation is clockwise, which takes (10, 0) to (0, -10).
// "ScaledParent" gives 100 + 0.5 * 20 = 110. With the anchor ignored, the position is where the
// node's lower left corner goes.
INSTANTIATE_TEST_SUITE_P(
    Spaces, NodeSpaceTest,
    testing::Values(
        SpaceCase{"Plain", {5, 5}, 1, {10, 20}, {0, 0}, {100, 50}, false, 1, 1, 0, {0, 0}, {15, 25}},
        SpaceCase{"AnchorMiddle", {0, 0}, 1, {100, 100}, {0.5f, 0.5f}, {100, 50}, false, 1, 1, 0, {0, 0}, {50, 75}},
        SpaceCase{"AnchorPointItself", {0, 0}, 1, {100, 100}, {0.5f, 0.5f}, {100, 50}, false, 1, 1, 0, {50, 25},
                  {100, 100}},
        SpaceCase{"IgnoredAnchor", {0, 0}, 1, {100, 100}, {0.5f, 0.5f}, {100, 50}, true, 1, 1, 0, {0, 0}, {100, 100}},
        SpaceCase{"TopLeftAnchor", {0, 0}, 1, {0, 1136}, {0, 1}, {640, 1136}, false, 1, 1, 0, {0, 1136}, {0, 1136}},
        SpaceCase{"ScaleAboutAnchor", {0, 0}, 1, {100, 100}, {0.5f, 0.5f}, {100, 50}, false, 2, 2, 0, {0, 0}, {0, 50}},
        SpaceCase{"MirroredX", {0, 0}, 1, {200, 100}, {0.5f, 0.5f}, {100, 50}, false, -1, 1, 0, {0, 0}, {250, 75}},
        SpaceCase{"ClockwiseQuarter", {0, 0}, 1, {0, 0}, {0, 0}, {100, 100}, false, 1, 1, 90, {10, 0}, {0, -10}},
        SpaceCase{"QuarterAboutCentre", {0, 0}, 1, {50, 50}, {0.5f, 0.5f}, {100, 100}, false, 1, 1, 90, {100, 50},
                  {50, 0}},
        SpaceCase{"ScaledParent", {100, 0}, 0.5f, {20, 40}, {0, 0}, {10, 10}, false, 1, 1, 0, {0, 0}, {110, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
    const char* name;
    float scale;
    float rotation;
    Rect expected;
};

class NodeBoxTest : public NodeTest, public testing::WithParamInterface<BoxCase> {};

// The box is axis-aligned and takes in the node's own anchor, scale and rotation.
TEST_P(NodeBoxTest, BoundingBoxIsInTheParentsSpace)
{
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(100, 100);
    node->setScale(GetParam().scale);
    node->setRotation(GetParam().rotation);
    const Rect box = node->getBoundingBox();
    const Rect& e = GetParam().expected;
    EXPECT_NEAR(box.origin.x, e.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, e.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, e.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, e.size.height, 1e-3);
}

// The anchor in the middle keeps the centre at (100, 100) in each case. Unscaled, the origin is
// (100 - 50, 100 - 25). A quarter turn swaps the sides to 50 x 100, which moves the origin to (75,
// 50).
INSTANTIATE_TEST_SUITE_P(Boxes, NodeBoxTest,
                         testing::Values(BoxCase{"Plain", 1, 0, Rect(50, 75, 100, 50)},
                                         BoxCase{"Scaled", 2, 0, Rect(0, 50, 200, 100)},
                                         BoxCase{"Rotated", 1, 90, Rect(75, 50, 50, 100)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flag switches colour and opacity cascading together. The expected values are the displayed
// ones, as opposed to those set on the child.
struct CascadeCase {
    const char* name;
    bool cascade;
    std::uint8_t parentOpacity;
    std::uint8_t childOpacity;
    Color3B parentColor;
    Color3B childColor;
    std::uint8_t expectedOpacity;
    Color3B expectedColor;
};

class NodeCascadeTest : public NodeTest, public testing::WithParamInterface<CascadeCase> {};

TEST_P(NodeCascadeTest, DisplayedValuesFollowTheParentOnlyWhenItCascades)
{
    const CascadeCase& c = GetParam();
    RefPtr<Node> parent(Node::create());
    parent->setCascadeOpacityEnabled(c.cascade);
    parent->setCascadeColorEnabled(c.cascade);
    Node* child = Node::create();
    child->setOpacity(c.childOpacity);
    child->setColor(c.childColor);
    parent->addChild(child);

    // Before and after the child arrives must come to the same.
    parent->setOpacity(c.parentOpacity);
    parent->setColor(c.parentColor);
    EXPECT_EQ(child->getDisplayedOpacity(), c.expectedOpacity);
    EXPECT_EQ(child->getDisplayedColor(), c.expectedColor);

    // This child arrives after the parent's values were set, so addChild itself has to work out
    // the displayed values.
    Node* late = Node::create();
    late->setOpacity(c.childOpacity);
    late->setColor(c.childColor);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), c.expectedOpacity);
    EXPECT_EQ(late->getDisplayedColor(), c.expectedColor);
    // Cascading changes what is displayed and leaves the child's own setting alone, so it can be
    // undone later.
    EXPECT_EQ(child->getOpacity(), c.childOpacity);
}

// Values multiply out of 255 and lose their fraction: 128 * 128 / 255 = 64.25 becomes 64. With
// cascading off the parent's values have no effect on the child.
INSTANTIATE_TEST_SUITE_P(
    Cascades, NodeCascadeTest,
    testing::Values(CascadeCase{"Off", false, 128, 255, {255, 0, 128}, {255, 255, 255}, 255, {255, 255, 255}},
                    CascadeCase{"On", true, 128, 255, {255, 0, 128}, {255, 255, 255}, 128, {255, 0, 128}},
                    CascadeCase{"OnMultiplies", true, 128, 128, {255, 0, 128}, {128, 128, 128}, 64, {128, 0, 64}},
                    CascadeCase{"OnTransparentParent", true, 0, 255, {0, 0, 0}, {255, 255, 255}, 0, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A node passes its displayed opacity on only if its own flag is set, so middle shows 100 while
// leaf stays at 255. Switching a flag on either level updates the nodes below at once, without
// setting an opacity again.
TEST_F(NodeTest, CascadeReachesGrandchildrenOnlyThroughCascadingNodes)
{
    RefPtr<Node> root(Node::create());
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(100);
    EXPECT_EQ(middle->getDisplayedOpacity(), 100);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);

    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);

    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(middle->getDisplayedOpacity(), 255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, VisitDrawsInZOrderAroundTheParentAndSkipsHiddenSubtrees)
{
    scenetest::RecordingRenderer renderer;
    RefPtr<engine::LayerColor> root(engine::LayerColor::create(Color4B(1, 0, 0, 255), 10, 10));
    // The id goes into the red channel, which lets the draws be told apart later by their first
    // vertex.
    auto add = [&root](std::uint8_t id, int z) {
        engine::LayerColor* layer = engine::LayerColor::create(Color4B(id, 0, 0, 255), 10, 10);
        root->addChild(layer, z);
        return layer;
    };
    add(4, 1);
    add(3, 0);
    add(2, -1);
    engine::LayerColor* hidden = add(9, 2);
    hidden->addChild(engine::LayerColor::create(Color4B(10, 0, 0, 255), 10, 10));
    hidden->setVisible(false);

    root->visit(&renderer, engine::AffineTransform::IDENTITY);
    std::vector<int> order;
    for (const auto& draw : renderer.draws)
        order.push_back(draw.vertices[0].color.r);
    // The root itself is 1. Children with a negative z come before it and the others after it,
    // although they were added in the reverse order. Neither 9 nor its child 10 appears, because
    // hiding a node hides what is below it.
    EXPECT_THAT(order, ElementsAre(2, 1, 3, 4));
}

TEST_F(NodeTest, ClippingToBoundsClipsTheNodeAndItsChildren)
{
    scenetest::RecordingRenderer renderer;
    RefPtr<Node> root(Node::create());
    root->setPosition(10, 20);
    Node* clipped = Node::create();
    clipped->setContentSize(Size(100, 50));
    clipped->setPosition(5, 5);
    clipped->setClippingToBounds(true);
    root->addChild(clipped);
    clipped->addChild(engine::LayerColor::create(Color4B::WHITE, 300, 300));
    root->addChild(engine::LayerColor::create(Color4B::BLACK, 300, 300));

    root->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.draws.size(), 2u);
    ASSERT_EQ(renderer.draws[0].clips.size(), 1u);
    // The clip is in world space: the parent's (10, 20) plus the node's (5, 5), with the node's
    // size and not the 300 x 300 of its child.
    EXPECT_EQ(renderer.draws[0].clips[0], Rect(15, 25, 100, 50));
    // The sibling drawn next must be free of the clip, so it has to be popped right after the
    // clipped subtree.
    EXPECT_TRUE(renderer.draws[1].clips.empty());
    EXPECT_TRUE(renderer.clips.empty());
}

TEST_F(NodeTest, DescribeNamesKindNameTagAndPosition)
{
    RefPtr<Node> node(Node::create());
    node->setName("card");
    node->setTag(4);
    node->setPosition(1.5f, -2);
    // Coordinates are written without trailing zeros, so -2 does not appear as -2.0.
    EXPECT_EQ(node->describe(), "Node name=card tag=4 pos=(1.5,-2)");
    // A derived type reports its own kind even when it is called through a Node pointer.
    EXPECT_THAT(RefPtr<Node>(engine::LayerColor::create())->describe(), testing::StartsWith("LayerColor name="));
}

} // namespace
