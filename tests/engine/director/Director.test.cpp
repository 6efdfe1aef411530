/*
 * Drives the Director frame by frame and checks what a frame does and in which order. Scene
 * requests are stored when made; a frame runs the timers, applies the pending request, draws, and
 * drains the autorelease pool. Scenes that record their steps show the order of enter, exit and
 * cleanup, and a recording renderer shows what was drawn. Further tests cover pausing, stopping,
 * the window size and reset.
 */
#include "engine/director/Director.h"

#include "engine/app/GLView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include "engine/scene/EngineFixture.h"
#include "engine/scene/Recording.h"
#include "engine/scene/RecordingRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Director;
using engine::RefPtr;
using engine::Scene;
using engine::Size;
using scenetest::Recording;
using testing::ElementsAre;

namespace {

using RecScene = Recording<Scene>;

class DirectorTest : public scenetest::EngineFixture {
protected:
    Director* director = Director::getInstance();
};

TEST_F(DirectorTest, FirstSceneIsTakenAtTheNextFrame)
{
    auto steps = scenetest::makeSteps();
    RecScene* scene = RecScene::create("A", steps);
    director->runWithScene(scene);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_TRUE(steps->empty());

    frames(1);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_THAT(*steps, ElementsAre("A.enter", "A.enterDone"));
    EXPECT_EQ(director->getSceneCount(), 1u);

    engine::LogCapture logs;
    // With a scene already running, runWithScene is refused with a log line and the running scene
    // stays.
    director->runWithScene(Scene::create());
    frames(1);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(DirectorTest, ReplaceIsAppliedBetweenFramesAndTheLastRequestWins)
{
    auto steps = scenetest::makeSteps();
    director->runWithScene(RecScene::create("A", steps));
    frames(1);
    steps->clear();

    director->replaceScene(RecScene::create("B", steps));
    director->replaceScene(RecScene::create("C", steps));
    EXPECT_EQ(director->getRunningScene()->getName(), "A");
    frames(1);
    // B was overwritten by C before a frame came, so it is destroyed without ever entering. The
    // destructions come last, after C has fully entered.
    EXPECT_THAT(*steps, ElementsAre("A.exitStart", "A.exit", "A.cleanup", "C.enter", "C.enterDone", "A.destroyed",
                                    "B.destroyed"));
    EXPECT_EQ(director->getRunningScene()->getName(), "C");
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(DirectorTest, ReplaceFromATimerTakesEffectBeforeThatFrameIsDrawn)
{
    scenetest::RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Scene* first = Scene::create();
    first->addChild(engine::LayerColor::create(engine::Color4B(1, 0, 0, 255), 10, 10));
    director->runWithScene(first);
    frames(1);
    RefPtr<Scene> second(Scene::create());
    second->addChild(engine::LayerColor::create(engine::Color4B(2, 0, 0, 255), 10, 10));
    first->scheduleOnce([&](float) { director->replaceScene(second.get()); }, 0.0f, "swap");

    // This clears the counts too, so begun and ended below speak of one frame.
    renderer.clear();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), second.get());
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].vertices[0].color.r, 2);
    EXPECT_EQ(renderer.begun, 1);
    EXPECT_EQ(renderer.ended, 1);
}

TEST_F(DirectorTest, PushedSceneWaitsBelowWithoutCleanupAndComesBackOnPop)
{
    auto steps = scenetest::makeSteps();
    RecScene* below = RecScene::create("A", steps);
    director->runWithScene(below);
    frames(1);
    int ticks = 0;
    below->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    steps->clear();

    director->pushScene(RecScene::create("B", steps));
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("A.exitStart", "A.exit", "B.enter", "B.enterDone"));
    EXPECT_EQ(director->getSceneCount(), 2u);
    // Read after the push has been applied: timers run before the scene change, so A may still
    // tick in that frame.
    const int ticksBefore = ticks;
    frames(5);
    EXPECT_EQ(ticks, ticksBefore);
    // Leaving the screen pauses the timer but keeps it scheduled, as no cleanup has run.
    EXPECT_TRUE(below->isScheduled("tick"));

    steps->clear();
    director->popScene();
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("B.exitStart", "B.exit", "B.cleanup", "A.enter", "A.enterDone", "B.destroyed"));
    EXPECT_EQ(director->getRunningScene(), below);
    frames(2);
    // Three frames have passed since the pop, but the first ran its timers before A came back,
    // hence two ticks.
    EXPECT_EQ(ticks, ticksBefore + 2);

    engine::LogCapture logs;
    // A is the last scene left, so this pop is refused and logged.
    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), below);
    EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(DirectorTest, PauseFreezesTimersButKeepsDrawing)
{
    scenetest::RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    frames(1);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    int queued = 0;
    // The main thread queue is served by the same scheduler as the timers, so a pause holds it
    // back as well.
    engine::Scheduler::getMain()->runOnMainThread([&queued] { ++queued; });

    director->pause();
    EXPECT_TRUE(director->isPaused());
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 0);
    // One frame before the pause and three during it.
    EXPECT_EQ(renderer.begun, 4);

    director->resume();
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(queued, 1);
}

