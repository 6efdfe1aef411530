/*
 * Drives a bare screen derived from GameCommon through notifications and direct calls, then checks
 * its containers, popups, video handling, home video button and character places. The fixture puts
 * the screen on stage and records Java and audio calls; a test posts a notification or calls the
 * screen, and reads the outcome from the node tree, the recorders or the director. Much of the
 * state is shared between tests, such as the director, the notification centre, the random source
 * and the video bridge. Tests therefore set what they depend on first, and some put values back at
 * the end.
 */
#include "Common/DialogBase.h"
#include "Common/GameCommon.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/LoadingPopup.h"
#include "Common/PopupBase.h"
#include "GameItems/MainMovieBtnItem.h"
#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/Plavio.h"
#include "PlatformBridges/AdSettings.h"
#include "support/GameScreenFixture.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/app/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using common::GameCommon;

// A screen with nothing of its own.
class PlainScreen : public GameCommon {
public:
    static PlainScreen* create() { return gametest::createNode<PlainScreen>(); }
    // Has the signature of a popup's close handler. Counting the calls lets a test tell one close
    // from none or two.
    void closed(engine::Ref*) { ++closes; }
    int closes = 0;
};

// Each name should have one observer while the screen is on stage and none after it leaves. Asking
// for exactly one also catches a screen that registers twice.
const std::vector<std::string> kScreenNotifications = {
    "SimShowLoading", "simMainHelp", "simMovieAdPlay", "SimViewCharaEd01", "SimViewCharaEd02",
    "SimViewCharaEd03", "SimViewCharaEdAfter", "SimViewCharaDetail", "SimViewTalkDetail", "SimMyPageViewUser",
    "simMainMenuTouch", "simMainMovieDialog", "SimMainNotOpenCharacter", "SimItemSetStatusPowerMaxError"};

// Makes the sender of a notification, whose tag tells the handler which item was meant. The RefPtr
// holds the node beyond the autorelease pool, so a caller must keep the result in a local while it
// posts the raw pointer.
engine::RefPtr<engine::Node> taggedNode(int tag, const std::string& name = "")
{
    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setTag(tag);
    node->setName(name);
    return node;
}

