/*
 * Checks scene transitions in two ways: the steps the scenes go through, and the picture drawn on
 * the way. One set of tests runs against fades and slides and counts frames at 60 a second, taking
 * the first as time zero, so a transition of 0.2 s ends in its 13th frame. Until then the old
 * scene has begun to exit and the new one has entered; both complete at the end. A second fixture
 * marks scenes by their red channel and reads opacity and offsets off the recorded draws.
 */
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionSlideInL.h"
#include "engine/director/TransitionSlideInR.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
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

#include <cmath>
#include <functional>

using engine::Director;
using engine::RefPtr;
using engine::Scene;
using engine::TransitionScene;
using scenetest::Recording;
using testing::ElementsAre;

namespace {

using RecScene = Recording<Scene>;

// make builds the transition from a duration and the incoming scene, so one test body serves fades
// and slides alike.
struct TransitionCase {
    const char* name;
    float duration;
    std::function<TransitionScene*(float, Scene*)> make;
};

class TransitionTest : public scenetest::EngineFixture, public testing::WithParamInterface<TransitionCase> {
protected:
    Director* director = Director::getInstance();
    scenetest::Steps steps = scenetest::makeSteps();

    // Puts a running scene in place and then forgets its enter steps, so the lists in the tests
    // start with the transition.
    void SetUp() override
    {
        EngineFixture::SetUp();
        director->runWithScene(RecScene::create("Out", steps));
        frames(1);
        steps->clear();
    }
};

TEST_P(TransitionTest, StepsComeInOrderOverTheDurationOnSteppedFrames)
{
    const TransitionCase& c = GetParam();
    RecScene* in = RecScene::create("In", steps);
    director->replaceScene(c.make(c.duration, in));

    frames(1);
    EXPECT_THAT(*steps, ElementsAre("Out.exitStart", "In.enter"));
    EXPECT_TRUE(director->isTransitionRunning());

    // A 60 Hz frame count of the duration, counting the starting frame as time zero.
    const int total = static_cast<int>(std::lround(c.duration * 60.0f));
    // For 0.2 s total is 12: the starting frame and 11 more reach 11/60 s, still running, and the
    // frame after that reaches 12/60 s and ends it.
    frames(total - 1);
    EXPECT_EQ(steps->size(), 2u) << "ended early";
    EXPECT_TRUE(director->isTransitionRunning());

    frames(1);
    EXPECT_THAT(*steps, ElementsAre("Out.exitStart", "In.enter", "Out.exit", "Out.cleanup", "In.enterDone",
                                    "Out.destroyed"));
    // The incoming scene itself is now the running one, not the transition that brought it in.
    EXPECT_EQ(director->getRunningScene(), in);
    EXPECT_FALSE(director->isTransitionRunning());
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_P(TransitionTest, TouchesAreBlockedWhileItRuns)
{
    const TransitionCase& c = GetParam();
    RecScene* in = RecScene::create("In", steps);
    int began = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&began](engine::Touch*, engine::Event*) {
        ++began;
        return true;
    };
    // The listener belongs to the incoming scene, which enters as the transition starts, so it is
    // the disabled dispatcher that keeps the first tap from it.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, in);
    auto tap = [this](int id) {
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        dispatcher->handleTouchesBegin({id}, {{10, 10}});
        dispatcher->handleTouchesEnd({id}, {{10, 10}});
    };

    director->replaceScene(c.make(c.duration, in));
    frames(2);
    tap(1);
    EXPECT_EQ(began, 0);
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled());

    // Two frames have run already, so at 0.2 s this makes 2 + 12 = 14, one more than the 13
    // needed.
    frames(static_cast<int>(std::lround(c.duration * 60.0f)));
    ASSERT_FALSE(director->isTransitionRunning());
    tap(2);
    EXPECT_EQ(began, 1);
}

TEST_P(TransitionTest, OutgoingSceneKeepsItsActionsAndTimersUntilTheEnd)
{
    const TransitionCase& c = GetParam();
    Scene* out = director->getRunningScene();
    int ticks = 0;
    bool actionDone = false;
    out->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    // Due half way through, which it reaches only if the outgoing scene's actions keep running
    // after its exit has started.
    out->runAction(engine::Sequence::create(engine::DelayTime::create(c.duration / 2),
                                            engine::CallFunc::create([&actionDone] { actionDone = true; })));

    director->replaceScene(c.make(c.duration, RecScene::create("In", steps)));
    const int total = static_cast<int>(std::lround(c.duration * 60.0f));
    frames(total);
    EXPECT_TRUE(actionDone);
    EXPECT_GE(ticks, total - 1);
    const int atEnd = ticks;
    frames(1);
    frames(3);
    // The transition ends one frame after atEnd was read, and timers run before that end, so one
    // more tick is allowed; the three frames that follow must add none.
    EXPECT_LE(ticks, atEnd + 1);
}

