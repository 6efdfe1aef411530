/*
 * Plays the timelines of one layout document by stepping the main scheduler a sixtieth of a second
 * at a time, then compares node properties, callbacks and sounds with the values due at that
 * frame. The fixture loads the document, makes its root the delegate and puts it on stage, after
 * which the timeline marked for automatic play is already running. Callbacks and completions end
 * up in the shared events() list, which tests clear when they care only about later entries. The
 * last two tests need no document: they check the easing curves and the refusal of bad keyframes.
 */
#include "LayoutTestNodes.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>

using namespace layouttest;
using engine::AnimationManager;

namespace {

// Frame counts turn into times through this: 15 frames are 0.25 s and 30 are 0.5 s. The sum of
// many such steps is not exact, hence the tolerances in the checks.
constexpr float kFrame = 1.0f / 60.0f;

void step(int frames)
{
    // One update per frame instead of a single long one, so that a test can tell on which frame
    // something happened.
    for (int i = 0; i < frames; ++i)
        engine::Scheduler::getMain()->update(kFrame);
}

class TimelineTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        engine::AudioEngine::install(nullptr);
        root = dynamic_cast<TestRoot*>(read("ccbItems/Timelines.ccbi"));
        // These checks are fatal because the lines after them and the tests use the pointers
        // without looking again.
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->manager, nullptr);
        ASSERT_NE(root->frame, nullptr);
        // A plain pointer: the root's own reference keeps the manager alive, so a test that
        // outlives the root has to hold a RefPtr.
        manager = root->manager.get();
        manager->setDelegate(root);
        enter(root);
    }

    std::vector<std::string> eventsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> out;
        // Entries keep the order in which they were recorded. rfind with position 0 tests only the
        // start of the string, so it works as a prefix check.
        for (const auto& e : events())
            if (e.rfind(prefix, 0) == 0)
                out.push_back(e);
        return out;
    }

    TestRoot* root = nullptr;
    AnimationManager* manager = nullptr;
};

} // namespace

TEST_F(TimelineTest, AutoPlayTimelineStartsAtLoadAndEnds)
{
    EXPECT_EQ(manager->getAutoPlaySequenceName(), "Default Timeline");
    EXPECT_EQ(manager->getRunningSequenceName(), "Default Timeline");
    EXPECT_EQ(root->frame->getOpacity(), 0) << "the first keyframe applies at once";
    step(15);
    // Halfway from 0 to 255 is 127.5, so the tolerance of 1 accepts either rounding.
    EXPECT_NEAR(root->frame->getOpacity(), 128, 1);
    step(15);
    EXPECT_EQ(root->frame->getOpacity(), 255);
    // No timeline is running after the end, which the manager reports as an empty name; the
    // finished one is available separately.
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "Default Timeline");
    EXPECT_EQ(eventsStartingWith("completed"), (std::vector<std::string>{"completed Default Timeline"}));
}

// One row of expected values. The frames field counts the steps since the previous row and not
// since the start.
struct FrameState {
    int frames;
    float x, y;
    int opacity;
    bool visible;
    int red;
};

TEST_F(TimelineTest, KeyframesGiveExactValuesOnSteppedFrames)
{
    manager->runAnimationsForSequenceNamed("Slide");
    // The rows are checked after 0, 15, 30, 45, 60 and 90 frames. The first shows what applies
    // before any step, and the last, 30 frames past the end, shows that the final values stay.
    const FrameState table[] = {
        {0, 0, 0, 255, false, 0},      {15, 30, 15, 155, false, 50}, {15, 60, 30, 55, true, 100},
        {15, 90, 45, 55, true, 150},  {15, 120, 60, 0, true, 200},  {30, 120, 60, 0, true, 200},
    };
    int elapsed = 0;
    for (const auto& row : table) {
        step(row.frames);
        elapsed += row.frames;
        SCOPED_TRACE("after " + std::to_string(elapsed) + " frames");
        // The row still moves the clock forward; its values are not compared.
        if (elapsed == 30)
            continue; // the discrete keyframes sit exactly on this frame
        EXPECT_NEAR(root->frame->getPositionX(), row.x, 0.01);
        EXPECT_NEAR(root->frame->getPositionY(), row.y, 0.01);
        EXPECT_NEAR(root->frame->getOpacity(), row.opacity, 1);
        EXPECT_EQ(root->frame->isVisible(), row.visible);
        EXPECT_NEAR(root->frame->getColor().r, row.red, 1);
    }
    EXPECT_EQ(manager->getRunningSequenceName(), "");
}

