/*
 * Checks a percentage meter made of a label and a bar: how a stored value is drawn, and how an
 * added amount is counted up or down over time. The tests store a value in the shared DataManager,
 * put a meter on the layer and compare the two parts, which follow different limits: the label
 * shows whole percents, while a drawn bar stays between 0 and 99.9.
 */
#include "GameItems/LimeItems/ParameterItem.h"
#include "GameItems/LimeItems/ParameterItemCreator.h"
#include "game/GameItems/WidgetTest.h"

#include "Common/DataManager.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"

#include <string>
#include <vector>

namespace {

using Lime::ParameterItem;

class ParameterItemTest : public gametest::WidgetTest {
protected:
    // The value is stored first because createItem(relationId) draws from it, and the meter joins
    // the layer before that call because its bar is made on entering the stage. The member keeps
    // just the latest meter, so a loop must remove one before it opens the next.
    ParameterItem* open(int relationId, float stored)
    {
        common::DataManager::getInstance()->setCharaParam(relationId, stored);
        meter = Lime::ParameterItemCreator::createItem();
        EXPECT_NE(meter, nullptr);
        if (!meter)
            return nullptr;
        meter->setPosition(640, 1000);
        layer->addChild(meter);
        meter->createItem(relationId);
        return meter;
    }
    std::string label() const { return meter->getMeterNum()->getString(); }
    float bar() const { return meter->getBar()->getPercentage(); }

    ParameterItem* meter = nullptr;
};

TEST_F(ParameterItemTest, TheStoredValueIsShownAsAWholePercentAndABarBelowAHundred)
{
    struct Case {
        float stored;
        const char* shown;
        float bar;
        const char* reset;
        float resetBar;
    };
    // The first draw and the reset differ for values out of range: 105 is shown as 105% at first
    // and as 100% after the reset, with the bar at 99.9 both times. Fractions are cut, not
    // rounded, so 99.5 gives 99%.
    const std::vector<Case> cases = {
        {45.3f, "45%", 45.3f, "45%", 45.3f}, {0, "0%", 0, "0%", 0},
        {100, "100%", 99.9f, "100%", 99.9f}, {99.5f, "99%", 99.5f, "99%", 99.5f},
        {105, "105%", 99.9f, "100%", 99.9f}, {-2, "0%", 0, "0%", 0},
        {-0.5f, "0%", -0.5f, "0%", 0},
    };
    for (const Case& c : cases) {
        ASSERT_NE(open(1, c.stored), nullptr);
        ASSERT_NE(meter->getBar(), nullptr);
        EXPECT_EQ(label(), c.shown) << c.stored;
        EXPECT_FLOAT_EQ(bar(), std::max(c.bar, 0.0f)) << c.stored;
        meter->resetCharaPercentage();
        EXPECT_EQ(label(), c.reset) << c.stored;
        EXPECT_FLOAT_EQ(bar(), c.resetBar) << c.stored;
        layer->removeChild(meter);
    }
}

TEST_F(ParameterItemTest, TheMeterDrawsWhenItsSceneHasComeInAndNotWithoutACharacter)
{
    common::DataManager::getInstance()->setCharaParam(3, 62.0f);
    meter = Lime::ParameterItemCreator::createItem(3);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getBar(), nullptr) << "the bar is made on entering the stage";
    layer->addChild(meter);
    EXPECT_EQ(label(), "62%");
    EXPECT_FLOAT_EQ(bar(), 62.0f);

    ParameterItem* none = Lime::ParameterItemCreator::createItem();
    ASSERT_NE(none, nullptr);
    layer->addChild(none);
    none->createItem(0);
    EXPECT_EQ(none->getMeterNum()->getString(), "0%") << "the layout's text";
    EXPECT_FLOAT_EQ(none->getBar()->getPercentage(), 100.0f) << "a full bar until a value is drawn";
    none->setDefaultPercentage();
    EXPECT_FLOAT_EQ(none->getBar()->getPercentage(), 0.0f);
}

// The label and bar values after each step, the first at 2.0 s and then every 0.05 s.
TEST_F(ParameterItemTest, ACountStepsByOneEveryTwentiethOfASecondFromTwoSecondsOn)
{
    struct Case {
        float start;
        float add;
        std::vector<std::string> labels;
        std::vector<float> bars;
    };
    // The steps follow the whole parts of start and end: 45.3 + 2.7 ends at 48, three steps from
    // 45, and the bar keeps its fraction with 46.3, 47.3 and 48.3. 45.6 + 0.3 stays within 45, so
    // nothing moves.
    const std::vector<Case> cases = {
        {45.3f, 2.7f, {"46%", "47%", "48%"}, {46.3f, 47.3f, 48.3f}},
        {98, 5, {"99%", "100%", "100%", "100%", "100%"}, {99, 99.9f}},
        {45.6f, 0.3f, {}, {}},
        {40, 0, {}, {}},
        {3, -5, {"2%", "1%", "0%", "0%", "0%"}, {2, 1, 0}},
        {50, -2.5f, {"49%", "48%", "47%"}, {49, 48, 47}},
        {99.5f, 0.6f, {"100%"}, {}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(open(2, c.start), nullptr);
        const std::string before = label();
        const float barBefore = bar();
        meter->setCharaPercentage(c.start, c.add);
        frame(1.99f);
        EXPECT_EQ(label(), before) << c.start << " + " << c.add << ": nothing before 2 s";
        EXPECT_FLOAT_EQ(bar(), barBefore);
        // Brings the time to 2.025 s, midway between the steps at 2.00 and 2.05, so that each
        // later frame of 0.05 s holds one step and rounding cannot push a step across a check.
        frame(0.035f);
        const std::size_t steps = std::max(c.labels.size(), c.bars.size());
        for (std::size_t i = 0; i < steps; ++i) {
            if (i < c.labels.size()) {
                EXPECT_EQ(label(), c.labels[i]) << c.start << " + " << c.add << " step " << i;
            }
            if (i < c.bars.size()) {
                EXPECT_NEAR(bar(), c.bars[i], 1e-4) << c.start << " + " << c.add << " step " << i;
            }
            frame(0.05f);
        }
        // The loop has run one frame beyond the last listed step, so this also shows that the
        // count has stopped. An empty list means no change: for 99.5 + 0.6 the label reaches 100%
        // while the bar stays at 99.5.
        EXPECT_EQ(label(), c.labels.empty() ? before : c.labels.back()) << c.start << " + " << c.add;
        EXPECT_NEAR(bar(), c.bars.empty() ? barBefore : c.bars.back(), 1e-4);
        layer->removeChild(meter);
    }
}

TEST_F(ParameterItemTest, EachTimelineByItsNumber)
{
    ASSERT_NE(open(1, 10), nullptr);
    // Numbers without a timeline of their own, here 0 and 9, lead to the default one.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "ChangeTimeline"}, {2, "KeyAnserTimeline"}, {3, "KeyAnserMoveTimeline"}, {0, "Default Timeline"}, {9, "Default Timeline"},
    };
    for (const auto& [number, name] : cases) {
        meter->setTimeline(static_cast<Lime::ParameterTimeline>(number));
        EXPECT_EQ(meter->getAnimationManager()->getRunningSequenceName(), name) << number;
    }
}

} // namespace
