/*
 * Tests the photo card of a character, its tap particle and the full figures. A card is in one of
 * a few states: locked, waiting message (badge), answered question (pips that fill with taps), or
 * ended (neither). Tests first put the state into DataManager, then open() builds the card from
 * it, and tapCard() and meter() drive and read the newest card. Counted taps reach Screen through
 * the card's handler, while taps that open a conversation or hit a locked card go out as
 * notifications.
 */
#include "GameItems/CharacterItems.h"
#include "GameItems/CharacterItemsCreator.h"
#include "GameItems/CharacterPhotoItems.h"
#include "GameItems/TapParticle.h"
#include "WidgetTest.h"

#include "Common/DataManager.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Sprite.h"

namespace {

using Character::CharacterPhotoItems;

// Stands for the home screen: counts the counted taps it is told about.
struct Screen : engine::Ref {
    void tapped(engine::Ref* card) { cards.push_back(card); }
    // Only the number of entries is used; the pointers are not followed, so a removed card does no
    // harm here.
    std::vector<engine::Ref*> cards;
};

class PhotoCardTest : public gametest::WidgetTest {
protected:
    // Character 1 starts open at question 1 with no answer stored, so its card shows the badge
    // unless a test answers the question first. Stamina is 8, enough for taps to count.
    void SetUp() override
    {
        WidgetTest::SetUp();
        data->setOpenChara(1, true);
        data->setCharaQuestionNo(1, 1);
        data->setNowStamina(8);
    }
    // Stores the time of the answer to the question the character is at. This is what turns the
    // card from the badge to the pips.
    void answerCurrentQuestion(int relationId = 1)
    {
        data->setUserChoiceTimeCharaQuestionNo(relationId, data->getCharaQuestionNo(relationId),
                                               static_cast<int>(clock->now()));
    }
    // Each call points card at the new widget, and the helpers below follow it. An earlier card
    // stays in the layer, at the same position, until a test removes it.
    CharacterPhotoItems* open(int relationId = 1)
    {
        card = Character::CharacterItemsCreator::createPhotoItem(relationId, data->getOpenChara(relationId));
        EXPECT_NE(card, nullptr);
        if (!card)
            return nullptr;
        card->setCallBackTapChara(&screen, &Screen::tapped);
        card->setPosition(320, 568);
        layer->addChild(card);
        return card;
    }
    // One tap on the card and the frame after it.
    void tapCard()
    {
        tap(card->getTapChara());
        frame(1.0f / 60);
    }
    // Lit pips, step by step.
    int litPips() const
    {
        int lit = 0;
        for (engine::Node* step : card->getStatusBack()->getChildren())
            for (engine::Node* pip : step->getChildren())
                lit += pip->isVisible();
        return lit;
    }
    // "B" badge, "P" pips, "" nothing.
    std::string meter() const
    {
        // Both shown would read "BP", so a result of "B" or "P" also proves that the other one is
        // hidden.
        return std::string(card->getMesse()->isVisible() ? "B" : "") + (card->getStatusBack()->isVisible() ? "P" : "");
    }

    common::DataManager* data = common::DataManager::getInstance();
    Screen screen;
    // Not an owning pointer: the layer holds the card once it has been added.
    CharacterPhotoItems* card = nullptr;
};

TEST_F(PhotoCardTest, ALockedCardShowsTheLockAndOnlyTellsTheScreen)
{
    gametest::PostRecorder posts({"SimMainNotOpenCharacter", "SimViewTalkDetail", "sim_menu_batch0_on"});
    // Character 5 is not opened by the set-up, so this card is built locked.
    ASSERT_NE(open(5), nullptr);
    EXPECT_TRUE(card->getCharaPhoto()->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("chara_lock_05.png")));
    EXPECT_EQ(meter(), "");
    EXPECT_EQ(card->getCharaName()->getString(), "???");
    EXPECT_EQ(card->getTag(), 5);
    const int used = data->getTotalUseStamina();
    tapCard();
    ASSERT_EQ(posts.names(), std::vector<std::string>{"SimMainNotOpenCharacter"});
    EXPECT_EQ(posts.posts[0].tag, 5);
    EXPECT_EQ(data->getTotalUseStamina(), used);
}