TEST_F(DirectorTest, StoppedLoopRunsNoFrameAtAll)
{
    scenetest::RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    frames(1);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    auto steps = scenetest::makeSteps();
    director->replaceScene(RecScene::create("B", steps));
    const auto framesBefore = director->getTotalFrames();

    director->stopAnimation();
    frames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(renderer.begun, 1);
    EXPECT_EQ(director->getTotalFrames(), framesBefore);
    EXPECT_TRUE(steps->empty());
    // The pool still holds objects created since the last frame, because draining is part of a
    // frame.
    EXPECT_GT(engine::AutoreleasePool::getInstance().size(), 0u);

    director->startAnimation();
    frames(1);
    // The old scene's timer ticks once more, since timers run before the pending replacement is
    // applied.
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(*steps, ElementsAre("B.enter", "B.enterDone"));
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(DirectorTest, FrameDrainsTheAutoreleasePool)
{
    auto steps = scenetest::makeSteps();
    // Nobody retains this scene, so the pool holds its last reference.
    RecScene::create("loose", steps);
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("loose.destroyed"));
}

// design tells whether the view gets a design size of 640 by 1136; without one the window is the
// frame size itself.
struct WindowCase {
    const char* name;
    Size frame;
    bool design;
    Size expected;
};

class DirectorWindowTest : public DirectorTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(DirectorWindowTest, WindowSizeComesFromTheViewsDesignResolution)
{
    const WindowCase& c = GetParam();
    RefPtr<engine::GLView> view(engine::GLView::create("My Game"));
    view->setFrameSize(c.frame.width, c.frame.height);
    if (c.design)
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view.get());
    const Size win = director->getWinSize();
    EXPECT_NEAR(win.width, c.expected.width, 0.01);
    EXPECT_NEAR(win.height, c.expected.height, 0.01);
    EXPECT_EQ(director->getVisibleSize(), win);
    // A new scene takes the window size as its content size, so it is created after the view is
    // set.
    EXPECT_NEAR(RefPtr<Scene>(Scene::create())->getContentSize().height, c.expected.height, 0.01);
}

// With the width fixed at 640 the height follows the frame's shape: 1334 times 640 / 750 is
// 1138.347, and 1024 times 640 / 768 is 853.333.
INSTANTIATE_TEST_SUITE_P(Windows, DirectorWindowTest,
                         testing::Values(WindowCase{"FrameBeforeDesign", {750, 1334}, false, {750, 1334}},
                                         WindowCase{"FixedWidthTall", {750, 1334}, true, {640, 1138.347f}},
                                         WindowCase{"FixedWidthWide", {768, 1024}, true, {640, 853.333f}},
                                         WindowCase{"FixedWidthExact", {320, 568}, true, {640, 1136}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, WithoutViewTheWindowIsTheDesignSize)
{
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getWinSize(), Size(640, 1136));
    director->setContentScaleFactor(640.0f / 750.0f);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 640.0f / 750.0f);
    director->setAnimationInterval(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    engine::LogCapture logs;
    // Zero and negative values are refused with a log line each, and the earlier scale stays in
    // force.
    director->setContentScaleFactor(0);
    director->setAnimationInterval(-1);
    EXPECT_EQ(logs.lines().size(), 2u);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 640.0f / 750.0f);
}

TEST_F(DirectorTest, ResetExitsEveryScene)
{
    auto steps = scenetest::makeSteps();
    director->runWithScene(RecScene::create("A", steps));
    frames(1);
    director->pushScene(RecScene::create("B", steps));
    frames(1);
    steps->clear();
    director->reset();
    // B is running and goes through the full exit. A had exited when B was pushed, so it gets just
    // the cleanup it was spared then.
    EXPECT_THAT(*steps, ElementsAre("B.exitStart", "B.exit", "B.cleanup", "A.cleanup", "A.destroyed", "B.destroyed"));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 0u);
}

} // namespace