class GameCommonTest : public gametest::GameScreenFixture<PlainScreen> {
protected:
    // The two Java methods are registered before the base fixture sets up the screen, so calls
    // made during that set-up find them too.
    void SetUp() override
    {
        java.record(GameSettings::kMainActivityClass, "trackEvent",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        java.record(GameSettings::kMainActivityClass, "showOpenUrl", "(Ljava/lang/String;)V");
        GameScreenFixture::SetUp();
    }

    // Tests look at the result right after this returns, mostly without running a frame, so they
    // count on the handlers having run by then.
    void post(const std::string& name, engine::Ref* object = nullptr)
    {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }

    // Collects the children of the dialog container that are a T or derive from it, so asking for
    // PopupBase also finds its subclasses. The pointers are not owned and may dangle once a popup
    // has been hidden.
    template <typename T>
    std::vector<T*> dialogs() const
    {
        std::vector<T*> out;
        for (engine::Node* child : screen->getDialogContainer()->getChildren())
            if (auto* typed = dynamic_cast<T*>(child))
                out.push_back(typed);
        return out;
    }

    // Counts recorded calls by name and, if a label is given, by their last argument. With no
    // label the arguments are not looked at; with one, the last argument must be a string, or
    // std::get throws.
    int javaCalls(const std::string& name, const std::string& label = "") const
    {
        int n = 0;
        for (const auto& call : java.calls())
            if (call.name == name && (label.empty() || std::get<std::string>(call.args.back()) == label))
                ++n;
        return n;
    }

    gametest::JavaRecorder java;
};

TEST_F(GameCommonTest, TheThreeContainersHangFromTheTopLeftCornerInTheirOrder)
{
    struct Expected {
        engine::Node* container;
        int tag;
    };
    // One number serves as both tag and z-order, so the drawing order follows from it: 4 for the
    // interface, 20 for the sub screens and 400 for dialogs on top. Anchor (0, 1) at y 1136 pins
    // each container to the top left corner of the window.
    for (const Expected& e : {Expected{screen->getUiContainer(), 4}, Expected{screen->getGameSubContainer(), 20},
                              Expected{screen->getDialogContainer(), 400}}) {
        ASSERT_NE(e.container, nullptr) << e.tag;
        EXPECT_EQ(e.container->getParent(), screen);
        EXPECT_EQ(e.container->getTag(), e.tag);
        EXPECT_EQ(e.container->getLocalZOrder(), e.tag);
        EXPECT_EQ(e.container->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(e.container->getPosition(), engine::Vec2(0, 1136));
    }
    // The header band: black, window-wide, as high as the header space (0 here).
    ASSERT_EQ(screen->getUiContainer()->getChildrenCount(), 1u);
    auto* band = dynamic_cast<engine::LayerColor*>(screen->getUiContainer()->getChildren()[0]);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getContentSize(), engine::Size(640, 0));
    EXPECT_EQ(band->getColor(), engine::Color3B(0, 0, 0));
}

TEST_F(GameCommonTest, TheScreenAnswersItsNotificationsOnlyWhileOnStage)
{
    auto& center = engine::NotificationCenter::getInstance();
    for (const std::string& name : kScreenNotifications)
        EXPECT_EQ(center.observerCount(name), 1u) << name;

    // Leaving the stage drops the parent's reference. This one keeps the screen alive, so that its
    // dialog container can still be looked into below.
    engine::RefPtr<PlainScreen> keep(screen);
    screen->removeFromParent();
    for (const std::string& name : kScreenNotifications)
        EXPECT_EQ(center.observerCount(name), 0u) << name;
    post("SimShowLoading");
    post("SimItemSetStatusPowerMaxError");
    EXPECT_TRUE(dialogs<common::PopupBase>().empty());
}

TEST_F(GameCommonTest, TheLoadingPopupOpensOncePerScreenUntilTheScreenClosesIt)
{
    // Both requests arrive before a frame has run, so the mark must be set by the first request
    // itself and not by the popup's first frame.
    post("SimShowLoading");
    post("SimShowLoading");
    frame(0);
    ASSERT_EQ(dialogs<common::LoadingPopup>().size(), 1u);
    EXPECT_TRUE(screen->isLoadingShown());

    // Closed from elsewhere: the mark stays, so no second popup on this screen.
    post("SimCloseLoading");
    frame(0);
    EXPECT_TRUE(dialogs<common::LoadingPopup>().empty());
    post("SimShowLoading");
    EXPECT_TRUE(dialogs<common::LoadingPopup>().empty());

    // closeLoading clears the mark (and posts the close); the next request opens one again.
    screen->closeLoading();
    EXPECT_FALSE(screen->isLoadingShown());
    screen->showLoading();
    EXPECT_EQ(dialogs<common::LoadingPopup>().size(), 1u);
}

TEST_F(GameCommonTest, HostingPlacesThePopupAndSetsItsCloseHandler)
{
    // The two ways of hosting differ: the dialog goes in at z-order -1 with a close handler, the
    // sub screen at 0 without one. Position (0, 0) with anchor (0, 1) puts the popup's top left
    // corner on the container's origin, which is the window's top left corner.
    auto* popup = common::PopupBase::create(0, 640, 1136, 0, 0, false);
    ASSERT_TRUE(screen->__setViewDialog(popup, &PlainScreen::closed));
    EXPECT_EQ(popup->getParent(), screen->getDialogContainer());
    EXPECT_EQ(popup->getLocalZOrder(), -1);
    EXPECT_FALSE(popup->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(popup->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(popup->getPosition(), engine::Vec2(0, 0));
    // The handler must run inside this call, because no frame passes before the count is checked.
    popup->hide();
    EXPECT_EQ(screen->closes, 1);

    auto* sub = common::PopupBase::create(0, 640, 1136, 0, 0, false);
    ASSERT_TRUE(screen->viewGameSub(sub));
    EXPECT_EQ(sub->getParent(), screen->getGameSubContainer());
    EXPECT_EQ(sub->getLocalZOrder(), 0);
}

TEST_F(GameCommonTest, APopupThatWasNotMadeIsNotAdded)
{
    // Has to exist before the two refused calls, since it is to catch the message they log.
    engine::LogCapture log;
    const std::size_t before = screen->getDialogContainer()->getChildrenCount();
    EXPECT_FALSE(screen->viewDialog(nullptr));
    // A close handler makes no difference: without a popup the call is refused and answers false.
    EXPECT_FALSE(screen->__setViewGameSub(nullptr, &PlainScreen::closed));
    EXPECT_EQ(screen->getDialogContainer()->getChildrenCount(), before);
    EXPECT_TRUE(log.contains("GameCommon: no popup to show"));
}

struct LockedCase {
    int relationId;
    std::string comment;
};

TEST_F(GameCommonTest, ALockedCharacterNamesTheCharacterWhoseStoryOpensIt)
{
    // The sender's tag picks the text. Tags 4 to 7 each name one character, while 8 and the
    // out-of-range 0 both give the general sentence about seven people.
    const std::vector<LockedCase> cases = {
        {4, "观看夏树的Date Story后开放"}, {5, "观看陆的Date Story后开放"}, {6, "观看悠的Date Story后开放"},
        {7, "观看拓真的Date Story后开放"}, {8, "观看７个人的Date Story后可开放。"}, {0, "观看７个人的Date Story后可开放。"}};
    for (const LockedCase& c : cases) {
        auto sender = taggedNode(c.relationId);
        post("SimMainNotOpenCharacter", sender.get());
        auto shown = dialogs<common::DialogBase>();
        ASSERT_EQ(shown.size(), 1u) << c.relationId;
        EXPECT_EQ(shown[0]->getTitle(), "未开放的角色");
        EXPECT_EQ(shown[0]->getComment(), c.comment) << c.relationId;
        // The dialog must be gone before the next turn, which expects to find exactly one. For tag
        // 5, a leftover from tag 4 would make two.
        shown[0]->hide();
    }
}

TEST(GameCommonText, TheLockedCharacterTextStaysBoundedAndWholeCharacters)
{
    // A 400-byte name of three-byte characters: the text keeps whole characters within 254 bytes.
    std::string name;
    // 133 characters of three bytes plus the closing "x" make 400 bytes. The opening words take 6
    // bytes and the ending 22, which leaves 226 of the 254 for the name: at most 75 whole
    // characters, or 225 bytes.
    for (int i = 0; i < 133; ++i)
        name += "夏";
    name += "x";
    const std::string text = GameCommon::notOpenCharacterComment(4, name);
    EXPECT_LE(text.size(), 254u);
    // The ending must be there in full at the very end, so the cut has to fall in the name and not
    // in the finished sentence.
    EXPECT_EQ(text.rfind("的Date Story后开放"), text.size() - std::string("的Date Story后开放").size());
    const std::string kept = text.substr(std::string("观看").size(),
                                         text.size() - std::string("观看").size() - std::string("的Date Story后开放").size());
    // A remainder would mean a character cut in the middle, which is broken UTF-8. The next check
    // adds that what is kept is the beginning of the name, unchanged.
    EXPECT_EQ(kept.size() % 3, 0u);
    EXPECT_EQ(kept, name.substr(0, kept.size()));
    // A short name is kept whole.
    EXPECT_EQ(GameCommon::notOpenCharacterComment(7, "拓真"), "观看拓真的Date Story后开放");
}

TEST_F(GameCommonTest, FullStaminaTellsThatTheItemWasNotUsed)
{
    post("SimItemSetStatusPowerMaxError");
    auto shown = dialogs<common::DialogBase>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getTitle(), "没有使用。");
    EXPECT_EQ(shown[0]->getComment(), "体力完全回复了");
}

TEST_F(GameCommonTest, ThePvQuestionOpensTheMovieLinkOnConfirm)
{
    screen->viewPV();
    auto shown = dialogs<common::DialogBase>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getComment(), "打开YouTube。可以么？");
    // Called directly in place of a touch on the button. The count is asserted before back() is
    // read, since back() on an empty list is undefined.
    shown[0]->onBegin(nullptr, 32);
    ASSERT_EQ(javaCalls("showOpenUrl"), 1);
    EXPECT_EQ(std::get<std::string>(java.calls().back().args[0]), GameSettings::kOpeningMovieUrl);
}

TEST_F(GameCommonTest, AMenuTouchWithAnUnknownTagChangesNothing)
{
    engine::LogCapture log;
    for (int tag : {4, 5, 9, -1}) {
        auto sender = taggedNode(tag);
        post("simMainMenuTouch", sender.get());
    }
    // Gives a scene change that was only queued the chance to take effect, so that the comparison
    // of the running scene would notice it.
    frame(0);
    EXPECT_FALSE(screen->isSceneChanging());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

// How the video ends, and what the engine and the screen do about it.
struct VideoCase {
    const char* name;
    Adfurikun::ADFMovieReward::Outcome outcome;
    // Whether simMovieAdClose is expected: only a video watched to its end posts it, while the
    // engine must resume in all three cases.
    bool posted;
};

TEST_F(GameCommonTest, TheEngineRunsAgainHoweverTheVideoEnds)
{
    const std::vector<VideoCase> cases = {{"watched", Adfurikun::ADFMovieReward::Outcome::Watched, true},
                                          {"failed", Adfurikun::ADFMovieReward::Outcome::Failed, false},
                                          {"only closed", Adfurikun::ADFMovieReward::Outcome::Closed, false}};
    auto* director = engine::Director::getInstance();
    int closes = 0;
    // The address of the counter serves as the observer's key, and the lambda refers to the same
    // local. The observer has to be removed before the function returns, or a later post would
    // write to a dead variable.
    engine::NotificationCenter::getInstance().addObserver(&closes, "simMovieAdClose", [&closes](engine::Ref*) { ++closes; });
    for (const VideoCase& c : cases) {
        closes = 0;
        // Keeps the video running after the post, so that the paused state can be seen before
        // endVideo picks the outcome.
        Adfurikun::ADFMovieReward::setEndsAtOnce(false);
        post("simMovieAdPlay");
        ASSERT_TRUE(Adfurikun::ADFMovieReward::isPlaying()) << c.name;
        EXPECT_TRUE(director->isPaused()) << c.name;
        EXPECT_FALSE(director->isAnimating()) << c.name;
        Adfurikun::ADFMovieReward::endVideo(c.outcome);
        EXPECT_FALSE(director->isPaused()) << c.name;
        EXPECT_TRUE(director->isAnimating()) << c.name;
        EXPECT_EQ(closes, c.posted ? 1 : 0) << c.name;
    }
    engine::NotificationCenter::getInstance().removeAllObservers(&closes);
}

TEST_F(GameCommonTest, AVideoCloseDoesNotResumeAnEngineThatTheVideoDidNotPause)
{
    auto* director = engine::Director::getInstance();
    director->pause();
    // The test paused the engine itself, so the screen has no pause of its own to undo and must
    // leave this one alone.
    screen->adClose(AdSettings::kVideoRewardAppId);
    EXPECT_TRUE(director->isPaused());
    // The director is shared, so the pause is lifted for the tests that follow.
    director->resume();
}

TEST_F(GameCommonTest, TheVideoRewardIsGrantedAtOnceByTheView)
{
    auto* manager = common::GameManager::getInstance();
    // Elsewhere than the conversation: the stamina refill, reported as such.
    manager->setNowViewType(1);
    audio->clearCalls();
    post("simMovieAdPlay");
    EXPECT_EQ(javaCalls("trackEvent", "PhysicalTimeline"), 1);
    // The list was emptied just before the post, so its first entry shows that stopping the music
    // comes ahead of any other sound call.
    EXPECT_EQ(audio->calls().front(), "stopBackgroundMusic");

    // In the conversation, even with no reply pending, the rewind is reported.
    manager->setNowViewType(5);
    manager->setViewRelationId(1);
    // The video is still playing when the event is counted, and it then ends as failed. The report
    // therefore depends neither on the end of the video nor on its outcome.
    Adfurikun::ADFMovieReward::setEndsAtOnce(false, Adfurikun::ADFMovieReward::Outcome::Failed);
    post("simMovieAdPlay");
    EXPECT_EQ(javaCalls("trackEvent", "RewindTimeline"), 1);
    Adfurikun::ADFMovieReward::endVideo(Adfurikun::ADFMovieReward::Outcome::Failed);
    // The manager outlives this test, so the character chosen here is taken back.
    manager->setViewRelationId(0);
}

TEST_F(GameCommonTest, TheScreenMadeLastHearsTheVideos)
{
    // Creating the second screen is enough to make it the listener; it is not put on stage here.
    engine::RefPtr<PlainScreen> second(PlainScreen::create());
    Adfurikun::ADFMovieReward::setEndsAtOnce(false);
    Adfurikun::ADFMovieReward::play(AdSettings::kVideoRewardAppId);
    // The second screen paused the engine; the first would not resume it.
    screen->adClose(AdSettings::kVideoRewardAppId);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    Adfurikun::ADFMovieReward::endVideo(Adfurikun::ADFMovieReward::Outcome::Closed);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

struct OfferCase {
    const char* what;
    int video1;
    bool offered;
};

TEST_F(GameCommonTest, TheHomeVideoButtonFollowsTheVideoFrequencyTakenAsAPercentage)
{
    const std::vector<OfferCase> cases = {{"never", 0, false},       {"below the range", -40, false},
                                          {"always", 100, true},     {"above the range", 250, true},
                                          {"draw 50 under 60", 60, true}, {"draw 50 at 50", 50, false}};
    // Fixes the draw at 50. The button is offered when the draw is below the frequency, so 60
    // offers it and 50 does not. Values outside the range act like its ends: -40 like 0, and 250
    // like 100.
    engine::Random::setArc4Source([] { return 50u; });
    for (const OfferCase& c : cases) {
        // Drops the previous case's settings first, so that each case sees its own frequency and
        // nothing else.
        Plavio::adSetting.clear();
        Plavio::setJsonData(nlohmann::json::parse(R"({"5":[{"ad_network_id":"8","frequency":")" +
                                                  std::to_string(c.video1) + R"("}]})"));
        // A fresh screen for each case, so that a button brought in by an earlier case cannot pass
        // for an offer in this one.
        engine::RefPtr<PlainScreen> home(PlainScreen::create());
        home->createMainMovieBtn();
        ASSERT_NE(home->getMainMovieBtn(), nullptr);
        EXPECT_EQ(home->getMainMovieBtn()->getPosition(), engine::Vec2(0, 40));
        home->__viewMovieBtn();
        EXPECT_EQ(home->getMainMovieBtn()->getTimeline() == MainMenu::MainMovieTimelineIn, c.offered) << c.what;
    }
}

