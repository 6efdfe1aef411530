/*
 * Checks the easing curves in two forms: as plain float functions, and as wrappers around a move
 * that an ActionManager drives. One table of EaseCase rows feeds both parameterised tests, so a
 * row ties a curve to its wrapper through a shared value at a quarter of the time. The curve test
 * samples the function directly. The move test steps a node through the wrapped action and
 * compares its position with the same number. A separate plain test covers wrapping a null action.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseBounceInOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseElasticInOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/Easing.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using namespace engine;

namespace {

// A row needs its curve and its wrap to use the same settings, such as power 2 or period 0.3,
// because both tests compare against the one quarter value.
struct EaseCase {
    std::string name;
    std::function<float(float)> curve;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // The move test multiplies this by a distance of 100.2 and allows 1e-3, so it has to be right
    // to about 1e-5. That is tighter than the 1e-4 the curve test asks for.
    float quarter; // curve(0.25)
    // True when the curve leaves the range 0 to 1 somewhere between its ends, as the back and
    // elastic curves do.
    bool overshoots;
};

void PrintTo(const EaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class Easings : public ::testing::TestWithParam<EaseCase> {
protected:
    // Wrappers, moves and nodes made by a test go into the shared pool; draining it here keeps
    // them from piling up across rows.
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

TEST_P(Easings, CurveValuesAndExactEnds)
{
    const EaseCase& c = GetParam();
    EXPECT_EQ(c.curve(0.0f), 0.0f);
    EXPECT_EQ(c.curve(1.0f), 1.0f);
    EXPECT_NEAR(c.curve(0.25f), c.quarter, 1e-4);
    bool outside = false;
    // The two ends are left out because they were compared exactly above. The 1e-6 margin keeps
    // float rounding near 0 or 1 from counting as an overshoot.
    for (int i = 1; i < 100; ++i) {
        const float v = c.curve(i / 100.0f);
        outside = outside || v < -1e-6f || v > 1.0f + 1e-6f;
    }
    // Equality works in both directions: a back curve that stays inside the range fails just as a
    // sine curve that leaves it does.
    EXPECT_EQ(outside, c.overshoots);
}

TEST_P(Easings, EasedMoveFollowsTheCurveAndLandsExactly)
{
    const EaseCase& c = GetParam();
    RefPtr<ActionManager> manager(new ActionManager);
    // The new manager starts with a count of one and RefPtr adds its own, so this gives up the
    // first and leaves the handle as the owner.
    manager->release();
    RefPtr<Node> node = Node::create();
    node->setPosition(0.1f, 0);
    manager->addAction(c.wrap(MoveTo::create(1.0f, Vec2(100.3f, 0))), node.get(), false);
    // The first update already counts as elapsed time. For the In row the node is then at 0.1 +
    // 100.2 * 0.0625 = 6.3625.
    manager->update(0.25f);
    EXPECT_NEAR(node->getPositionX(), 0.1f + 100.2f * c.quarter, 1e-3);
    // Four steps of 0.25 add up to exactly 1.0 in binary floating point, so the last one reaches
    // the end with no remainder.
    manager->update(0.25f);
    manager->update(0.25f);
    manager->update(0.25f);
    // Compared without tolerance: adding a rounded difference to 0.1 could miss 100.3 by a float
    // step, and that would fail here.
    EXPECT_EQ(node->getPositionX(), 100.3f);
    // The update that completes the action must also remove it from the manager.
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
}

constexpr float PI = std::numbers::pi_v<float>;

// Expected values are written as formulas where the curve is short, for example BackIn gives
// 0.0625 * (0.675395 - 1.70158), about -0.0641. The elastic curves receive 0.3 explicitly while
// their wrappers are created without a period, so these rows also pin the wrappers' default. The
// last lambda turns the row name into the test name, so names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Curves, Easings,
    ::testing::Values(
        EaseCase{"In", [](float t) { return easing::in(t, 2); }, [](ActionInterval* a) { return EaseIn::create(a, 2); },
                 0.0625f, false},
        EaseCase{"Out", [](float t) { return easing::out(t, 2); }, [](ActionInterval* a) { return EaseOut::create(a, 2); },
                 0.5f, false},
        EaseCase{"InOut", [](float t) { return easing::inOut(t, 2); },
                 [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.125f, false},
        EaseCase{"SineIn", easing::sineIn, [](ActionInterval* a) { return EaseSineIn::create(a); },
                 1.0f - std::cos(PI / 8), false},
        EaseCase{"SineOut", easing::sineOut, [](ActionInterval* a) { return EaseSineOut::create(a); },
                 std::sin(PI / 8), false},
        EaseCase{"SineInOut", easing::sineInOut, [](ActionInterval* a) { return EaseSineInOut::create(a); },
                 0.5f * (1.0f - std::cos(PI / 4)), false},
        EaseCase{"ExponentialIn", easing::exponentialIn, [](ActionInterval* a) { return EaseExponentialIn::create(a); },
                 std::pow(2.0f, -7.5f), false},
        EaseCase{"ExponentialOut", easing::exponentialOut,
                 [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 1.0f - std::pow(2.0f, -2.5f), false},
        EaseCase{"ExponentialInOut", easing::exponentialInOut,
                 [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.5f * std::pow(2.0f, -5.0f), false},
        EaseCase{"BackIn", easing::backIn, [](ActionInterval* a) { return EaseBackIn::create(a); },
                 0.0625f * (2.70158f * 0.25f - 1.70158f), true},
        EaseCase{"BackOut", easing::backOut, [](ActionInterval* a) { return EaseBackOut::create(a); },
                 0.5625f * (2.70158f * -0.75f + 1.70158f) + 1.0f, true},
        EaseCase{"BackInOut", easing::backInOut, [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.0996818f, true},
        EaseCase{"BounceIn", easing::bounceIn, [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.02734f, false},
        EaseCase{"BounceOut", easing::bounceOut, [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.47266f, false},
        EaseCase{"BounceInOut", easing::bounceInOut, [](ActionInterval* a) { return EaseBounceInOut::create(a); },
                 0.1171875f, false},
        EaseCase{"ElasticIn", [](float t) { return easing::elasticIn(t, 0.3f); },
                 [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.00552f, true},
        EaseCase{"ElasticOut", [](float t) { return easing::elasticOut(t, 0.3f); },
                 [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.9116117f, true},
        EaseCase{"ElasticInOut", [](float t) { return easing::elasticInOut(t, 0.3f); },
                 [](ActionInterval* a) { return EaseElasticInOut::create(a); }, -0.0078125f, true}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

// A plain TEST, so it takes no row and does not use the fixture; the rows run under the separate
// suite name Curves/Easings.
TEST(Easings, RefuseAMissingInnerAction)
{
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
}

} // namespace