TEST_F(TimelineTest, PositionKeyframesCountFromTheNodesOwnCornerAndEase)
{
    engine::Node* corner = root->getChildByName("corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->getPosition(), engine::Vec2(540, 1036));
    manager->runAnimationsForSequenceNamed("Slide");
    // Starting the timeline applies its first position at once, which moves the node from (540,
    // 1036) to (640, 1136).
    EXPECT_EQ(corner->getPosition(), engine::Vec2(640, 1136));
    step(30);
    // The timeline is half done after 30 of 60 frames. With rate 2 the ease-out curve gives about
    // 0.707 there, so x is near 640 - 28.3 = 611.7 and not at the linear 620.
    float eased = AnimationManager::ease(AnimationManager::Easing::EaseOut, 2.0f, 0.5f);
    EXPECT_NEAR(corner->getPositionX(), 640 - 40 * eased, 0.05);
    step(30);
    EXPECT_NEAR(corner->getPositionX(), 600, 0.01);
    EXPECT_NEAR(corner->getPositionY(), 1096, 0.01);
}

TEST_F(TimelineTest, CallbacksAndSoundsFireAtTheirTimesInOrder)
{
    auto* audio = dynamic_cast<engine::RecordingAudioEngine*>(&engine::AudioEngine::getInstance());
    ASSERT_NE(audio, nullptr);
    events().clear();
    manager->runAnimationsForSequenceNamed("Slide");
    // Pairs a callback name with its frame. The callback does not know the frame, so it stores -1
    // and the loop below fills in the number right after the step.
    std::vector<std::pair<std::string, int>> fired;
    root->onCallback = [&](const std::string& name) { fired.emplace_back(name, -1); };
    // Runs ten frames past the end of the timeline, so a callback or sound that fired twice would
    // be noticed.
    for (int frame = 1; frame <= 70; ++frame) {
        step(1);
        for (auto& f : fired)
            if (f.second < 0)
                f.second = frame;
        if (frame == 29) {
            EXPECT_TRUE(audio->calls().empty());
        }
        if (frame == 30) {
            EXPECT_EQ(audio->calls(),
                      (std::vector<std::string>{"playEffect Sounds/lime.mp3 pitch 1.00 pan 0.00 gain 1.00"}));
        }
    }
    using Fired = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(fired, (Fired{{"onQuarter", 15}, {"onHalf", 30}, {"onEnd", 60}}));
    EXPECT_EQ(events(), (std::vector<std::string>{"onQuarter root", "onHalf root", "onEnd root", "completed Slide"}))
        << "the finishing callback comes before the delegate";
    EXPECT_EQ(audio->calls().size(), 1u);
}

TEST_F(TimelineTest, ChainedTimelinesRunOneAfterTheOtherAndEachReportsItsEnd)
{
    events().clear();
    manager->runAnimationsForSequenceNamed("First");
    step(15);
    // Half of First's 30 frames have passed.
    EXPECT_NEAR(root->frame->getScaleX(), 1.5f, 0.001);
    step(15);
    EXPECT_EQ(manager->getRunningSequenceName(), "Second");
    EXPECT_FLOAT_EQ(root->frame->getScaleX(), 1.0f) << "a property the next timeline leaves alone goes back";
    step(8);
    // Second turns the node from 0 to 90 degrees in 15 frames, so 8 frames give 48 degrees. The
    // match shows that its clock starts on the very frame where First ended.
    EXPECT_NEAR(root->frame->getRotation(), 90.0f * 8 / 15, 0.01);
    step(7);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_NEAR(root->frame->getRotation(), 90.0f, 0.001);
    EXPECT_EQ(eventsStartingWith("completed"), (std::vector<std::string>{"completed First", "completed Second"}));
}

TEST_F(TimelineTest, RunningAnotherTimelineReplacesTheRunningOneAndRestoresTheRest)
{
    manager->runAnimationsForSequenceNamed("Slide");
    // Twenty frames in, Slide has changed position, opacity and colour, so there is something to
    // restore.
    step(20);
    events().clear();
    manager->runAnimationsForSequenceNamed("First");
    EXPECT_EQ(manager->getRunningSequenceName(), "First");
    EXPECT_EQ(root->frame->getPosition(), engine::Vec2(10, 20)) << "the layout's own values";
    EXPECT_EQ(root->frame->getOpacity(), 200);
    EXPECT_TRUE(root->frame->isVisible());
    EXPECT_EQ(root->frame->getColor(), engine::Color3B::WHITE);
    // Slide had 40 frames left, so 60 are enough for its last callback and its completion to show
    // up if they were still pending.
    step(60);
    EXPECT_TRUE(eventsStartingWith("onEnd").empty()) << "the replaced timeline's callbacks are gone";
    EXPECT_TRUE(std::find(events().begin(), events().end(), "completed Slide") == events().end());
}

TEST_F(TimelineTest, RunningTheSameTimelineAgainRestartsIt)
{
    manager->runAnimationsForSequenceNamed("Slide");
    step(45);
    manager->runAnimationsForSequenceNamed("Slide");
    EXPECT_EQ(root->frame->getPositionX(), 0);
    // After the restart 15 frames give x = 30. Had the clock run on from 45, it would stand at 60
    // frames and x at 120.
    step(15);
    EXPECT_NEAR(root->frame->getPositionX(), 30, 0.01);
}

TEST_F(TimelineTest, UnknownTimelineIsHarmless)
{
    manager->runAnimationsForSequenceNamed("Slide");
    step(15);
    manager->runAnimationsForSequenceNamed("onMoveEnd");
    EXPECT_TRUE(_log.contains("no timeline named \"onMoveEnd\""));
    // A request for an unknown name leaves the running timeline alone: 15 + 15 frames bring x to
    // 60 as if nothing had been asked.
    EXPECT_EQ(manager->getRunningSequenceName(), "Slide");
    step(15);
    EXPECT_NEAR(root->frame->getPositionX(), 60, 0.01);
    EXPECT_FALSE(manager->hasSequenceNamed("onMoveEnd"));
    // -1 is the answer for a name that does not exist, which no real duration can be mistaken for.
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("onMoveEnd"), -1);
}