TEST_P(TransitionTest, RequestsDuringItWaitForItsEnd)
{
    const TransitionCase& c = GetParam();
    RecScene* in = RecScene::create("In", steps);
    director->replaceScene(c.make(c.duration, in));
    frames(2);
    // This request is kept back: In first gets its enterDone, and then leaves by a normal exit
    // before Next enters.
    director->replaceScene(RecScene::create("Next", steps));
    frames(1);
    EXPECT_TRUE(director->isTransitionRunning());

    frames(static_cast<int>(std::lround(c.duration * 60.0f)));
    EXPECT_EQ(director->getRunningScene()->getName(), "Next");
    EXPECT_THAT(*steps, ElementsAre("Out.exitStart", "In.enter", "Out.exit", "Out.cleanup", "In.enterDone",
                                    "Out.destroyed", "In.exitStart", "In.exit", "In.cleanup", "Next.enter",
                                    "Next.enterDone", "In.destroyed"));
}

TEST_P(TransitionTest, PushedWithATransitionTheSceneBelowIsNotCleanedUp)
{
    const TransitionCase& c = GetParam();
    director->pushScene(c.make(c.duration, RecScene::create("In", steps)));
    frames(1 + static_cast<int>(std::lround(c.duration * 60.0f)));
    // There is no Out.cleanup here, since Out stays on the stack and has to come back on the pop.
    EXPECT_THAT(*steps, ElementsAre("Out.exitStart", "In.enter", "Out.exit", "In.enterDone"));
    EXPECT_EQ(director->getSceneCount(), 2u);

    steps->clear();
    director->popScene();
    frames(1);
    EXPECT_THAT(*steps, ElementsAre("In.exitStart", "In.exit", "In.cleanup", "Out.enter", "Out.enterDone",
                                    "In.destroyed"));
}

TEST_P(TransitionTest, ResetDuringItExitsBothScenes)
{
    const TransitionCase& c = GetParam();
    director->replaceScene(c.make(c.duration, RecScene::create("In", steps)));
    frames(2);
    steps->clear();
    director->reset();
    // Out had its exitStart before the list was cleared, so it still owes exit and cleanup; In
    // goes through the whole exit though its enterDone never came.
    EXPECT_THAT(*steps, ElementsAre("Out.exit", "Out.cleanup", "In.exitStart", "In.exit", "In.cleanup",
                                    "Out.destroyed", "In.destroyed"));
    // The transition had turned the dispatcher off, so cutting it short has to turn it on again or
    // touches would stay blocked.
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
}

