/*
 * Drives property-changing actions directly, with no manager, and checks what they do to a node.
 * Each table row supplies the start state, the action and the checks; the single test body
 * supplies the order of calls. Progress is passed to update as a fraction from 0 to 1, so the
 * durations in the rows do not affect the results. The same end check runs on two nodes, one moved
 * by the action in two steps and one moved by its clone in a single step.
 */
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// Runs one action by hand on a node: half way (update(0.5)), then to the end (update(1)),
// and on a clone from the same start, which must end in the same state.
struct PropertyCase {
    std::string name;
    // Runs on both nodes before any action starts, since an action takes its start values from the
    // node. An empty body leaves the node's defaults, as in FadeOut, which starts from full
    // opacity.
    std::function<void(Node*)> prepare;
    // Builds a new action when the test runs instead of when the table is built, so the action
    // belongs to the pool cycle of its own test.
    std::function<Action*()> make;
    // For a jump of height 40, half way is the peak with one hop (y = 40) but the landing between
    // hops with two (y = 0). JumpTo leaves this check empty and relies on the end alone.
    std::function<void(Node*)> checkHalfWay;
    // Mostly compared exactly, so the last update has to land on the target itself. RotateTo from
    // 350 to 10 turns 20 degrees forward through 360, yet must finish at 10 and not at 370.
    // RotateBy is not wrapped: 30 + 360 stays 390.
    std::function<void(Node*)> checkEnd;
};

void PrintTo(const PropertyCase& c, std::ostream* os)
{
    *os << c.name;
}

