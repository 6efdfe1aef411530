/*
 * Puts the answer effect item on a test layer and checks which timeline, back particles and flying
 * hearts each answer kind gives. The tests either go through setTimeline and let frames pass, or
 * call one of the item's callbacks directly to look at a single part. Particles and hearts keep
 * their state between calls, so the tests stop them first where a leftover would blur the result.
 */
#include "GameItems/LimeItems/ChoiceAnswerItem.h"
#include "GameItems/LimeItems/ChoiceAnswerItemCreator.h"
#include "game/GameItems/WidgetTest.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/ParticleSystemQuad.h"

#include <string>
#include <vector>

namespace {

using Lime::ChoiceAnswerItem;

class ChoiceAnswerItemTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        effect = Lime::ChoiceAnswerItemCreator::createItem();
        ASSERT_NE(effect, nullptr);
        effect->setPosition(0, 568);
        layer->addChild(effect);
        ASSERT_NE(effect->getParticleHeart(), nullptr);
        // At least two hearts are needed: the timing test reads list[1], and launching one heart
        // must differ from launching all.
        ASSERT_GT(effect->getParticleHeart()->getChildren().size(), 1u);
    }
    std::vector<engine::Node*> hearts() const { return effect->getParticleHeart()->getChildren(); }
    std::string running() const { return effect->getAnimationManager()->getRunningSequenceName(); }

    ChoiceAnswerItem* effect = nullptr;
};

TEST_F(ChoiceAnswerItemTest, EachKindPlaysItsTimelineParticlesAndHearts)
{
    struct Case {
        int kind;
        const char* timeline;
        bool bad;
        bool excellent;
        std::size_t flying;
        engine::Color3B colour;
    };
    const std::size_t all = hearts().size();
    const std::vector<Case> cases = {
        {0, "playAnswerBadAnime", true, false, all, engine::Color3B(166, 166, 166)},
        {1, "playAnswerGoodAnime", false, false, 1, engine::Color3B(255, 0, 0)},
        {2, "playAnswerExcellentAnime", false, true, all, engine::Color3B(255, 0, 0)},
    };
    for (const Case& c : cases) {
        // One item serves all three cases, so hearts left visible by kind 0 would be counted again
        // for kind 1, which launches a single one.
        effect->getBackParticle01()->stopSystem();
        effect->getBackParticle03()->stopSystem();
        for (engine::Node* heart : hearts()) {
            heart->stopAllActions();
            heart->setVisible(false);
        }
        effect->setTimeline(static_cast<Lime::AnswerTimeline>(c.kind));
        EXPECT_EQ(running(), c.timeline);
        EXPECT_EQ(effect->getAnswerKind(), c.kind);
        // The name and kind hold right after the call; particles and hearts are looked at after
        // 0.6 s.
        frame(0.6f);
        EXPECT_EQ(effect->getBackParticle01()->isActive(), c.bad) << c.timeline;
        EXPECT_EQ(effect->getBackParticle03()->isActive(), c.excellent) << c.timeline;
        std::size_t launched = 0;
        for (engine::Node* heart : hearts()) {
            if (!heart->isVisible())
                continue;
            ++launched;
            EXPECT_EQ(heart->getColor(), c.colour) << c.timeline;
        }
        EXPECT_EQ(launched, c.flying) << c.timeline;
    }
}

TEST_F(ChoiceAnswerItemTest, HeartsLeaveOneFifthOfASecondApartAndEndOnTheCurvesEnd)
{
    effect->__callbackParam(nullptr);
    frame(0.1f);
    const std::vector<engine::Node*> list = hearts();
    EXPECT_GT(list[0]->getOpacity(), 0) << "the first heart fades in at once";
    EXPECT_EQ(list[1]->getOpacity(), 0) << "the second waits 0.2 s";
    EXPECT_EQ(list[1]->getPosition(), engine::Vec2(0, 0));
    // 0.1 + 0.2 = 0.3 s have now passed, beyond the second heart's wait.
    frame(0.2f);
    EXPECT_GT(list[1]->getOpacity(), 0);
    // On a window 1136 high the curve rises a = 400 and goes 250 right of (10, 50).
    for (int i = 0; i < 40; ++i)
        frame(0.1f);
    // After 0.3 + 40 x 0.1 = 4.3 s the flights are over: x = 10 + 250 = 260 and y = 50 + 400 =
    // 450.
    for (engine::Node* heart : list) {
        EXPECT_NEAR(heart->getPositionX(), 260, 1e-3);
        EXPECT_NEAR(heart->getPositionY(), 450, 1e-3);
        EXPECT_EQ(heart->getOpacity(), 0) << "it stays where it ends, unseen";
    }
    // A new launch starts every heart from the holder's origin again.
    effect->__callbackParam(nullptr);
    // No frame runs after the launch, so the call itself must move the hearts back.
    for (engine::Node* heart : list)
        EXPECT_EQ(heart->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ChoiceAnswerItemTest, AnotherKindPlaysTheDefaultAndRestartsNoParticles)
{
    effect->getBackParticle01()->stopSystem();
    effect->getBackParticle03()->stopSystem();
    // 7 lies outside kinds 0 to 2. Both systems were stopped above, so one found active below
    // could have been started only by these calls.
    effect->setTimeline(static_cast<Lime::AnswerTimeline>(7));
    EXPECT_TRUE(running().empty() || running() == "Default Timeline") << running();
    effect->__callParticle(nullptr);
    EXPECT_FALSE(effect->getBackParticle01()->isActive());
    EXPECT_FALSE(effect->getBackParticle03()->isActive());
    EXPECT_EQ(effect->getBackParticle01()->getBlendFunc(), (engine::BlendFunc{770, 771}));
}

} // namespace