TEST_F(GameCommonTest, TheHomeVideoButtonStaysInFiftySecondsAndASecondZeroChangesNothing)
{
    // A draw of 0 is below every frequency above zero, so chance plays no part in this test.
    engine::Random::setArc4Source([] { return 0u; });
    screen->createMainMovieBtn();
    MainMenu::MainMovieBtnItem* button = screen->getMainMovieBtn();
    ASSERT_NE(button, nullptr);
    screen->__viewMovieBtn();
    ASSERT_EQ(button->getTimeline(), MainMenu::MainMovieTimelineIn);
    for (int i = 0; i < 30; ++i)
        frame(1.0f);
    // The second request comes at 30 s. After 19 more seconds the total is 49 and the button is
    // still in, and one second later it goes out. Had this call restarted the timer, the button
    // would have stayed until 80 s.
    screen->__viewMovieBtn();
    for (int i = 0; i < 19; ++i)
        frame(1.0f);
    EXPECT_EQ(button->getTimeline(), MainMenu::MainMovieTimelineIn) << "the first timer goes on";
    frame(1.0f);
    frame(0.0f);
    EXPECT_EQ(button->getTimeline(), MainMenu::MainMovieTimelineOut);

    // No video ready: no offer.
    Adfurikun::ADFMovieReward::setVideoReady(false);
    screen->__viewMovieBtn();
    EXPECT_EQ(button->getTimeline(), MainMenu::MainMovieTimelineOut);
}