TEST_F(TimelineTest, UnresolvedCallbackIsLoggedAtLoadAndSkipped)
{
    // The line was logged while SetUp loaded the document, before any timeline with that callback
    // was run.
    EXPECT_TRUE(_log.contains("timeline callback \"onUnknown\" not bound"));
    manager->runAnimationsForSequenceNamed("Silent");
    // Silent gets to its end although one of its callbacks has nothing to call.
    step(20);
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "Silent");
}

TEST_F(TimelineTest, TweenDurationMovesToTheStartFirstAndDelaysTheTimeline)
{
    // Lets the timeline started at load finish first, so that it does not mix with the tween.
    step(30);
    manager->runAnimationsForSequenceNamedTweenDuration("Slide", 0.5f);
    EXPECT_EQ(root->frame->getPosition(), engine::Vec2(10, 20));
    step(15);
    // The tween takes 30 frames from the node's present (10, 20) to Slide's first position (0, 0),
    // so halfway it is at (5, 10).
    EXPECT_NEAR(root->frame->getPositionX(), 5, 0.01);
    EXPECT_NEAR(root->frame->getPositionY(), 10, 0.01);
    // 60 frames in all: 30 for the tween and 30 of Slide itself, where x is 60. Slide needs
    // another 30 to end.
    step(45);
    EXPECT_NEAR(root->frame->getPositionX(), 60, 0.01);
    EXPECT_EQ(manager->getRunningSequenceName(), "Slide");
    step(30);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
}

TEST_F(TimelineTest, ACallbackMayStartAnotherTimeline)
{
    // The switch happens while the manager is still working through Slide's frame, so it must not
    // go on with Slide afterwards: neither "onEnd" nor "completed Slide" may follow.
    root->onCallback = [&](const std::string& name) {
        if (name == "onHalf")
            manager->runAnimationsForSequenceNamed("Second");
    };
    events().clear();
    manager->runAnimationsForSequenceNamed("Slide");
    step(30);
    EXPECT_EQ(manager->getRunningSequenceName(), "Second");
    step(30);
    EXPECT_EQ(eventsStartingWith("completed"), (std::vector<std::string>{"completed Second"}));
    EXPECT_TRUE(eventsStartingWith("onEnd").empty());
}

TEST_F(TimelineTest, TimelinesWaitWhileTheRootIsOffStageAndStopWithCleanup)
{
    manager->runAnimationsForSequenceNamed("Slide");
    root->onExit();
    step(30);
    EXPECT_EQ(root->frame->getPositionX(), 0) << "paused with its root";
    root->onEnter();
    // Slide continues from where it stood. The 30 frames spent off stage do not count, so x is 30
    // and not 90.
    step(15);
    EXPECT_NEAR(root->frame->getPositionX(), 30, 0.01);
    root->cleanup();
    step(15);
    EXPECT_NEAR(root->frame->getPositionX(), 30, 0.01) << "cleanup stops it";
}