TEST_F(PhotoCardTest, AWaitingMessageShowsTheBadgeAndATapOpensTheConversation)
{
    gametest::PostRecorder posts({"sim_menu_batch0_on", "sim_menu_batch9_on", "SimViewTalkDetail"});
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(card->getCharaPhoto()->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("chara_on_01.png")));
    EXPECT_FALSE(card->getCharaName()->getString().empty());
    EXPECT_EQ(meter(), "B");
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"sim_menu_batch0_on", "sim_menu_batch9_on"}));
    // Showing the badge has already posted the two menu notices; they are cleared so that the list
    // holds the tap's own post.
    posts.posts.clear();
    tapCard();
    ASSERT_EQ(posts.names(), std::vector<std::string>{"SimViewTalkDetail"});
    EXPECT_EQ(posts.posts[0].tag, 1);
    EXPECT_EQ(posts.posts[0].senderName, "fade");
    // Opening the conversation is not a counted tap, so the handler is not called.
    EXPECT_TRUE(screen.cards.empty());
}

TEST_F(PhotoCardTest, TenTapsBringTheReplyAtOnce)
{
    answerCurrentQuestion();
    auto* gm = common::GameManager::getInstance();
    // The reply is planned an hour ahead and the read time 600 seconds before it, that is 50
    // minutes ahead. The tenth tap must clear both plans and make the reply due now.
    const int due = static_cast<int>(clock->now()) + 3600;
    gm->setActionList({true, 1, 1, due - 600}, common::READ_TIME);
    gm->setActionList({true, 1, 1, due}, common::PUSH_TIME);
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(meter(), "P");
    EXPECT_EQ(litPips(), 0);

    // Nine taps, each with one sound, one more on the stored count and one more lit pip; the tenth
    // is checked apart because it resets all of this.
    for (int i = 1; i <= 9; ++i) {
        audio->clearCalls();
        tapCard();
        EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/tap.mp3"}) << i;
        EXPECT_EQ(data->getCharaTapCount(1), i);
        EXPECT_EQ(litPips(), i);
    }
    EXPECT_TRUE(card->getTapParticle()->isVisible());
    EXPECT_TRUE(card->getTapParticle()->getParticle01()->isActive());
    EXPECT_EQ(screen.cards.size(), 9u);

    audio->clearCalls();
    tapCard();
    EXPECT_EQ(effects(), (std::vector<std::string>{"Sounds/tap.mp3", "Sounds/lime.mp3"}));
    EXPECT_EQ(data->getCharaTapCount(1), 0);
    EXPECT_TRUE(card->isReplyRequested());
    EXPECT_EQ(meter(), "B");
    EXPECT_EQ(litPips(), 0);
    EXPECT_EQ(screen.cards.size(), 10u) << "the tenth tap spends stamina too";
    // All ten taps count although the set-up gives only 8 stamina: the card does not lower the
    // stored value itself, and Screen merely records the call.
    EXPECT_EQ(data->getTotalUseStamina(), 10);

    gametest::settle();
    EXPECT_TRUE(gm->getALLActionList(common::PUSH_TIME).empty());
    EXPECT_TRUE(gm->getALLActionList(common::READ_TIME).empty());
    // Question 2 is the one after the answered question 1, so its push time is the time of the
    // reply.
    EXPECT_EQ(data->getCharaQuestionPushTime(1, 2), clock->now()) << "the reply is due now, not in an hour";

    // Until the card is rebuilt, further taps count nothing and spend nothing.
    tapCard();
    EXPECT_EQ(screen.cards.size(), 10u);
    EXPECT_EQ(data->getCharaTapCount(1), 0);
}

TEST_F(PhotoCardTest, TheCountSurvivesANewCardAndTenStoredRequestsTheReplyForFree)
{
    answerCurrentQuestion();
    data->setCharaTapCount(1, 4);
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(litPips(), 4);
    layer->removeChild(card);

    // A stored count already past ten, as 12 is here, needs no further counted tap: the next tap
    // requests the reply, sets the count to 0 and does not call the handler.
    data->setCharaTapCount(1, 12);
    ASSERT_NE(open(1), nullptr);
    tapCard();
    EXPECT_TRUE(card->isReplyRequested());
    EXPECT_EQ(data->getCharaTapCount(1), 0);
    EXPECT_TRUE(screen.cards.empty()) << "no stamina spent for it";
    EXPECT_EQ(meter(), "B");
    EXPECT_EQ(litPips(), 0);
}

// The used total goes up by one for each tap even at zero stamina, while the count stays at 3 and
// there is no sound, particle or handler call. The total therefore counts attempts, not stamina
// really taken.
TEST_F(PhotoCardTest, WithoutStaminaATapOnlyCountsAsUsed)
{
    answerCurrentQuestion();
    data->setNowStamina(0);
    data->setCharaTapCount(1, 3);
    ASSERT_NE(open(1), nullptr);
    audio->clearCalls();
    tapCard();
    tapCard();
    EXPECT_EQ(data->getTotalUseStamina(), 2);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(data->getCharaTapCount(1), 3);
    EXPECT_TRUE(screen.cards.empty());
    EXPECT_FALSE(card->getTapParticle()->isVisible());
}