TEST_F(GameCommonTest, WidgetOperationsWithoutTheirWidgetDoNothing)
{
    // None of the widgets has been made on this screen, so each call must notice the missing one
    // and return. Merely getting through the list is most of the test.
    screen->__tapCharaPowerUpdate(nullptr);
    screen->__setStatusPowerMax();
    screen->onLimeMesse();
    screen->__viewMovieBtn();
    screen->changeSubMenuHeader(8, "title_setting.png");
    screen->setPointSubMenuHeader();
    screen->setCharacterPos(nullptr);
    // A real sender with a usable tag, so that the missing character container is what stops the
    // call.
    auto sender = taggedNode(1);
    screen->__newCharaLimeMessage(sender.get());
    EXPECT_EQ(screen->getMenuHeader(), nullptr);
    EXPECT_EQ(screen->getCharacterContainer(), nullptr);
}

struct ContainerCase {
    float height;
    float y;
};

TEST_F(GameCommonTest, TheCharacterContainerKeepsTheRowAboveTheBannerOnShortWindows)
{
    // A window of 1136 or taller gives -90, so 1400 changes nothing. At 1000 the row moves 36
    // further down, to -126.
    for (const ContainerCase& c : {ContainerCase{1136, -90}, ContainerCase{1400, -90}, ContainerCase{1000, -126}}) {
        // The window is set before the screen is made, because the container's place depends on
        // the height found at that time.
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, c.height)));
        engine::RefPtr<PlainScreen> home(PlainScreen::create());
        home->createCharacter();
        ASSERT_NE(home->getCharacterContainer(), nullptr);
        EXPECT_FLOAT_EQ(home->getCharacterContainer()->getPositionY(), c.y) << c.height;
        EXPECT_EQ(home->getCharacterContainer()->getChildrenCount(), 8u);
    }
}

