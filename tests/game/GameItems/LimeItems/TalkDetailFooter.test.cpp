/*
 * Checks a bar that opens to offer three answers in shuffled rows and reports each step to a
 * handler object. The tests build a bar from a small scenario, tap its buttons and let frames
 * pass, then compare what the handler heard with the bar's own state. Opening and closing take
 * time, and taps made while a timeline runs are dropped, so most checks depend on how many seconds
 * have gone by. Item flags in the key-value store and the answered question in DataManager change
 * what the bar shows and which callback a tap reaches.
 */
#include "GameItems/LimeItems/TalkDetailFooter.h"
#include "GameItems/LimeItems/TalkDetailFooterCreator.h"
#include "game/GameItems/WidgetTest.h"

#include "Common/DataManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Lime::TalkDetailFooter;

// The screen's side of the bar: what each handler heard, in order.
struct Screen : engine::Ref {
    void open(engine::Ref* s) { heard.push_back("open"), senders.push_back(s); }
    void close(engine::Ref* s) { heard.push_back("close"), senders.push_back(s); }
    void answer(engine::Ref* s)
    {
        // The sender is an answer button, and its tag names the kind of answer. A sender that is
        // no node is recorded as -1 instead of being dereferenced.
        auto* node = dynamic_cast<engine::Node*>(s);
        heard.push_back("answer " + std::to_string(node ? node->getTag() : -1));
        senders.push_back(s);
    }
    void ending(engine::Ref* s) { heard.push_back("ending"), senders.push_back(s); }
    std::vector<std::string> heard;
    // Grows in step with heard, so the same index in both lists belongs to the same call. A test
    // that clears heard and then reads senders by index must clear both.
    std::vector<engine::Ref*> senders;
};

// Builds one answer entry in the shape the scenario uses, a Point and a Text.
engine::VariantMap answer(float point, const std::string& text)
{
    return {{"Point", engine::VariantValue(point)}, {"Text", engine::VariantValue(text)}};
}

// Question 1 has three answers, question 2 no excellent one.
engine::VariantMap scenario()
{
    engine::VariantMap q1{{"AnswerBad", engine::VariantValue(answer(-3, "不要。"))},
                          {"AnswerGood", engine::VariantValue(answer(20, "好啊。"))},
                          {"AnswerExcellent", engine::VariantValue(answer(40, "太好了！"))}};
    engine::VariantMap q2{{"AnswerBad", engine::VariantValue(answer(-5, "算了。"))},
                          {"AnswerGood", engine::VariantValue(answer(10, "可以。"))}};
    engine::VariantMap lime{{"1", engine::VariantValue(q1)}, {"2", engine::VariantValue(q2)}};
    return {{"LimeText", engine::VariantValue(lime)}};
}

class TalkDetailFooterTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // Puts character 1 at question 1, the question that open() shows and that one test later
        // marks as answered.
        common::DataManager::getInstance()->setCharaQuestionNo(1, 1);
    }
    // Builds a bar that is ready for taps: the handler and its four callbacks are set before the
    // bar joins the layer, createItem hands over the scenario and the character, and setAnser(1)
    // fills the rows with question 1. The screen object is shared by all bars of a test, so what
    // it heard adds up until it is cleared.
    TalkDetailFooter* open(int relationId = 1)
    {
        bar = Lime::TalkDetailFooterCreator::createItem();
        EXPECT_NE(bar, nullptr);
        if (!bar)
            return nullptr;
        bar->setHandler(&screen);
        bar->setCallBackOpenChoice(&Screen::open);
        bar->setCallBackCloseChoice(&Screen::close);
        bar->setCallBackAnser(&Screen::answer);
        bar->setCallBackEndingTap(&Screen::ending);
        bar->setPosition(0, 178);
        layer->addChild(bar);
        bar->createItem(scenario(), relationId);
        bar->setAnser(1);
        return bar;
    }
    engine::Node* talkButton() const { return bar->getChildByName("choicePanel")->getChildByName("talkButton"); }
    engine::Node* helpButton() const { return bar->getChildByName("choicePanel")->getChildByName("helpButton"); }
    // The kind is the index for both the row and the button name: 0 bad, 1 good, 2 excellent. It
    // stays with the row wherever the shuffle puts it.
    engine::Node* answerButton(int kind) const
    {
        static const char* const names[] = {"ChoiceBadButton", "ChoiceGoodButton", "ChoiceExButton"};
        return bar->getRow(kind)->getChildByName(names[kind]);
    }
    std::string running() const { return bar->getAnimationManager()->getRunningSequenceName(); }
    // Opens the bar and waits out the open timeline, since 0.35 s is longer than its 0.3 s. The
    // assertion at the end leaves just this helper when it fails; the calling test goes on.
    void openBar()
    {
        tap(talkButton());
        frame(0.35f);
        frame(0);
        ASSERT_TRUE(bar->isOpen());
    }

    Screen screen;
    TalkDetailFooter* bar = nullptr;
};

