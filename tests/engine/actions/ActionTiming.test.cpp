/*
 * Checks the timing of actions: the frame on which one ends, the exact state it leaves, and how
 * spare time passes on to the next child or round. Each test builds a Rig with its own manager and
 * steps that manager directly, so the main scheduler plays no part. The rows of TimingCase feed
 * one parameterized test, which wants the action still running one frame before its end and gone
 * on the end frame. The plain tests after the table cover endless repeats, zero steps, moves that
 * add up and composites that are refused.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A node, a manager of its own and a log of calls; the node is not on stage, so actions
// are added unpaused straight to the manager.
struct Rig {
    RefPtr<ActionManager> manager;
    RefPtr<Node> node;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

    Rig()
    {
        manager = RefPtr<ActionManager>(new ActionManager);
        // The RefPtr holds a reference of its own, so the one that came with new is given back
        // here; otherwise the manager would never be freed.
        manager->release();
        node = Node::create();
    }
    ~Rig()
    {
        // Actions are dropped first, while manager and node still exist; clearing the pool then
        // frees what creation left there.
        manager->removeAllActions();
        AutoreleasePool::getInstance().clear();
    }
    CallFunc* mark(const std::string& name)
    {
        auto log = calls;
        return CallFunc::create([log, name] { log->push_back(name); });
    }
    void run(Action* action) { manager->addAction(action, node.get(), false); }
    void step(float dt, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            manager->update(dt);
    }
    bool running() const { return manager->getNumberOfRunningActionsInTarget(node.get()) > 0; }
};

// One timing case: the action, the frame length, the frame on which it must end, and the
// state expected at the end (and, optionally, one frame before it).
struct TimingCase {
    std::string name;
    // A factory rather than an action, because the table is built when the tests are registered,
    // before any Rig exists; mark() also needs the Rig whose list it fills.
    std::function<Action*(Rig&)> make;
    float dt;
    // At least 1. With 1, the check before the end sees the action added but not stepped yet.
    int framesToEnd;
    // May be null, in which case it is skipped; checkAtEnd is called without a test and must be
    // set.
    std::function<void(Rig&)> checkBeforeEnd;
    std::function<void(Rig&)> checkAtEnd;
};

// GoogleTest finds this by argument type and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ActionTiming, EndsOnItsFrameWithTheExactEndState)
{
    const TimingCase& c = GetParam();
    Rig rig;
    // The start is away from the origin so that relative and absolute moves give different
    // results; positions expected in the table count from (10, 20).
    rig.node->setPosition(10, 20);
    rig.run(c.make(rig));
    rig.step(c.dt, c.framesToEnd - 1);
    EXPECT_TRUE(rig.running()) << "ended early";
    if (c.checkBeforeEnd)
        c.checkBeforeEnd(rig);
    rig.step(c.dt);
    EXPECT_FALSE(rig.running()) << "did not end on frame " << c.framesToEnd;
    c.checkAtEnd(rig);
}

using Calls = std::vector<std::string>;

// Rows at 1/60 s guard against rounding: adding that step 60 or 3000 times in floats can drift off
// the exact length, yet the action must end neither a frame early nor a frame late.
INSTANTIATE_TEST_SUITE_P(
    Frames, ActionTiming,
    ::testing::Values(
        TimingCase{"MoveToPointThreeSecondsAtATenth", [](Rig&) { return MoveTo::create(0.3f, Vec2(100, 50)); }, 0.1f, 3,
                   [](Rig& r) {
                       // Two of three frames are done: 10 + 90 * 2/3 = 70 and 20 + 30 * 2/3 = 40.
                       EXPECT_NEAR(r.node->getPositionX(), 70.0f, 1e-3);
                       EXPECT_NEAR(r.node->getPositionY(), 40.0f, 1e-3);
                   },
                   [](Rig& r) { EXPECT_EQ(r.node->getPosition(), Vec2(100, 50)); }},
        TimingCase{"MoveByOneSecondAtSixtyFps", [](Rig&) { return MoveBy::create(1.0f, Vec2(60, -20)); }, 1.0f / 60, 60,
                   [](Rig& r) { EXPECT_NEAR(r.node->getPositionX(), 69.0f, 1e-3); },
                   [](Rig& r) { EXPECT_EQ(r.node->getPosition(), Vec2(70, 0)); }},
        TimingCase{"FiftySecondDelayAtSixtyFps", [](Rig& r) { return Sequence::create(DelayTime::create(50.0f), r.mark("done")); },
                   1.0f / 60, 3000, [](Rig& r) { EXPECT_TRUE(r.calls->empty()); },
                   [](Rig& r) { EXPECT_EQ(*r.calls, Calls{"done"}); }},
        TimingCase{"SequenceWithInstantActionsBetweenMoves",
                   [](Rig& r) {
                       // The instants take no time, so the total is 0.1 + 0.2 = 0.3 s. After two
                       // frames the first move is complete, "a" and "b" have fired and the second
                       // move is halfway, at y = 25; "c" fires in the frame that ends that move.
                       return Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), r.mark("a"), r.mark("b"),
                                               MoveBy::create(0.2f, Vec2(0, 10)), r.mark("c"));
                   },
                   0.1f, 3,
                   [](Rig& r) {
                       EXPECT_EQ(*r.calls, (Calls{"a", "b"}));
                       EXPECT_EQ(r.node->getPositionX(), 20.0f);
                       EXPECT_NEAR(r.node->getPositionY(), 25.0f, 1e-4);
                   },
                   [](Rig& r) {
                       EXPECT_EQ(*r.calls, (Calls{"a", "b", "c"}));
                       EXPECT_EQ(r.node->getPosition(), Vec2(20, 30));
                   }},
        TimingCase{"SequenceOfInstantsEndsInOneFrame",
                   [](Rig& r) { return Sequence::create(r.mark("a"), r.mark("b"), nullptr); }, 0.1f, 1, nullptr,
                   [](Rig& r) { EXPECT_EQ(*r.calls, (Calls{"a", "b"})); }},
        TimingCase{"LongFrameCrossesSeveralChildrenInOrder",
                   [](Rig& r) {
                       // The children last 1.3 s in all. The first frame of 0.5 s passes the
                       // delay, "a", the first move and "b", and leaves 0.2 s for the last move.
                       // After the second frame that move has had 0.7 s, hence 70 of its 100
                       // points.
                       return Sequence::create(DelayTime::create(0.1f), r.mark("a"), MoveBy::create(0.2f, Vec2(20, 0)),
                                               r.mark("b"), MoveBy::create(1.0f, Vec2(0, 100)));
                   },
                   0.5f, 3,
                   [](Rig& r) {
                       EXPECT_EQ(*r.calls, (Calls{"a", "b"}));
                       EXPECT_EQ(r.node->getPositionX(), 30.0f);
                       EXPECT_NEAR(r.node->getPositionY(), 20.0f + 70.0f, 1e-3);
                   },
                   [](Rig& r) { EXPECT_EQ(r.node->getPosition(), Vec2(30, 120)); }},
        TimingCase{"SpawnOfUnequalDurations",
                   [](Rig& r) {
                       // The spawn lasts as long as its longest child, 0.4 s. The move is over
                       // after two frames and has to hold its end position while the others go on.
                       return Spawn::create(MoveBy::create(0.2f, Vec2(20, 0)), FadeTo::create(0.4f, 0),
                                            Sequence::create(DelayTime::create(0.3f), r.mark("late")));
                   },
                   0.1f, 4,
                   [](Rig& r) {
                       EXPECT_EQ(r.node->getPositionX(), 30.0f);
                       EXPECT_EQ(*r.calls, Calls{"late"});
                       // Three quarters of the fade from 255 to 0 leave 63.75, so the tolerance of
                       // 1 allows for either way of rounding.
                       EXPECT_NEAR(r.node->getOpacity(), 64, 1);
                   },
                   [](Rig& r) {
                       EXPECT_EQ(r.node->getOpacity(), 0);
                       EXPECT_EQ(r.node->getPosition(), Vec2(30, 20));
                   }},
        TimingCase{"NestedRepeat",
                   [](Rig& r) {
                       // Each round is two moves of 1 point and a mark, 0.2 s long, so three
                       // rounds take six frames. After five frames the node has moved 5 points and
                       // two rounds are marked.
                       return Repeat::create(Sequence::create(Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 2), r.mark("round")), 3);
                   },
                   0.1f, 6,
                   [](Rig& r) {
                       EXPECT_EQ(r.node->getPositionX(), 15.0f);
                       EXPECT_EQ(*r.calls, (Calls{"round", "round"}));
                   },
                   [](Rig& r) {
                       EXPECT_EQ(r.node->getPositionX(), 16.0f);
                       EXPECT_EQ(*r.calls, (Calls{"round", "round", "round"}));
                   }},
        TimingCase{"RepeatOfAnInstantFiresEachRoundAtOnce",
                   [](Rig& r) { return Repeat::create(r.mark("x"), 3); }, 0.1f, 1, nullptr,
                   [](Rig& r) { EXPECT_EQ(*r.calls, (Calls{"x", "x", "x"})); }}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST(ActionTiming, RepeatForeverCarriesTheOvershootIntoTheNextRound)
{
    Rig rig;
    rig.run(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), rig.mark("tick"))));
    // The time past the end of a round must count for the next one. If each round started afresh,
    // it would take three whole frames, and ten frames would give 3 ticks instead of 4.
    rig.step(0.1f, 10);
    EXPECT_EQ(rig.calls->size(), 4u); // 0.25, 0.5, 0.75, 1.0
    // A single long frame has to play every round that fits into it: four of 0.25 s.
    rig.step(1.0f);
    EXPECT_EQ(rig.calls->size(), 8u);
    EXPECT_TRUE(rig.running());

    Rig spin;
    spin.run(RepeatForever::create(RotateBy::create(1.0f, 360)));
    spin.step(0.25f, 4);
    EXPECT_EQ(spin.node->getRotation(), 360.0f);
    spin.step(0.25f, 2);
    // Each round turns on from where the last one ended, and the angle is not wrapped: one and a
    // half rounds read 540, not 180.
    EXPECT_EQ(spin.node->getRotation(), 540.0f);
}

TEST(ActionTiming, RepeatForeverOfNoLengthRunsOncePerFrame)
{
    Rig rig;
    // A round without length could repeat endlessly inside one frame, so it is held to one round a
    // frame. A counted Repeat, as in the last table row, plays all its rounds at once.
    rig.run(RepeatForever::create(Sequence::create(rig.mark("a"), nullptr)));
    rig.step(0.1f, 3);
    EXPECT_EQ(rig.calls->size(), 3u);
}

TEST(ActionTiming, FirstStepAdvancesAndZeroStepsDoNot)
{
    Rig rig;
    rig.run(MoveBy::create(1.0f, Vec2(100, 0)));
    rig.step(0.0f, 5);
    EXPECT_EQ(rig.node->getPositionX(), 0.0f);
    // The first step with a length counts in full and is not used up by starting the action: half
    // of 1 s gives 50 at once.
    rig.step(0.5f);
    EXPECT_EQ(rig.node->getPositionX(), 50.0f);
}

TEST(ActionTiming, MovesOfSeveralActionsOnOneNodeAddUp)
{
    Rig rig;
    rig.run(MoveBy::create(1.0f, Vec2(100, 0)));
    rig.run(MoveBy::create(0.5f, Vec2(0, 40)));
    rig.step(0.25f);
    // Both moves change the same position. If each wrote its own start plus progress, the later
    // one would wipe out the other's share; here 25 from the first and 20 from the second both
    // show.
    EXPECT_EQ(rig.node->getPosition(), Vec2(25, 20));
    rig.step(0.25f, 3);
    EXPECT_EQ(rig.node->getPosition(), Vec2(100, 40));
    EXPECT_FALSE(rig.running());
}

TEST(ActionTiming, EveryRelativeMoverAddsUpWithAnotherMove)
{
    // Factories again, so that every Rig gets a fresh action. All three movers travel (100, 0) in
    // total, and the jumps and the curve are back at height 0 by the end, so adding the (0, 40)
    // move gives (105, 45) from (5, 5) each time.
    const std::vector<std::pair<std::string, std::function<ActionInterval*()>>> movers = {
        {"MoveBy", [] { return MoveBy::create(1.0f, Vec2(100, 0)); }},
        {"JumpBy", [] { return JumpBy::create(1.0f, Vec2(100, 0), 30, 2); }},
        {"BezierBy", [] { return BezierBy::create(1.0f, BezierConfig{Vec2(20, 50), Vec2(80, -50), Vec2(100, 0)}); }},
    };
    for (const auto& [name, make] : movers) {
        Rig rig;
        rig.node->setPosition(Vec2(5, 5));
        rig.run(make());
        rig.run(MoveBy::create(0.5f, Vec2(0, 40)));
        rig.step(0.25f, 4);
        EXPECT_EQ(rig.node->getPosition(), Vec2(105, 45)) << name;
        EXPECT_FALSE(rig.running()) << name;
    }
}

TEST(ActionTiming, CompositeCreateRefusesAMissingAction)
{
    Rig rig;
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // A null between actions makes the whole create fail, instead of building a sequence cut short
    // at that point.
    EXPECT_EQ(Sequence::create(rig.mark("a"), nullptr, rig.mark("b")), nullptr);
    EXPECT_EQ(Spawn::create(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // A null after the last action just closes the list and is accepted.
    EXPECT_NE(Sequence::create(rig.mark("a"), nullptr), nullptr);
}

} // namespace