class PropertyActions : public ::testing::TestWithParam<PropertyCase> {
protected:
    // Both nodes, the action and its clone pass through the shared pool, so it is emptied after
    // each row.
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

TEST_P(PropertyActions, HalfWayAndExactEnd)
{
    const PropertyCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    RefPtr<Node> other = Node::create();
    c.prepare(node.get());
    c.prepare(other.get());

    // Held in a RefPtr because no manager retains the action while it is stepped by hand.
    RefPtr<Action> action = c.make();
    // Cloned before the start, so the copy carries the settings of the action and nothing from a
    // run on the first node.
    RefPtr<Action> copy = action->clone();
    // Must come after prepare and before update: this is where the action meets its node and can
    // read the values it starts from.
    action->startWithTarget(node.get());
    action->update(0.5f);
    c.checkHalfWay(node.get());
    action->update(1.0f);
    // Stopping clears the current target but keeps the original one, which the two checks after
    // the end check confirm.
    action->stop();
    c.checkEnd(node.get());
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(action->getOriginalTarget(), node.get());

    copy->startWithTarget(other.get());
    // Goes straight to the end without a half-way step, so the final state may not depend on
    // earlier updates having run.
    copy->update(1.0f);
    c.checkEnd(other.get());
}

void at(Node* n, float x, float y)
{
    n->setPosition(x, y);
}

// Colour and opacity channels are whole numbers from 0 to 255, and the rows pin how they round and
// clamp. FadeOut half way is 127.5 and must read 128; TintTo from 166 to 255 gives 210.5 and must
// read 211. TintBy adds (100, -50, -100) to (200, 100, 10): the end would be (300, 50, -90) and is
// held to (255, 50, 0), while half way blue would be -40 and reads 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyActions,
    ::testing::Values(
        PropertyCase{"MoveTo", [](Node* n) { at(n, 10, 10); }, [] { return MoveTo::create(1, Vec2(30, -10)); },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(20, 0)); },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(30, -10)); }},
        PropertyCase{"MoveBy", [](Node* n) { at(n, 10, 10); }, [] { return MoveBy::create(1, Vec2(0.3f, 0.7f)); },
                     [](Node* n) { EXPECT_NEAR(n->getPositionY(), 10.35f, 1e-5); },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10.0f + 0.3f, 10.0f + 0.7f)); }},
        PropertyCase{"ScaleTo", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleTo::create(1, 1.0f, 0.0f); },
                     [](Node* n) {
                         // The axes move separately from 2.0: x is half way to 1.0 and y half way
                         // to 0.0.
                         EXPECT_EQ(n->getScaleX(), 1.5f);
                         EXPECT_EQ(n->getScaleY(), 1.0f);
                     },
                     [](Node* n) {
                         EXPECT_EQ(n->getScaleX(), 1.0f);
                         // Zero is a valid final scale and must be reached exactly.
                         EXPECT_EQ(n->getScaleY(), 0.0f);
                     }},
        PropertyCase{"ScaleBy", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleBy::create(1, 0.5f); },
                     [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.5f); },
                     [](Node* n) {
                         // The factor multiplies the starting scale, 2.0 * 0.5 = 1.0, and the
                         // single argument applies to both axes.
                         EXPECT_EQ(n->getScaleX(), 1.0f);
                         EXPECT_EQ(n->getScaleY(), 1.0f);
                     }},
        PropertyCase{"FadeTo", [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(1, 200); },
                     [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); },
                     [](Node* n) { EXPECT_EQ(n->getOpacity(), 200); }},
        PropertyCase{"FadeInFromWhereItIs", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(0.2f); },
                     [](Node* n) { EXPECT_EQ(n->getOpacity(), 155); },
                     [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        PropertyCase{"FadeOut", [](Node*) {}, [] { return FadeOut::create(1.25f); },
                     [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); },
                     [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        PropertyCase{"TintTo", [](Node* n) { n->setColor(Color3B(166, 166, 166)); },
                     [] { return TintTo::create(1, Color3B::WHITE); },
                     [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(211, 211, 211)); },
                     [](Node* n) { EXPECT_EQ(n->getColor(), Color3B::WHITE); }},
        PropertyCase{"TintByStaysInRange", [](Node* n) { n->setColor(Color3B(200, 100, 10)); },
                     [] { return TintBy::create(1, 100, -50, -100); },
                     [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(250, 75, 0)); },
                     [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 50, 0)); }},
        PropertyCase{"RotateToTakesTheShortWay", [](Node* n) { n->setRotation(350); },
                     [] { return RotateTo::create(1, 10); },
                     [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360.0f); },
                     [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f); }},
        PropertyCase{"RotateToBackwards", [](Node* n) { n->setRotation(10); },
                     [] { return RotateTo::create(1, -80); },
                     [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -35.0f); },
                     [](Node* n) { EXPECT_EQ(n->getRotation(), -80.0f); }},
        PropertyCase{"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 360); },
                     [](Node* n) { EXPECT_EQ(n->getRotation(), 210.0f); },
                     [](Node* n) { EXPECT_EQ(n->getRotation(), 390.0f); }},
        PropertyCase{"JumpByOneHop", [](Node* n) { at(n, 0, 0); }, [] { return JumpBy::create(1, Vec2(100, 0), 40, 1); },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(50, 40)); },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 0)); }},
        PropertyCase{"JumpByTwoHopsIsDownHalfWay", [](Node* n) { at(n, 0, 0); },
                     [] { return JumpBy::create(1, Vec2::ZERO, 40, 2); },
                     [](Node* n) { EXPECT_NEAR(n->getPositionY(), 0.0f, 1e-4); },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0, 0)); }},
        PropertyCase{"JumpTo", [](Node* n) { at(n, 7, 3); }, [] { return JumpTo::create(1, Vec2(0.1f, 0.2f), 10, 3); },
                     [](Node*) {}, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f, 0.2f)); }},
        PropertyCase{"BezierBy", [](Node* n) { at(n, 10, 0); },
                     [] { return BezierBy::create(1, BezierConfig{Vec2(60, 25), Vec2(-60, 50), Vec2(250, 100)}); },
                     // 3/8 c1 + 3/8 c2 + 1/8 end
                     [](Node* n) {
                         // The control points are offsets from the start at x = 10: 22.5 - 22.5 +
                         // 31.25 is added to it.
                         EXPECT_NEAR(n->getPositionX(), 10 + 31.25f, 1e-3);
                         // 9.375 + 18.75 + 12.5, on top of a start at y = 0.
                         EXPECT_NEAR(n->getPositionY(), 40.625f, 1e-3);
                     },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(260, 100)); }},
        PropertyCase{"BezierToIsInParentSpace", [](Node* n) { at(n, 10, 10); },
                     [] { return BezierTo::create(1, BezierConfig{Vec2(10, 90), Vec2(90, 90), Vec2(90, 10)}); },
                     [](Node* n) {
                         // Here the points are positions, so the start weighs in with 1/8 as well:
                         // 1.25 + 3.75 + 33.75 + 11.25 = 50.
                         EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-3);
                         // 1.25 + 33.75 + 33.75 + 1.25 = 70, below the control points at 90
                         // because the curve does not pass through them.
                         EXPECT_NEAR(n->getPositionY(), 70.0f, 1e-3);
                     },
                     [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(90, 10)); }},
        PropertyCase{"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
                     [](Node* n) { EXPECT_TRUE(n->isVisible()); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        PropertyCase{"Hide", [](Node*) {}, [] { return Hide::create(); },
                     [](Node* n) { EXPECT_FALSE(n->isVisible()); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

} // namespace