TEST_F(TalkDetailFooterTest, TheRowsTakeTheShuffledHeightsOfTheSeededGenerator)
{
    ASSERT_NE(open(), nullptr);
    std::set<std::vector<float>> orders;
    for (long seed : {1L, 2L, 3L, 7L, 42L, 1767225600L, 99L, 5L}) {
        // The same generator of the C library, seeded alike, predicts the order.
        ::srand48(seed);
        // Each prediction starts from the fixed heights, not from the order shown for the former
        // seed. setAnser must therefore also shuffle from that start and not carry on from the
        // rows' present places.
        std::vector<float> expected(TalkDetailFooter::kRowHeights.begin(), TalkDetailFooter::kRowHeights.end());
        // Place i is swapped with a drawn place. With heights a, b, c and the draws 2, 0, 1 the
        // order becomes c b a, then b c a, then b a c. One draw more or fewer, or another order of
        // swaps, would break the match.
        for (std::size_t i = 0; i < 3; ++i)
            std::swap(expected[i], expected[static_cast<std::size_t>(::lrand48() % 3)]);

        // The engine's generator keeps a state apart from the one of the C library, so it gets the
        // same seed just before the call that draws from it.
        engine::Random::srand48(seed);
        bar->setAnser(1);
        std::vector<float> shown;
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(bar->getRow(kind)->getPositionX(), 0);
            shown.push_back(bar->getRow(kind)->getPositionY());
        }
        EXPECT_EQ(shown, expected) << "seed " << seed;
        // Sorting removes the order and leaves the set of heights, which shows that no two rows
        // share a place.
        std::vector<float> sorted = shown;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<float>{-211, -111, -11})) << "each height once";
        orders.insert(shown);
    }
    // Eight seeds must give at least three different orders; otherwise a shuffle that hardly moves
    // the rows could pass unnoticed.
    EXPECT_GT(orders.size(), 2u) << "the rows do move";
}

// The shuffle swaps each place with a draw of three: 27 equally likely draws over 6 orders,
// so orders come 4 or 5 times in 27, never evenly. Kept as the game always had it.
TEST_F(TalkDetailFooterTest, TheShuffleKeepsTheGamesUnevenOdds)
{
    ASSERT_NE(open(), nullptr);
    std::map<std::vector<float>, int> counts;
    // One fixed seed makes the whole series repeatable, so the shares below cannot change from run
    // to run.
    engine::Random::srand48(12345);
    const int draws = 27000;
    for (int n = 0; n < draws; ++n) {
        bar->setAnser(1);
        counts[{bar->getRow(0)->getPositionY(), bar->getRow(1)->getPositionY(), bar->getRow(2)->getPositionY()}]++;
    }
    ASSERT_EQ(counts.size(), 6u);
    int likely = 0;
    for (const auto& [order, count] : counts) {
        // Turns a count into 27ths: 27000 draws make 1000 per 27th, so an order seen 4020 times
        // has a share of 4.02. The limit of 0.3 allows 300 draws either way, which keeps 4 and 5
        // clearly apart.
        const double share = count * 27.0 / draws;
        EXPECT_TRUE(std::abs(share - 4) < 0.3 || std::abs(share - 5) < 0.3) << share;
        likely += std::abs(share - 5) < 0.3;
    }
    // Three orders with 5 and three with 4 make up the 27 possible draws: 15 + 12.
    EXPECT_EQ(likely, 3);
}

TEST_F(TalkDetailFooterTest, EachAnswerTakesItsTextAndAMissingOneKeepsTheFormer)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(bar->getRowText(0)->getString(), "不要。");
    EXPECT_EQ(bar->getRowText(1)->getString(), "好啊。");
    EXPECT_EQ(bar->getRowText(2)->getString(), "太好了！");
    bar->setAnser(2);
    EXPECT_EQ(bar->getRowText(0)->getString(), "算了。");
    EXPECT_EQ(bar->getRowText(1)->getString(), "可以。");
    // Question 2 has no excellent answer, so the text of question 1 is still in that row.
    EXPECT_EQ(bar->getRowText(2)->getString(), "太好了！");
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(bar->getRowText(kind)->getLineHeight(), 20);
}