TEST_F(GameCommonTest, CharactersTakeThePlaceOfTheirNumber)
{
    screen->createCharacter();
    engine::RefPtr<engine::Node> places(engine::Node::create());
    // The places carry no tag, so their order alone says whom they belong to: the third child, at
    // (30, 60) and turned by 3, goes to the character tagged 3. Distinct values for every place
    // make a mix-up visible.
    for (int i = 1; i <= 7; ++i) {
        engine::Node* place = engine::Node::create();
        place->setPosition(engine::Vec2(10.0f * i, 20.0f * i));
        place->setRotation(static_cast<float>(i));
        places->addChild(place);
    }
    screen->setCharacterPos(places.get());
    engine::Node* container = screen->getCharacterContainer();
    for (int id = 1; id <= 7; ++id) {
        engine::Node* character = container->getChildByTag(id);
        ASSERT_NE(character, nullptr) << id;
        EXPECT_EQ(character->getPosition(), engine::Vec2(10.0f * id, 20.0f * id)) << id;
        EXPECT_FLOAT_EQ(character->getRotation(), static_cast<float>(id));
    }
    // The eighth has no place and stays where it was made.
    EXPECT_EQ(container->getChildByTag(8)->getPosition(), engine::Vec2(0, 0));
}

} // namespace