TEST_F(PhotoCardTest, AnEndedCharacterShowsNothingAndIgnoresTaps)
{
    gametest::PostRecorder posts({"SimViewTalkDetail", "SimMainNotOpenCharacter"});
    // The ending is stored before the card is built. It outranks the answered question, which
    // would otherwise show the pips.
    data->setBadEnd02Clear(1, true);
    answerCurrentQuestion();
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(meter(), "");
    tapCard();
    EXPECT_TRUE(posts.posts.empty());
    EXPECT_EQ(data->getTotalUseStamina(), 0);
    EXPECT_TRUE(screen.cards.empty());
}

TEST_F(PhotoCardTest, TheNextMessageTurnsTheMeterToTheBadge)
{
    answerCurrentQuestion();
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(meter(), "P");
    // Question 2 has no answer stored, so the refreshed meter turns to the badge. The recorder
    // starts after open(), so both notices come from setCharaViewMeter().
    data->setCharaQuestionNo(1, 2);
    gametest::PostRecorder posts({"sim_menu_batch0_on", "sim_menu_batch9_on"});
    card->setCharaViewMeter();
    EXPECT_EQ(meter(), "B");
    EXPECT_EQ(posts.posts.size(), 2u);
}

TEST_F(PhotoCardTest, ACountedTapWithoutAHandlerLogs)
{
    answerCurrentQuestion();
    // Created without open(), which would attach the handler. The tap is still counted without
    // one, so the stored count reaches 1 and the log line is the only other trace.
    card = Character::CharacterItemsCreator::createPhotoItem(1, true);
    ASSERT_NE(card, nullptr);
    layer->addChild(card);
    engine::LogCapture log;
    tapCard();
    EXPECT_EQ(log.count("__tapCharaPercentage:: non _handlerTapChara"), 1u);
    EXPECT_EQ(data->getCharaTapCount(1), 1);
}

TEST_F(PhotoCardTest, TheFavouriteMarkUntilTheLastCharacterIsCleared)
{
    data->setOpenChara(2, true);
    data->setMyFavorite(2);
    ASSERT_NE(open(1), nullptr);
    EXPECT_FALSE(card->getFavorite()->isVisible());
    ASSERT_NE(open(2), nullptr);
    EXPECT_TRUE(card->getFavorite()->isVisible());
    Character::CharacterItems* figure = Character::CharacterItemsCreator::createItems(2);
    ASSERT_NE(figure, nullptr);
    layer->addChild(figure);
    EXPECT_TRUE(figure->getFavorite()->isVisible());

    // Clearing character 8, the last one, hides the mark on both kinds of widget although the
    // favourite is still 2. Both are built again here to pick up the change.
    data->setHappyEndFirstClear(8, true);
    ASSERT_NE(open(2), nullptr);
    EXPECT_FALSE(card->getFavorite()->isVisible());
    figure = Character::CharacterItemsCreator::createItems(2);
    ASSERT_NE(figure, nullptr);
    layer->addChild(figure);
    EXPECT_FALSE(figure->getFavorite()->isVisible());
}

TEST_F(PhotoCardTest, EveryFigureHopsWhenTapped)
{
    for (int id = 1; id <= 8; ++id) {
        Character::CharacterItems* figure = Character::CharacterItemsCreator::createItems(id);
        ASSERT_NE(figure, nullptr) << id;
        EXPECT_EQ(figure->getTag(), id);
        figure->setPosition(320, 568);
        layer->addChild(figure);
        // The child to tap is "TapChara", while the sequence it starts is "tapChara"; the two
        // names differ in case.
        tap(figure->getChildByName("TapChara"));
        EXPECT_EQ(figure->getAnimationManager()->getRunningSequenceName(), "tapChara") << id;
        // Removed so that the next figure, placed at the same point, is alone there when tapped.
        layer->removeChild(figure);
    }
}

TEST_F(PhotoCardTest, TheParticleBlendsWithStandardAlphaAndStops)
{
    answerCurrentQuestion();
    ASSERT_NE(open(1), nullptr);
    Character::TapParticle* particle = card->getTapParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_FALSE(particle->isVisible());
    for (auto* system : {particle->getParticle01(), particle->getParticle02()}) {
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        EXPECT_FALSE(system->isActive());
    }
    particle->startParticle();
    EXPECT_TRUE(particle->getParticle02()->isActive());
    // Called directly instead of waiting for an animation to reach it; both systems must stop
    // together.
    particle->__stopParticle();
    EXPECT_FALSE(particle->getParticle01()->isActive());
    EXPECT_FALSE(particle->getParticle02()->isActive());
}

} // namespace