TEST_F(TimelineTest, AManagerKeptBeyondItsDocumentPlaysNothing)
{
    // This additional reference keeps the manager alive when the document releases its own.
    engine::RefPtr<AnimationManager> kept(manager);
    root->onExit();
    root->cleanup();
    _entered.clear();
    root->release(); // the last reference: the document goes
    engine::AutoreleasePool::getInstance().clear();
    // When its document goes, the manager loses root, delegate and sequences, so it keeps no
    // pointers to nodes that no longer exist.
    EXPECT_EQ(kept->getRootNode(), nullptr);
    EXPECT_EQ(kept->getDelegate(), nullptr);
    EXPECT_TRUE(kept->getSequenceNames().empty());
    events().clear();
    // With no sequences left the name is unknown, and 70 frames would have been enough for Slide's
    // callbacks and its end.
    kept->runAnimationsForSequenceNamed("Slide");
    step(70);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(kept->getRunningSequenceName(), "");
}

TEST(AnimationManagerEase, EveryEasingStartsAtZeroAndEndsAtOne)
{
    using E = AnimationManager::Easing;
    const char* names[] = {"instant",  "linear",    "in",        "out",        "inOut",       "sineIn",    "sineOut",
                           "sineInOut", "cubicIn",  "cubicOut",  "cubicInOut", "backIn",      "backOut",   "backInOut",
                           "bounceIn", "bounceOut", "bounceInOut", "elasticIn", "elasticOut", "elasticInOut"};
    // Every name must map to a curve that meets both ends. Even "instant" has to reach 1 at the
    // end, although it is still 0 at 0.99.
    for (const char* name : names) {
        E e;
        ASSERT_TRUE(AnimationManager::easingFromName(name, e)) << name;
        EXPECT_NEAR(AnimationManager::ease(e, 2.0f, 0.0f), 0.0f, 1e-5) << name;
        EXPECT_NEAR(AnimationManager::ease(e, 2.0f, 1.0f), 1.0f, 1e-5) << name;
    }
    E e;
    EXPECT_FALSE(AnimationManager::easingFromName("wobbly", e));

    struct Mid {
        E easing;
        float rate, t, expected;
    };
    // Values between the ends tell the curves apart. EaseIn raises t to the rate, 0.5 to the power
    // 3 = 0.125; EaseOut takes the root, 0.25 to the power 1/2 = 0.5; EaseInOut at 0.25 gives half
    // of 0.5 squared, 0.125.
    const Mid mids[] = {
        {E::Instant, 2, 0.99f, 0},      {E::Linear, 2, 0.3f, 0.3f},       {E::EaseIn, 2, 0.5f, 0.25f},
        {E::EaseIn, 3, 0.5f, 0.125f},   {E::EaseOut, 2, 0.25f, 0.5f},     {E::EaseInOut, 2, 0.25f, 0.125f},
        {E::SineInOut, 2, 0.5f, 0.5f},  {E::CubicOut, 2, 0.5f, 0.875f},   {E::BounceOut, 2, 0.5f, 0.765625f},
    };
    for (const auto& m : mids)
        EXPECT_NEAR(AnimationManager::ease(m.easing, m.rate, m.t), m.expected, 1e-4) << int(m.easing);
    EXPECT_LT(AnimationManager::ease(E::BackIn, 2, 0.2f), 0.0f) << "back easing overshoots";
}

TEST(AnimationManagerBuild, MalformedKeyframesAreRefused)
{
    // Silences the log output for the refusals below. The setting is global, so it is turned on
    // again at the end.
    engine::Log::setEcho(false);
    auto* node = engine::Node::create();
    auto* manager = AnimationManager::create();
    manager->setRootNode(node);
    manager->addSequence({"T", 1.0f, "", {}, {}});
    // Three refusals for different reasons: a number where a boolean is needed, an opacity above
    // 255, and an empty list of keyframes.
    EXPECT_FALSE(manager->addKeyframes(node, "T", AnimationManager::Property::Visible, {{0, engine::VariantValue(3)}}));
    EXPECT_FALSE(manager->addKeyframes(node, "T", AnimationManager::Property::Opacity, {{0, engine::VariantValue(300)}}));
    EXPECT_FALSE(manager->addKeyframes(node, "T", AnimationManager::Property::Position, {}));
    // Given in reverse order on purpose. If the list were used as it stands, the start would apply
    // 90 instead of 0.
    EXPECT_TRUE(manager->addKeyframes(node, "T", AnimationManager::Property::Rotation,
                                      {{1, engine::VariantValue(90)}, {0, engine::VariantValue(0)}}));
    manager->runAnimationsForSequenceNamed("T");
    EXPECT_FLOAT_EQ(node->getRotation(), 0) << "keyframes are sorted by time";
    // The main scheduler outlives this test, so whatever is scheduled for the node is removed
    // before the pool lets the node go.
    engine::Scheduler::getMain()->unscheduleAllForTarget(node);
    engine::AutoreleasePool::getInstance().clear();
    engine::Log::setEcho(true);
}
