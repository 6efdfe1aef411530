/*
 * Checks how a clipping node limits what its children draw and how it carries its stencil on and
 * off the stage. The drawing tests visit a clipper with a recording renderer, which keeps with a
 * draw the clip rectangles in force at that moment. The stage tests run a scene through the
 * director and compare the steps that a recording stencil writes into a shared list.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include "engine/scene/EngineFixture.h"
#include "engine/scene/Recording.h"
#include "engine/scene/RecordingRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::ClippingNode;
using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using testing::ElementsAre;

namespace {

using ClippingNodeTest = scenetest::EngineFixture;

RefPtr<ClippingNode> clipperAt(float x, float y, Node* stencil)
{
    RefPtr<ClippingNode> clipper(ClippingNode::create(stencil));
    clipper->setPosition(x, y);
    // At 500 x 500 the child is larger than the stencils used here, so its own size cannot pass
    // for the clip.
    clipper->addChild(LayerColor::create(Color4B::WHITE, 500, 500));
    return clipper;
}

TEST_F(ClippingNodeTest, ChildrenAreClippedToTheStencilsWorldBox)
{
    scenetest::RecordingRenderer renderer;
    Node* stencil = Node::create();
    stencil->setContentSize(Size(100, 40));
    stencil->setPosition(10, 20);
    RefPtr<ClippingNode> clipper = clipperAt(100, 200, stencil);
    clipper->setScale(2);

    clipper->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.draws.size(), 1u);
    ASSERT_EQ(renderer.draws[0].clips.size(), 1u);
    // The clipper's scale acts on the stencil's offset and size alike: 100 + 2 * 10 = 120, 200 + 2
    // * 20 = 240, and 100 x 40 becomes 200 x 80.
    EXPECT_EQ(renderer.draws[0].clips[0], Rect(120, 240, 200, 80));
    EXPECT_EQ(clipper->getStencilWorldRect(), Rect(120, 240, 200, 80));
    // The clip pushed for the children has to be popped again by the end of the visit.
    EXPECT_TRUE(renderer.clips.empty());
    EXPECT_DOUBLE_EQ(clipper->getAlphaThreshold(), 1.0);
}

TEST_F(ClippingNodeTest, WithoutStencilOrInvertedTheChildrenDrawUnclipped)
{
    scenetest::RecordingRenderer renderer;
    RefPtr<ClippingNode> plain = clipperAt(0, 0, nullptr);
    plain->visit(&renderer, engine::AffineTransform::IDENTITY);
    EXPECT_EQ(renderer.pushes, 0);

    Node* stencil = Node::create();
    stencil->setContentSize(Size(10, 10));
    RefPtr<ClippingNode> inverted = clipperAt(0, 0, stencil);
    inverted->setInverted(true);
    // Capturing starts after the plain clipper's visit, so the one line counted below covers two
    // visits of the inverted clipper. The three draws are one from the plain clipper and two from
    // the inverted one.
    engine::LogCapture logs;
    inverted->visit(&renderer, engine::AffineTransform::IDENTITY);
    inverted->visit(&renderer, engine::AffineTransform::IDENTITY);
    EXPECT_EQ(renderer.pushes, 0);
    EXPECT_EQ(renderer.draws.size(), 3u);
    EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(ClippingNodeTest, StencilEntersAndLeavesWithTheClippingNode)
{
    auto steps = scenetest::makeSteps();
    auto* stencil = scenetest::Recording<Node>::create("stencil", steps);
    ClippingNode* clipper = ClippingNode::create(stencil);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(clipper);
    engine::Director::getInstance()->runWithScene(scene);
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("stencil.enter", "stencil.enterDone"));
    EXPECT_TRUE(stencil->isRunning());

    steps->clear();
    clipper->removeFromParent();
    // The stencil is destroyed within the removal itself, which needs the clipper to hold the last
    // reference to it by then.
    EXPECT_THAT(*steps, ElementsAre("stencil.exitStart", "stencil.exit", "stencil.cleanup", "stencil.destroyed"));
}

TEST_F(ClippingNodeTest, ReplacingTheStencilOnStageSwapsItsSteps)
{
    auto steps = scenetest::makeSteps();
    engine::Scene* scene = engine::Scene::create();
    ClippingNode* clipper = ClippingNode::create(scenetest::Recording<Node>::create("old", steps));
    scene->addChild(clipper);
    engine::Director::getInstance()->runWithScene(scene);
    frames(1);
    steps->clear();

    // The clipper is already on stage, so the new stencil has to catch up inside this call. The
    // old one goes through its whole exit and is destroyed before the new one enters.
    clipper->setStencil(scenetest::Recording<Node>::create("new", steps));
    EXPECT_THAT(*steps, ElementsAre("old.exitStart", "old.exit", "old.cleanup", "old.destroyed", "new.enter",
                                    "new.enterDone"));
}

} // namespace