// Two fade lengths check that the frame count follows the duration: 12 steps for 0.2 s and 90 for
// 1.5 s.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionTest,
    testing::Values(TransitionCase{"FadeShort", 0.2f,
                                   [](float d, Scene* s) -> TransitionScene* { return engine::TransitionFade::create(d, s); }},
                    TransitionCase{"FadeLong", 1.5f,
                                   [](float d, Scene* s) -> TransitionScene* { return engine::TransitionFade::create(d, s); }},
                    TransitionCase{"SlideInL", 0.3f,
                                   [](float d, Scene* s) -> TransitionScene* {
                                       return engine::TransitionSlideInL::create(d, s);
                                   }},
                    TransitionCase{"SlideInR", 0.3f,
                                   [](float d, Scene* s) -> TransitionScene* {
                                       return engine::TransitionSlideInR::create(d, s);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

class TransitionLookTest : public scenetest::EngineFixture {
protected:
    Director* director = Director::getInstance();
    scenetest::RecordingRenderer renderer;

    // A scene that draws one quad whose red channel names it.
    static Scene* marked(std::uint8_t id)
    {
        Scene* scene = Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(id, 0, 0, 255), 640, 1136));
        return scene;
    }

    void SetUp() override
    {
        EngineFixture::SetUp();
        director->setRenderer(&renderer);
        director->runWithScene(marked(1));
        frames(1);
    }

    // Gives one red value per draw, from its first vertex and in drawing order, so front() is what
    // lies at the bottom.
    std::vector<int> drawnReds() const
    {
        std::vector<int> reds;
        for (const auto& draw : renderer.draws)
            reds.push_back(draw.vertices[0].color.r);
        return reds;
    }
};

TEST_F(TransitionLookTest, FadeCoversTheOldSceneThenUncoversTheNewOne)
{
    auto* fade = engine::TransitionFade::create(1.0f, marked(2));
    RefPtr<engine::TransitionFade> keep(fade);
    director->replaceScene(fade);
    frames(1);

    renderer.clear();
    frames(15);
    // The cover takes the first half, 0.5 s, to become opaque; 15 frames are 0.25 s, so it is half
    // way to 255, about 128.
    EXPECT_NEAR(fade->getCoverOpacity(), 128, 2);
    renderer.clear();
    frames(1);
    EXPECT_EQ(drawnReds().front(), 1);
    // The cover is the last draw and so lies over the scene.
    EXPECT_EQ(renderer.draws.back().vertices[0].color.a, fade->getCoverOpacity());

    frames(37);
    renderer.clear();
    frames(1);
    EXPECT_EQ(drawnReds().front(), 2);
    // It is now 15 + 1 + 37 + 1 = 54 frames or 0.9 s after the start, with 0.1 s of the second
    // half left: 255 times 0.1 / 0.5 is 51.
    EXPECT_NEAR(fade->getCoverOpacity(), 51, 2);

    frames(6);
    EXPECT_FALSE(director->isTransitionRunning());
    renderer.clear();
    frames(1);
    EXPECT_THAT(drawnReds(), ElementsAre(2));
}

TEST_F(TransitionLookTest, SlidesMoveTheScenesInOppositeDirections)
{
    struct Case {
        // A lambda converts to a plain function pointer only if the return types match exactly,
        // hence the spelled-out TransitionScene* in the cases.
        TransitionScene* (*make)(float, Scene*);
        float sign;
    };
    const Case cases[] = {
        {[](float d, Scene* s) -> TransitionScene* { return engine::TransitionSlideInL::create(d, s); }, -1.0f},
        {[](float d, Scene* s) -> TransitionScene* { return engine::TransitionSlideInR::create(d, s); }, 1.0f},
    };
    for (const Case& c : cases) {
        // static_cast does not check the type at run time, so TransitionSlideInR must derive from
        // TransitionSlideInL for the second case.
        auto* slide = static_cast<engine::TransitionSlideInL*>(c.make(0.3f, marked(2)));
        // The offset is read once more after the transition has ended, so the test needs a
        // reference of its own.
        RefPtr<engine::TransitionSlideInL> keep(slide);
        director->replaceScene(slide);
        frames(1);
        EXPECT_FLOAT_EQ(slide->getInSceneOffsetX(), c.sign * 640.0f);
        frames(9);
        renderer.clear();
        frames(1);
        const float offset = slide->getInSceneOffsetX();
        EXPECT_LT(std::abs(offset), 320.0f) << "eases out: past half way at half time";
        EXPECT_GT(std::abs(offset), 0.0f);
        ASSERT_EQ(renderer.draws.size(), 2u);
        EXPECT_EQ(renderer.draws[0].vertices[0].color.r, 1);
        // The old scene stays one window width away from the new one: with the new scene coming
        // from the left and at -200, the old one stands at -200 + 640 = 440.
        EXPECT_NEAR(renderer.draws[0].vertices[0].position.x, offset - c.sign * 640.0f, 1e-3);
        EXPECT_EQ(renderer.draws[1].vertices[0].color.r, 2);
        EXPECT_NEAR(renderer.draws[1].vertices[0].position.x, offset, 1e-3);
        // With the 10 frames since the start this makes 20, past the 18 that 0.3 s takes.
        frames(10);
        ASSERT_FALSE(director->isTransitionRunning());
        EXPECT_FLOAT_EQ(slide->getInSceneOffsetX(), 0.0f);
        // The next case slides away from the scene that came in now.
        director->replaceScene(marked(1));
        frames(1);
    }
}

TEST_F(TransitionLookTest, FirstSceneMayComeWithATransition)
{
    // Drops the scene from SetUp, so the transition starts with no outgoing scene.
    director->reset();
    director->setRenderer(&renderer);
    auto steps = scenetest::makeSteps();
    director->runWithScene(engine::TransitionFade::create(0.2f, RecScene::create("First", steps)));
    frames(13);
    EXPECT_THAT(*steps, ElementsAre("First.enter", "First.enterDone"));
    EXPECT_EQ(director->getRunningScene()->getName(), "First");
    // A transition needs an incoming scene; without one create() gives null.
    EXPECT_EQ(engine::TransitionFade::create(0.2f, nullptr), nullptr);
}

TEST_F(TransitionLookTest, PauseFreezesATransition)
{
    director->replaceScene(engine::TransitionFade::create(0.2f, marked(2)));
    frames(2);
    director->pause();
    // Sixty frames are a full second, five times the duration, so time leaking in would end the
    // transition.
    frames(60);
    EXPECT_TRUE(director->isTransitionRunning());
    director->resume();
    // One step was taken before the pause, so 11 are left and 12 frames are enough.
    frames(12);
    EXPECT_FALSE(director->isTransitionRunning());
}

} // namespace