TEST_F(TalkDetailFooterTest, TheFramesTellEachAnswerOnlyWithARevealItemForThisCharacter)
{
    struct Case {
        const char* what;
        bool all;
        int charaItem;
        bool shown;
    };
    // The bars are opened for character 1, so an item for character 2 must not reveal anything. A
    // charaItem of 0 matches none of the ids 1 to 8 and stands for no such item.
    const std::vector<Case> cases = {
        {"no item", false, 0, false},
        {"another character's item", false, 2, false},
        {"this character's item", false, 1, true},
        {"the all-characters item", true, 0, true},
    };
    for (const Case& c : cases) {
        auto& kv = engine::KeyValueStore::getInstance();
        // All nine flags are written anew for each row, so an item from the former row cannot leak
        // into this one. They are set before open() so that the new bar finds them.
        kv.setBoolForKey("simItemUseAllOpenChoice", c.all);
        for (int id = 1; id <= 8; ++id)
            kv.setBoolForKey("simItemUseCharaOpenChoice0" + std::to_string(id), id == c.charaItem);
        ASSERT_NE(open(1), nullptr);
        openBar();
        for (int kind = 0; kind < 3; ++kind) {
            engine::Sprite* frameSprite = bar->getRowFrame(kind);
            ASSERT_NE(frameSprite, nullptr);
            EXPECT_EQ(frameSprite->isVisible(), c.shown) << c.what << " kind " << kind;
            EXPECT_EQ(frameSprite->getParent(), bar->getRow(kind)) << "the frame moves with its row";
        }
        layer->removeChild(bar);
        screen.heard.clear();
    }
}

TEST_F(TalkDetailFooterTest, TheTalkButtonOpensOnceAndClosesAgain)
{
    ASSERT_NE(open(), nullptr);
    // The rows share one parent, and its visibility shows or hides all the answers together.
    EXPECT_FALSE(bar->getRow(0)->getParent()->isVisible()) << "closed: no answers";
    tap(talkButton());
    tap(talkButton());
    EXPECT_EQ(screen.heard, std::vector<std::string>{"open"}) << "the second tap waits for the open timeline";
    EXPECT_EQ(screen.senders.front(), bar);
    EXPECT_EQ(running(), "openChoiceTimeline");
    EXPECT_TRUE(bar->isBusy());
    frame(0.35f);
    frame(0);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_FALSE(bar->isBusy());
    EXPECT_TRUE(bar->getRow(0)->getParent()->isVisible());

    // The open timeline has ended, so the bar is no longer busy and the same button now closes it.
    tap(talkButton());
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(running(), "closeChoiceTimeline");
    frame(0.3f);
    frame(0);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_FALSE(bar->isBusy());
    EXPECT_FALSE(bar->getRow(0)->getParent()->isVisible()) << "closed again: the default look";
    EXPECT_EQ(bar->getChildByName("choicePanel")->getPosition(), engine::Vec2(0, 0));
}

TEST_F(TalkDetailFooterTest, WithoutAdsTheBarUsesItsOwnTimelines)
{
    // The flag is set before the bar is built. It switches both directions to the NoAds timelines,
    // so a change to one pair of names needs the same care for the other.
    engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", true);
    ASSERT_NE(open(), nullptr);
    tap(talkButton());
    EXPECT_EQ(running(), "openChoiceTimelineNoAds");
    frame(0.35f);
    frame(0);
    tap(talkButton());
    EXPECT_EQ(running(), "closeChoiceTimelineNoAds");
}

TEST_F(TalkDetailFooterTest, TwoQuickAnswersReportOnlyTheFirst)
{
    ASSERT_NE(open(), nullptr);
    openBar();
    // Drops the "open" left by openBar(), together with its sender, so that index 0 below is the
    // close.
    screen.heard.clear();
    screen.senders.clear();
    tap(answerButton(2));
    tap(answerButton(0));
    // The first answer closes the bar before it is reported, and the bar is then busy, which is
    // why the second tap is lost. The close comes with the bar as its sender, the answer with the
    // tapped button, whose tag the handler reads.
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"close", "answer 2"}));
    EXPECT_EQ(screen.senders[0], bar);
    EXPECT_EQ(screen.senders[1], answerButton(2));
    EXPECT_EQ(running(), "closeChoiceTimeline");
    frame(0.3f);
    frame(0);
    EXPECT_FALSE(bar->isOpen());
}

