/*
 * Pins down the timing, order and state of the scenario player, one behaviour at a time. A test
 * typically opens a script of one to three lines, runs the simulated clock to a moment counted
 * from kFirstLine, taps, and reads the player, its layout nodes, the recorded audio calls or the
 * host's counters. Time passes only in run() and frame(), so a check right after a tap sees what
 * the tap did at once. Behaviours with variants use a case struct, a fixture class that takes it
 * as parameter, and a list of cases. Two tests drive the still stack without a player.
 */
#include "ScenarioTest.h"

#include "Common/Characters/Character.h"
#include "Common/Characters/CharacterName.h"
#include "Common/Still/StillSprite.h"

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/storage/KeyValueStore.h"
#include "Common/Characters/CCBCharacter.h"
#include "Common/DataManager.h"

#include <functional>

namespace {

using namespace scenariotest;

// The start timeline (wait, 1 s) and the 0.5 s before line 1.
constexpr double kFirstLine = 1.5;

struct TypingCase {
    const char* name;
    std::string serif;
    double endsAt; // seconds after typing starts
};

class Typing : public ScenarioTest, public ::testing::WithParamInterface<TypingCase> {};

// A line ends at the time of its last character: 0.1 + (n - 1) x 0.15 s, at 0.1 s without any.
TEST_P(Typing, TheLineEndsAtItsLastCharacter)
{
    open(script({line(GetParam().serif), line("下一句")}));
    run(kFirstLine);
    // The two checks sit one frame either side of the end. Ten glyphs end after 1.45 s, which is
    // 87 frames: the flag must be off after 86 and on after 88.
    run(GetParam().endsAt - 1.0 / 60);
    EXPECT_FALSE(player->getTypewriter()->getLoadTextLineEndFlag());
    run(2.0 / 60);
    EXPECT_TRUE(player->getTypewriter()->getLoadTextLineEndFlag());
    EXPECT_TRUE(player->isTouchEnabled());
    tapText();
    run(0.2);
    EXPECT_EQ(player->getLineNumber(), 2);
}

// A trailing space or line break counts as a character: "abc " has four, so it ends at 0.1 + 3 x
// 0.15 = 0.55 s.
INSTANTIATE_TEST_SUITE_P(
    Lines, Typing,
    ::testing::Values(TypingCase{"TenGlyphs", "一二三四五六七八九十", 1.45},
                      TypingCase{"TrailingLineBreak", "一二三\n", 0.55},
                      TypingCase{"TrailingSpace", "abc ", 0.55},
                      TypingCase{"Empty", "", 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, ThePlayersNameReplacesThePlaceholderAndAnEmptyNameRemovesIt)
{
    for (const char* name : {"小美", ""}) {
        common::DataManager::getInstance()->setUserName(name);
        open(script({line("●●●，你来了！")}));
        // The label holds the whole line once typing starts. After 0.2 s just the first glyph is
        // due, yet the full string can already be compared.
        run(kFirstLine + 0.2);
        EXPECT_EQ(typedText(), std::string(name) + "，你来了！");
        // Both rounds share one fixture, so the first player is closed and given time to leave
        // before the next opens.
        tapSkip();
        run(2.5);
    }
}

TEST_F(ScenarioTest, ATapWhileTypingShowsTheLineWholeAndTheNextTapAdvances)
{
    open(script({line("一二三四五六七八九十"), line("第二句")}));
    // Ten glyphs need 1.45 s, so a tap at 0.3 s falls in the middle of the typing.
    run(kFirstLine + 0.3);
    tapText();
    EXPECT_TRUE(player->getTypewriter()->getLoadTextLineEndFlag());
    EXPECT_EQ(player->getLineNumber(), 2) << "the line counts as typed";
    tapText();
    run(0.2);
    EXPECT_EQ(typedText(), "第二句");
}

// Taps before a line has started typing change nothing: after the start timeline, between a
// timeline's end and the typing, during the figures' entrance.
TEST_F(ScenarioTest, TapsBeforeTypingStartsAreIgnored)
{
    VariantMap second = line("第二句", VariantMap{{"character", figure(2, 1, 12)}});
    open(script({line("第一句"), second}));
    for (int i = 0; i < 7; ++i) {
        run(0.2);
        tapText();
    }
    EXPECT_EQ(player->getLineNumber(), 1);
    EXPECT_EQ(typedText(), "") << "nothing typed before line 1 starts";
    run(1.0);
    tapText();
    run(0.3);
    tapText(); // during the 0.85 s of the entrance
    run(0.3);
    EXPECT_EQ(player->getLineNumber(), 2);
    EXPECT_FALSE(player->getTypewriter()->isTyping());
    // Brings the time since the advance to 0.3 + 0.3 + 0.5 = 1.1 s, past the 0.85 s entrance. The
    // tap made during the entrance neither shortened it nor skipped the line.
    run(0.5);
    EXPECT_EQ(typedText(), "第二句");
}

// ---- Fades ----

struct FadeCase {
    const char* name;
    const char* flag;
    double black;  // seconds to full black after the tap
    // Also counted from the tap. It equals `black` when the next line is applied as soon as the
    // screen is black, as in the short fade.
    double appliedAt;
    double clearAt; // back to 0
};

class Fades : public ScenarioTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fades, TheAdvanceGoesThroughBlack)
{
    VariantMap sound{{"se", VariantMap{{"3", VariantMap{{"path", "Sounds/se_wave.mp3"}}}}}};
    open(script({line("第一句", VariantMap{{GetParam().flag, true}}), line("第二句", VariantMap{{"sound", sound}})}));
    run(kFirstLine + 0.5);
    tapText();
    // Cleared after the tap, so the two plays counted at the end both happen while time runs.
    audio->clearCalls();
    engine::LayerColor* fade = player->getFadeLayer();
    run(GetParam().black);
    EXPECT_EQ(fade->getOpacity(), 255);
    EXPECT_EQ(fade->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(player->getLineNumber(), 2);
    // Goes on to one frame after the line is applied. For the short fade the difference is 0,
    // which leaves just that frame.
    run(GetParam().appliedAt - GetParam().black + 1.0 / 60);
    EXPECT_EQ(typedText().empty() ? 0 : 1, 1) << "line 2 is applied under the black";
    // Ends one frame after clearAt, because of the frame added in the step before.
    run(GetParam().clearAt - GetParam().appliedAt);
    EXPECT_EQ(fade->getOpacity(), 0);
    // Timing 3 of line 2 is raised before and after the fade: its effect plays twice.
    EXPECT_EQ(audioCalls("playEffect Sounds/se_wave.mp3").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Flags, Fades,
                         ::testing::Values(FadeCase{"Long", "fadeFlag", 2.0, 3.0, 4.0},
                                           FadeCase{"Short", "fadeShortFlag", 1.0, 1.0, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, AFadeFlagOnTheLastLineDoesNothing)
{
    open(script({line("最后一句", VariantMap{{"fadeFlag", true}})}), true);
    // Four glyphs take 0.55 s, so the line is complete and the tap ends the script.
    run(kFirstLine + 1.0);
    tapText();
    run(0.5);
    EXPECT_EQ(player->getPhase(), TypewriterLayer::Phase::Closing);
    // White is the endFadeColor that script() sets; a line's own fade would have turned the layer
    // black.
    EXPECT_EQ(player->getFadeLayer()->getColor(), engine::Color3B::WHITE) << "the end colour";
    run(2.0);
    EXPECT_EQ(host->closes, 1);
    EXPECT_EQ(host->allLoadEnds, 1);
    EXPECT_EQ(host->resultTag, 0);
}

// ---- Timelines and waits ----

struct WaitCase {
    const char* name;
    int id;
    // Whether the line asks the box to wait. When false the key is left out of the script, not set
    // to false.
    bool callback;
    bool waits;        // the box waits for the timeline
    bool skipsLine;    // the line is never typed (types 1 and 14)
};

class TimelineWaits : public ScenarioTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TimelineWaits, TheBoxStartsOnceAtTheRightTime)
{
    VariantMap anime{{"id", GetParam().id}};
    if (GetParam().callback)
        anime["callback"] = true;
    open(script({line("第一句"), line("第二句", VariantMap{{"playViewAnime", anime}}), line("第三句")}));
    run(kFirstLine + 0.5);
    tapText();
    // Long enough for the tap to take effect, and short enough that a timeline which holds the box
    // is still running.
    run(0.05);
    EXPECT_EQ(player->isWaitingForTimeline(), GetParam().waits);
    // Outlasts the timelines in the table together with the typing after them, so what follows is
    // the settled state.
    run(6);
    if (GetParam().skipsLine) {
        EXPECT_EQ(player->getLineNumber(), 4) << "line 3 typed";
        EXPECT_EQ(typedText(), "第三句");
    } else {
        EXPECT_EQ(player->getLineNumber(), 3) << "line 2 typed once";
        EXPECT_EQ(typedText(), "第二句");
    }
    EXPECT_FALSE(player->isBusy());
    // Starting the box a second time for the same line could leave another node beside this one.
    EXPECT_EQ(player->getTypewriter()->getParent()->getChildrenCount(), 1u) << "one typed-text node";
    tapText();
    run(1);
    EXPECT_NE(player->getPhase(), TypewriterLayer::Phase::Opening);
}

// The callback flag alone does not hold the box: ids 40 and 0 set it and still go on at once. Ids
// 1 and 14 wait, and then pass over their own line.
INSTANTIATE_TEST_SUITE_P(
    Timelines, TimelineWaits,
    ::testing::Values(WaitCase{"StillBeforeWaits", 2, true, true, false}, WaitCase{"StillBeforeAtOnce", 2, false, false, false},
                      WaitCase{"DateAnimeWaits", 11, true, true, false}, WaitCase{"DateAnimeAtOnce", 12, false, false, false},
                      WaitCase{"FadeOutWaits", 6, true, true, false}, WaitCase{"SwingAtOnce", 10, false, false, false},
                      WaitCase{"WakeUpWaits", 13, true, true, false}, WaitCase{"WaitSkipsTheLine", 14, true, true, true},
                      WaitCase{"MainSkipsTheLine", 1, true, true, true}, WaitCase{"UnknownEndsAtOnce", 40, true, false, false},
                      WaitCase{"CallbackWithoutId", 0, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, TheDateAnimationChainPlaysItsSoundsAndThenStartsTheBox)
{
    VariantMap centre = figure(2, 2);
    open(script({line("第一句", VariantMap{{"character", centre}}),
                 line("（电影开场了。）", VariantMap{{"playViewAnime", VariantMap{{"id", 11}, {"callback", true}}}})}));
    run(kFirstLine + 0.8);
    tapText();
    run(0.05);
    // A figure's node carries its character type as its tag, here 2, and hangs under the node of
    // its slot.
    auto* figureNode = player->getLayout()->getCCharaPos()->getChildByTag(2);
    ASSERT_NE(figureNode, nullptr) << "the centre figure fades out first";
    // The checks follow the chain from the tap: by 1.55 s the buzzer has sounded and the music is
    // off, by 3.05 s the cinema music plays while the box still waits, and by 4.25 s the wait is
    // over.
    run(1.5);
    EXPECT_EQ(audioCalls("playEffect Sounds/se_buzzer.mp3").size(), 1u);
    EXPECT_EQ(audio->currentMusic(), "");
    run(1.5);
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm_cinema.mp3");
    EXPECT_TRUE(player->isWaitingForTimeline());
    run(1.2);
    EXPECT_FALSE(player->isWaitingForTimeline());
    run(1.0);
    EXPECT_EQ(typedText(), "（电影开场了。）");
}

TEST_F(ScenarioTest, TheDateAnimationWithAnEmptyCentreSlotGoesOn)
{
    // The line brings no figure, so there is nothing in the centre to fade out. The chain must
    // reach its sound and its text all the same.
    open(script({line("（玻璃的声音。）", VariantMap{{"playViewAnime", VariantMap{{"id", 12}, {"callback", true}}}})}));
    run(kFirstLine + 3);
    EXPECT_EQ(audioCalls("playEffect Sounds/se_glass.mp3").size(), 1u);
    EXPECT_EQ(typedText(), "（玻璃的声音。）");
}

TEST_F(ScenarioTest, EveryTimelineStartPutsBackTheStartPictures)
{
    open(script({line("第一句", VariantMap{{"bgImage", VariantMap{{"path", "ccbResources/TextBox/bg/bg_cafe.png"}}},
                                          {"playViewAnime", VariantMap{{"id", 10}}}}),
                 line("第二句", VariantMap{{"bgImage", VariantMap{{"visible", false}}}}),
                 line("第三句", VariantMap{{"bgImage", VariantMap{{"visible", false}, {"path", "ccbResources/TextBox/bg/bg_gym.png"}}}})}));
    run(kFirstLine + 0.1);
    auto* bg = player->getLayout()->getBackground();
    // This is the script's startBgImage. The line names bg_cafe, but it also starts timeline 10,
    // and that start puts the first picture back over it.
    EXPECT_EQ(bg->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("ccbResources/TextBox/bg/bg_sea.png"));
    run(1);
    tapText();
    run(0.1);
    EXPECT_FALSE(bg->isVisible());
    run(1);
    tapText();
    run(0.1);
    // The line says visible = false as well; the path wins over it.
    EXPECT_TRUE(bg->isVisible()) << "a path shows the picture";
    EXPECT_EQ(bg->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("ccbResources/TextBox/bg/bg_gym.png"));
}

// ---- Stills ----

TEST_F(ScenarioTest, TheStillStackStepsDownAndWraps)
{
    engine::RefPtr<Still::StillSprite> still(Still::StillSprite::create(art.at("3").asVariantMap()));
    ASSERT_EQ(still->getStillCount(), 4);
    container->addChild(still.get());
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        // Read before stepping, so the list begins with the top picture, 4, and its fifth entry
        // shows the wrap from 1 back to 4.
        shown.push_back(still->getCurrentStill());
        still->viewNextStill();
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 4}));
    // Five steps from 4 go 3, 2, 1, 4, 3, so the third picture is the one left opaque. The
    // pictures are children tagged 1 to 4.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(still->getChildByTag(k)->getOpacity(), k == 3 ? 255 : (k == 4 ? 0 : 0)) << k;
    // The fade form: the top fades out over the time, the next shows at once.
    still->viewNextStillfadeIn(1.5f);
    EXPECT_EQ(still->getCurrentStill(), 2);
    EXPECT_EQ(still->getChildByTag(2)->getOpacity(), 255);
    // Half of the 1.5 s fade. The 0.8 s that follow end at 1.55 s, just past it.
    run(0.75);
    EXPECT_GT(still->getChildByTag(3)->getOpacity(), 0);
    run(0.8);
    EXPECT_EQ(still->getChildByTag(3)->getOpacity(), 0);
}

TEST_F(ScenarioTest, StillsWithoutPicturesOrPartsMakeAnEmptyStack)
{
    // The entries are an empty map, a number in place of the list, a list without parts, and one
    // whose path list has the wrong type and whose part names no real picture.
    for (const VariantMap& entry : {VariantMap{}, VariantMap{{"StillList", 3}},
                                    VariantMap{{"StillList", VariantMap{{"StillPartsList", VariantVector{}}}}},
                                    VariantMap{{"StillList", VariantMap{{"SpritePathList", VariantMap{}},
                                                                         {"StillPartsList", VariantVector{VariantVector{"nope.png"}}}}}}}) {
        engine::RefPtr<Still::StillSprite> still(Still::StillSprite::create(entry));
        ASSERT_NE(still, nullptr);
        // Stepping must cope with having no current picture, in both forms.
        still->viewNextStill();
        still->viewNextStillfadeIn(1);
    }
}

TEST_F(ScenarioTest, AStillIsMadeOnceForACharacterAndChangesAfterItsDelay)
{
    VariantMap make{{"stillCharaTag", 2}, {"make", true}, {"visible", true}, {"textBox", true}, {"fadeColor", rgb(0, 0, 64)}};
    // Asks for another character, so a still made anew here would show up as a different object
    // from the first.
    VariantMap again{{"stillCharaTag", 3}, {"make", true}, {"change", 1.5}, {"delayTime", 2.0}, {"fadeColor", rgb(255, 0, 0)}};
    open(script({line("第一句", VariantMap{{"stillImage", VariantMap{{"make", true}}}}),
                 line("第二句", VariantMap{{"stillImage", make}}), line("第三句", VariantMap{{"stillImage", again}})}));
    run(kFirstLine + 0.6);
    EXPECT_EQ(player->getStill(), nullptr) << "no character, no still";
    tapText();
    run(0.05);
    ASSERT_NE(player->getStill(), nullptr);
    EXPECT_TRUE(player->isWaitingForTimeline());
    EXPECT_FALSE(player->getLayout()->getTextboxLayer()->isVisible());
    EXPECT_EQ(player->getLayout()->getFadeLayer()->getColor(), engine::Color3B(0, 0, 64));
    Still::StillSprite* first = player->getStill();
    run(2.5);
    tapText();
    run(0.05);
    EXPECT_EQ(player->getStill(), first) << "a second make changes nothing";
    EXPECT_EQ(player->getLayout()->getFadeLayer()->getColor(), engine::Color3B(0, 0, 64)) << "no colour without visible";
    // Now 2.05 s after the tap and past the 2.0 s delay. The fade form makes the next picture
    // current at once, so 3 is expected although the 1.5 s change is still running.
    run(2.0);
    EXPECT_EQ(first->getCurrentStill(), 3);
}

TEST_F(ScenarioTest, AClosingStillWithATimelinePlaysPastTheLastLineOnce)
{
    VariantMap closing{{"stillImage", VariantMap{{"visible", false}}}, {"delayTime", 3.0}};
    open(script({line("最后一句", VariantMap{{"closeStillImage", closing}})}));
    run(kFirstLine + 1.0);
    tapText();
    // No time has run since the tap: the phase changes and the box hides within the tap itself.
    EXPECT_EQ(player->getPhase(), TypewriterLayer::Phase::ClosingStill);
    EXPECT_FALSE(player->getLayout()->getTextboxLayer()->isVisible());
    run(1.5);
    tapText();
    EXPECT_FALSE(player->getLayout()->getTextboxLayer()->isVisible()) << "the timeline's end starts no box";
    // 1.5 + 1.6 = 3.1 s after the tap that started it, just past the 3.0 s delay. The tap in
    // between did not cut it short.
    run(1.6);
    EXPECT_EQ(player->getPhase(), TypewriterLayer::Phase::Closing);
    run(2.1);
    EXPECT_EQ(host->closes, 1);
}

// ---- Slots and actions ----

TEST_F(ScenarioTest, SlotsTakeTheLastFigureWithItsOwnActions)
{
    VariantMap hidden = figure(0, 1, 0, 0, false);
    open(script({line("一", VariantMap{{"character", figure(0, 1)}}),
                 line("二", VariantMap{{"character", hidden}}),
                 line("三", VariantMap{{"character", figure(2, 1, 5, 6)}, {"partner01", figure(2, 3, 0, 0)}})}));
    run(kFirstLine + 0.3);
    EXPECT_EQ(player->getSlotTag(0), 1);
    tapText();
    run(0.5);
    // A slot's tag is the type of the character in it, and 0 means empty. The figure's node has to
    // go as well, which the child count shows.
    EXPECT_EQ(player->getSlotTag(0), 0) << "a hidden figure leaves its slot empty";
    EXPECT_EQ(player->getLayout()->getLCharaPos()->getChildrenCount(), 0u);
    tapText();
    run(0.05);
    EXPECT_EQ(player->getSlotTag(2), 3) << "the partner replaces the speaker";
    EXPECT_EQ(player->getSlotStartAction(2), 0);
    EXPECT_EQ(player->getSlotEndAction(2), 0);
    // 0.35 s after the tap, well within the 0.85 s for which an entrance holds the typing back.
    run(0.3);
    EXPECT_TRUE(player->getTypewriter()->isTyping() || player->getTypewriter()->getLoadTextLineEndFlag())
        << "no entrance wait";
}

TEST_F(ScenarioTest, EntrancesDelayTheTypingAndExitsHoldTapsOff)
{
    open(script({line("一二", VariantMap{{"character", figure(1, 4, 3, 8)}}), line("三")}));
    run(kFirstLine + 0.8);
    EXPECT_FALSE(player->getTypewriter()->isTyping()) << "0.85 s of entrance";
    run(0.1);
    EXPECT_TRUE(player->getTypewriter()->isTyping());
    // Typing starts 0.85 s after the line does and two glyphs take 0.25 s, so the line ends at
    // 1.10 s. This is 1.20 s: typed, but with the exit still running and taps off. By 1.70 s they
    // are on again.
    run(0.3);
    EXPECT_TRUE(player->getTypewriter()->getLoadTextLineEndFlag());
    EXPECT_FALSE(player->isTouchEnabled());
    run(0.5);
    EXPECT_TRUE(player->isTouchEnabled());
    EXPECT_TRUE(player->getGlyph()->isVisible());
}

struct ActionCase {
    int action;
    float startX; // where the figure is put first (none for out and in-place actions: 0)
    float endX;
    // Seconds from the start of the line until the figure rests at endX.
    double length;
};

class Actions : public ScenarioTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Actions, MoveTheFigureFromAndToTheirPoints)
{
    open(script({line("一", VariantMap{{"character", figure(2, 1, GetParam().action)}})}));
    run(kFirstLine);
    // Zero seconds keep the clock at the start of the line, so the position read below is the
    // starting point and not one on the way.
    frame(0);
    engine::Node* fig = player->getLayout()->getCCharaPos()->getChildByTag(1);
    ASSERT_NE(fig, nullptr);
    EXPECT_FLOAT_EQ(fig->getPositionX(), GetParam().startX);
    run(GetParam().length + 0.05);
    EXPECT_FLOAT_EQ(fig->getPositionX(), GetParam().endX);
    EXPECT_FLOAT_EQ(fig->getPositionY(), 0);
}

// Actions 1 and 5 start at -100 and 3 and 7 at 1280. The last three stay at 0 throughout, so for
// them the test checks that nothing moves the figure.
INSTANTIATE_TEST_SUITE_P(Entrances, Actions,
                         ::testing::Values(ActionCase{1, -100, 0, 1.5}, ActionCase{3, 1280, 0, 1.5},
                                           ActionCase{5, -100, 0, 1.5}, ActionCase{7, 1280, 0, 1.5},
                                           ActionCase{9, 0, 0, 0.3}, ActionCase{10, 0, 0, 0.5},
                                           ActionCase{11, 0, 0, 1.0}));

TEST_F(ScenarioTest, AJumpInFromTheRightHopsTwiceAndTheOthersThrice)
{
    for (auto [action, hops] : {std::pair{1, 3}, std::pair{3, 2}}) {
        open(script({line("一", VariantMap{{"character", figure(2, 1, action)}})}));
        run(kFirstLine);
        frame(0);
        engine::Node* fig = player->getLayout()->getCCharaPos()->getChildByTag(1);
        int landings = 0;
        bool up = false;
        // 95 frames are about 1.58 s, which covers the whole 1.5 s move.
        for (int i = 0; i < 95; ++i) {
            frame(1.0f / 60);
            // A landing is a return to a height of 1 or less after having been above it. The
            // margin keeps tiny heights near the ground from counting as hops.
            if (fig->getPositionY() > 1)
                up = true;
            else if (up) {
                up = false;
                ++landings;
            }
        }
        EXPECT_EQ(landings, hops) << action;
        tapSkip();
        run(2.5);
    }
}

TEST_F(ScenarioTest, AFadeInMakesThePartsClearAtOnceAndFullFromPointThreeToPointEight)
{
    open(script({line("一", VariantMap{{"character", figure(2, 1, 12)}})}));
    run(kFirstLine);
    frame(0);
    auto* fig = dynamic_cast<common::Character*>(player->getLayout()->getCCharaPos()->getChildByTag(1));
    ASSERT_NE(fig, nullptr);
    // The fade is read on a part of the figure, since the parts are what it makes clear.
    engine::Node* body = fig->getArt()->getBody();
    EXPECT_EQ(body->getOpacity(), 0);
    // The samples fall at 0.28, 0.58 and 0.88 s: before the fade begins at 0.3 s, inside it, and
    // after its end at 0.8 s.
    run(0.28);
    EXPECT_EQ(body->getOpacity(), 0);
    run(0.3);
    EXPECT_GT(body->getOpacity(), 0);
    EXPECT_LT(body->getOpacity(), 255);
    run(0.3);
    EXPECT_EQ(body->getOpacity(), 255);
}

TEST_F(ScenarioTest, IllustrationTypesAndTimelinesPickTheParts)
{
    VariantMap surprise = figure(2, 1);
    surprise["illustType"] = "Surprise"; // its timeline shakes with wide eyes
    VariantMap defaultNamed = figure(0, 1);
    defaultNamed["illustType"] = "Smile";
    defaultNamed["charaAnimeTimeline"] = "Default Timeline";
    VariantMap partner = figure(1, 3);
    open(script({line("一", VariantMap{{"character", surprise}, {"partner01", defaultNamed}, {"partner02", partner}})}));
    run(kFirstLine + 0.1);
    auto part = [&](int slotTag, engine::Node* slot) {
        return dynamic_cast<common::Character*>(slot->getChildByTag(slotTag));
    };
    // The same character stands in two slots, both nodes tagged 1, and they are told apart by the
    // slot they hang under.
    auto* c = part(1, player->getLayout()->getCCharaPos());
    auto* l = part(1, player->getLayout()->getLCharaPos());
    auto* r = part(3, player->getLayout()->getRCharaPos());
    ASSERT_TRUE(c && l && r);
    auto* frames = engine::SpriteFrameCache::getInstance();
    // Compares where a frame lies in its sheet, which tells which picture a part shows. The name
    // must be in the frame cache by then, as the result is used at once.
    auto rectOf = [&](const char* name) { return frames->getSpriteFrameByName(name)->getRect().origin; };
    EXPECT_EQ(c->getArt()->getMe()->getTextureRect().origin, rectOf("natsuki_me01.png")) << "the layout's eyes";
    EXPECT_EQ(c->getArt()->getKuchi()->getTextureRect().origin, rectOf("natsuki_kuchi03.png"));
    EXPECT_TRUE(c->getArt()->getEtc02()->isVisible());
    EXPECT_EQ(l->getArt()->getMe()->getTextureRect().origin, rectOf("natsuki_me02.png"));
    // The speaker stands in front at 10 in full colour. A partner stands behind at 5, and is
    // darkened to 166 in each channel.
    EXPECT_EQ(c->getLocalZOrder(), 10);
    EXPECT_EQ(l->getLocalZOrder(), 5);
    EXPECT_EQ(r->getArt()->getBody()->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(c->getArt()->getBody()->getColor(), engine::Color3B::WHITE);
}

// ---- Name plates ----

struct NameCase {
    const char* name;
    int type;
    bool nameFlag;
    bool unnamed;
    const char* shown; // "" for no plate
};

class NamePlates : public ScenarioTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamePlates, ShowTheSpeakersName)
{
    // The figure is hidden on purpose: the plate depends on the line's flags and the character
    // type, not on a figure being on screen.
    VariantMap more{{"character", figure(2, GetParam().type, 0, 0, false)}};
    if (GetParam().nameFlag)
        more["nameFlag"] = true;
    if (GetParam().unnamed)
        more["nameNoneFlag"] = true;
    open(script({line("一", more)}));
    run(kFirstLine + 0.1);
    engine::Sprite* holder = player->getLayout()->getName();
    // An empty string begins with its terminating zero, so this is false for the case without a
    // plate.
    const bool plate = *GetParam().shown != 0;
    EXPECT_EQ(player->getLayout()->getTextboxName()->isVisible(), plate);
    ASSERT_EQ(holder->getChildrenCount(), plate ? 1u : 0u);
    if (plate) {
        // The label is two levels down: the holder has one plate node, and the label is that
        // node's first child.
        auto* label = dynamic_cast<engine::Label*>(holder->getChildren()[0]->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), GetParam().shown);
    }
}

// The unnamed flag hides a name that is known, as type 3 shows. Types 0 and 9 give the same
// question marks without it, while 99 has a name of its own.
INSTANTIATE_TEST_SUITE_P(Plates, NamePlates,
                         ::testing::Values(NameCase{"Yu", 3, true, false, "悠"}, NameCase{"Unnamed", 3, true, true, "？？？"},
                                           NameCase{"Zero", 0, true, false, "？？？"}, NameCase{"Nine", 9, true, false, "？？？"},
                                           NameCase{"Extra", 99, true, false, "搭讪男"}, NameCase{"NoFlag", 3, false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sound cues ----

TEST_F(ScenarioTest, SoundCuesPlayAtTheirTimingsInOrder)
{
    VariantMap one{{"bgm", VariantMap{{"1", VariantMap{{"path", "Sounds/bgm_date.mp3"}}}}},
                   {"se", VariantMap{{"9", VariantMap{{"path", "Sounds/se_heart.mp3"}}}}},
                   {"voice", VariantMap{{"7", VariantVector{VariantMap{{"path", "Sounds/voice/v01_01.mp3"}, {"time", 0}},
                                                           VariantMap{{"path", ""}, {"time", 0}},
                                                           VariantMap{{"path", "Sounds/voice/v01_02.mp3"}, {"time", 2.5}}}}}}};
    VariantMap two{{"bgm", VariantMap{{"4", VariantMap{{"path", ""}}}}}};
    VariantMap three{{"bgm", VariantMap{{"4", VariantMap{}}}}};
    open(script({line("一二三", VariantMap{{"sound", one}}), line("二", VariantMap{{"sound", two}}),
                 line("三", VariantMap{{"sound", three}})}));
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm_date.mp3") << "timing 1 uses line 1 before it is applied";
    run(kFirstLine + 0.05);
    EXPECT_EQ(audioCalls("playEffect Sounds/voice/v01_01.mp3").size(), 1u);
    // Tags count up from 1000. The list has three voices, but the one with the empty path takes no
    // tag, so the third gets 1001.
    EXPECT_EQ(player->getVoiceTags(), (std::vector<int>{1000, 1001}));
    // Three glyphs end at 0.1 + 2 x 0.15 = 0.4 s and the effect is due 0.1 s later, at 0.5 s. The
    // checks at 0.45 and 0.60 s lie on either side.
    run(0.4);
    EXPECT_EQ(audioCalls("playEffect Sounds/se_heart.mp3").size(), 0u);
    run(0.15);
    EXPECT_EQ(audioCalls("playEffect Sounds/se_heart.mp3").size(), 1u) << "0.1 s after the line is typed";
    tapText(); // before 2.5 s: the second voice is cancelled and the first stopped
    EXPECT_TRUE(player->getVoiceTags().empty());
    EXPECT_FALSE(audioCalls("stopAllEffects").empty());
    // Goes past the 2.5 s at which the cancelled voice would have played.
    run(3);
    EXPECT_EQ(audioCalls("playEffect Sounds/voice/v01_02.mp3").size(), 0u);
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm_date.mp3") << "an empty path leaves the music";
    EXPECT_EQ(audioCalls("playBackgroundMusic Sounds/bgm_date.mp3").size(), 1u) << "not restarted";
    tapText();
    run(0.5);
    EXPECT_EQ(audio->currentMusic(), "") << "no path stops it";
}

TEST_F(ScenarioTest, TheBoxHidesAndComesBackAndTapsDuringItsMovesAreIgnored)
{
    open(script({line("一")}));
    run(kFirstLine + 0.5);
    engine::Layer* box = player->getLayout()->getTextboxLayer();
    const float home = box->getPositionY();
    EXPECT_FLOAT_EQ(home, player->getTextBoxHome());
    tapScene();
    // Falls at the very start of the hiding move, and the tap 0.1 s later falls within it. If
    // either counted, the box would be on its way back at the check below.
    tapScene();
    run(0.1);
    tapScene();
    run(0.4);
    EXPECT_TRUE(player->isTextBoxHidden());
    EXPECT_FLOAT_EQ(box->getPositionY(), home - 380);
    tapScene();
    frame(0);
    // The return does not start where the hiding ended. With a home of 100 the box hides at -280,
    // is put at -400 first, and rises home from there.
    EXPECT_FLOAT_EQ(box->getPositionY(), -400);
    run(0.3);
    EXPECT_FALSE(player->isTextBoxHidden());
    EXPECT_FLOAT_EQ(box->getPositionY(), home);
}

TEST_F(ScenarioTest, TheBoxSitsAboveTheBannerOrAtTheBottomWithoutAds)
{
    open(script({line("一")}));
    EXPECT_FLOAT_EQ(player->getTextBoxHome(), 100);
    tapSkip();
    run(2.5);
    // Set between the two players: the first was opened with the flag unset and sits at 100, and
    // the second finds it set when it is opened.
    engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", true);
    open(script({line("一")}));
    EXPECT_FLOAT_EQ(player->getTextBoxHome(), 0);
}

TEST_F(ScenarioTest, TheDimmingLayerLeavesTheSceneOpaque)
{
    open(script({line("一")}));
    EXPECT_EQ(player->getDimLayer()->getOpacity(), 75);
    // Cascading would pass the 75 on to the layer's children and make them see-through too.
    EXPECT_FALSE(player->getDimLayer()->isCascadeOpacityEnabled());
    EXPECT_EQ(player->getLayout()->getDisplayedOpacity(), 255);
}

} // namespace