TEST_F(TalkDetailFooterTest, APressTintsItsRowGreyAndAnyOtherEventWhite)
{
    ASSERT_NE(open(), nullptr);
    openBar();
    // The tint is read from the first child of the row, the picture that lies under the others.
    auto base = [&](int kind) { return bar->getRow(kind)->getChildren().front()->getColor(); };
    // The handler is called directly because a full tap would also release the button, and the
    // grey of the pressed state could then not be seen.
    bar->__onChoice(answerButton(1), engine::Control::EventType::TOUCH_DOWN);
    EXPECT_EQ(base(1), engine::Color3B(166, 166, 166));
    EXPECT_EQ(base(0), engine::Color3B::WHITE);
    bar->__onChoice(answerButton(1), engine::Control::EventType::DRAG_EXIT);
    EXPECT_EQ(base(1), engine::Color3B::WHITE);
    EXPECT_TRUE(screen.heard == std::vector<std::string>{"open"}) << "a slide off answers nothing";
    // Leaves row 0 grey on purpose, so that the next setAnser has a tint to clear.
    bar->__onChoice(answerButton(0), engine::Control::EventType::TOUCH_DOWN);
    bar->setAnser(1);
    EXPECT_EQ(base(0), engine::Color3B::WHITE) << "a new question starts white";
}

TEST_F(TalkDetailFooterTest, OnceTheQuestionIsAnsweredTheTalkButtonTellsEndingTaps)
{
    ASSERT_NE(open(), nullptr);
    auto* data = common::DataManager::getInstance();
    // With a choice time stored for question 1, the talk button reports an ending tap instead of
    // opening the bar. No timeline starts, so the bar does not become busy and two quick taps give
    // two reports.
    data->setUserChoiceTimeCharaQuestionNo(1, 1, static_cast<int>(kStart));
    tap(talkButton());
    tap(talkButton());
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"ending", "ending"}));
    EXPECT_FALSE(bar->isBusy());
    bar->setEndingTimeline();
    EXPECT_EQ(running(), "EndingTimeline");

    bar->setHandler(nullptr);
    engine::LogCapture log;
    tap(talkButton());
    EXPECT_EQ(log.count("_selectorEnding:: non _handler"), 1u);
}

TEST_F(TalkDetailFooterTest, HelpOpensPageFiveOnlyWhileTheBarIsNotOpen)
{
    gametest::PostRecorder posts({"simMainHelp"});
    ASSERT_NE(open(), nullptr);
    tap(helpButton());
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(posts.posts[0].tag, 5);
    tap(talkButton());
    // Called directly while the open timeline is still running. Help is refused by the open state
    // and not by the busy one, so this press still posts and makes the second entry.
    bar->__onHelp(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(posts.posts.size(), 2u) << "still opening";
    frame(0.35f);
    frame(0);
    bar->__onHelp(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(posts.posts.size(), 2u) << "open";
}

TEST_F(TalkDetailFooterTest, WithoutATargetEachHandlerLogsItsLine)
{
    ASSERT_NE(open(), nullptr);
    // Without a handler the bar still moves through its states: it opens, takes the answer and
    // starts to close. Each of the three reports on that way becomes one log line instead of a
    // call.
    bar->setHandler(nullptr);
    engine::LogCapture log;
    tap(talkButton());
    frame(0.35f);
    frame(0);
    tap(answerButton(1));
    EXPECT_EQ(log.count("_selectorOpen:: non _handler"), 1u);
    EXPECT_EQ(log.count("closeChoiceTimeline:: non _handler"), 1u);
    EXPECT_EQ(log.count("_selectorAnser:: non _handler"), 1u);
}

} // namespace

namespace {

// The conversation moves its column for 0.15 s when the bar opens and resizes it at the
// move's end; the bar cannot start closing before its 0.3 s open timeline has ended, so that
// late resize never finds a closed bar.
TEST_F(TalkDetailFooterTest, TheBarCannotCloseBeforeItsOpenTimelineEnds)
{
    ASSERT_NE(open(), nullptr);
    tap(talkButton());
    // At 0.2 s the open timeline is still running, so both the talk button and an answer are
    // dropped. The further 0.15 s below bring the time to 0.35 s, past the 0.3 s it needs, and the
    // next tap closes the bar.
    frame(0.2f);
    tap(talkButton());
    bar->__onChoice(answerButton(0), engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(screen.heard, std::vector<std::string>{"open"});
    frame(0.15f);
    frame(0);
    tap(talkButton());
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"open", "close"}));
}

} // namespace
