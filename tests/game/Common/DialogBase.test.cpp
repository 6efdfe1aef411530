/*
 * Plays the message and question dialogs the way a player meets them: loaded from their layouts,
 * added to a running scene, advanced frame by frame and tapped through the event dispatcher. A
 * fixture supplies the scene, a listener beneath the dialogs that counts touches getting past
 * them, and an audio engine that records calls instead of playing them. Parameterised tests run
 * the same checks over both dialog types and over the three buttons. Other tests cover the wait
 * for a scene transition, text layout, stacked dialogs, broken layouts and ownership of the
 * animation manager.
 */
#include "Common/DialogBase.h"
#include "Common/DialogBaseCreator.h"
#include "Common/DialogBaseLoader.h"
#include "Common/LayoutCreator.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::DialogBase;
using common::DialogBaseCreator;
using Lines = std::vector<std::string>;

// Complete lines as the recording engine writes them, so the comparison covers pitch, pan and gain
// along with the file. Cancel and close share the first sound; confirm has the other.
const char* const kCancelSound = "playEffect Sounds/cancell.mp3 pitch 1.00 pan 0.00 gain 1.00";
const char* const kConfirmSound = "playEffect Sounds/button00.mp3 pitch 1.00 pan 0.00 gain 1.00";

// Stands for a screen that asks a question: counts the begin handler and notes whether the
// dialog was still on screen when it ran.
struct Host : engine::Ref {
    void begun()
    {
        ++begins;
        // Without a watched dialog only the calls are counted. With one, its parent is read while
        // the handler runs, which is the only moment that shows whether the dialog had already
        // been removed.
        if (watched)
            onScreenAtBegin = watched->getParent() != nullptr;
    }
    // Registered for both open and close. Since the tests expect neither to be called, one counter
    // is enough.
    void popupHandler(engine::Ref*) { ++popupHandlerCalls; }
    int begins = 0;
    int popupHandlerCalls = 0;
    // Does not own the dialog. A test that sets this must keep the dialog alive itself, as
    // EachButtonClosesTheDialog does with a RefPtr.
    DialogBase* watched = nullptr;
    bool onScreenAtBegin = false;
};

// A running scene with a container for the dialogs, the game's assets, a store for the sound
// levels and a recording audio engine.
class DialogTest : public ::testing::Test {
protected:
    // The recording engine is installed before the scene is started, and the director is reset so
    // that nothing from an earlier test carries over.
    void SetUp() override
    {
        engine::AudioEngine::install(audio);
        auto* director = engine::Director::getInstance();
        director->reset();
        scene = engine::Scene::create();
        container = engine::Layer::create();
        scene->addChild(container);
        below = engine::EventListenerTouchOneByOne::create();
        // Accepts each touch that reaches the container. A dialog is added as a child of the
        // container and must stop touches first, so belowTouches stays 0 as long as the dialog is
        // modal.
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++belowTouches;
            return true;
        };
        engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(below, container);
        director->runWithScene(scene);
        // A step of no duration that puts the scene on stage. Dialogs added afterwards then enter
        // at once instead of waiting for the scene to start.
        frame(0);
    }
    // Order matters: the director lets go of the scene, then the autorelease pool drops what it
    // still holds, and only then are the frame and texture caches emptied. The audio engine goes
    // last, so it is still there while nodes are torn down.
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::install(nullptr);
    }

    void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

    // Opens a dialog in the container and lets its pop-in end.
    DialogBase* open(DialogBase* dialog)
    {
        // A function that returns a value can't use ASSERT, so a null dialog is reported and
        // passed back. Callers test the result themselves before using it.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        container->addChild(dialog);
        // A quarter of a second is enough for the pop-in: the frame starts at scale 0.8, is at 0.9
        // after 0.1 s and has reached 1.0 by this time.
        frame(0.25f);
        return dialog;
    }

    static engine::ControlButton* button(DialogBase* dialog, const std::string& name)
    {
        // getDialogBase is null when the layout's frame has the wrong kind. The node is then
        // looked up by name, so the buttons of such a dialog can still be found and pressed.
        engine::Node* parent = dialog->getDialogBase() ? static_cast<engine::Node*>(dialog->getDialogBase())
                                                       : dialog->getChildByName("dialogBase");
        return parent ? parent->getChildByName<engine::ControlButton*>(name) : nullptr;
    }

    // A tap at the middle of the dialog's button, as the player would make it.
    void press(DialogBase* dialog, const std::string& name)
    {
        // The ASSERT below leaves only this helper, not the calling test. The failure is still
        // recorded, but the caller carries on without a tap.
        engine::ControlButton* b = button(dialog, name);
        ASSERT_NE(b, nullptr) << name;
        const engine::Size size = b->getContentSize();
        // The button only supplies a position. The tap goes through the main dispatcher in world
        // coordinates, so visibility, stacking and touch swallowing decide who receives it, just
        // as in play.
        const engine::Vec2 at = b->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {at});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {at});
    }

    Lines effects() const
    {
        Lines out;
        // Keeps the calls whose text starts with playEffect: rfind with position 0 can match only
        // at the start. Other recorded calls are left out, so they can't upset a comparison of
        // sounds.
        for (const std::string& call : audio->calls())
            if (call.rfind("playEffect", 0) == 0)
                out.push_back(call);
        return out;
    }

    gametest::ScopedStore store;
    gametest::ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    // Shared with the installed engine, so the tests can read and clear the recorded calls while
    // the dialogs use it.
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    engine::Scene* scene = nullptr;
    engine::Layer* container = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    int belowTouches = 0;
};

// One creator function and the look expected from it. selection is true for the dialog with
// confirm and cancel, false for the one with a single close button.
struct Kind {
    const char* name;
    std::function<DialogBase*(const std::string&, const std::string&)> create;
    bool selection;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* os)
{
    *os << kind.name;
}

class DialogKindTest : public DialogTest, public ::testing::WithParamInterface<Kind> {};

// Follows a dialog from creation to the end of its pop-in. The members and the chosen timeline are
// checked before it is added to a parent, since loading alone must provide them; texts, scale and
// opacity are checked afterwards.
TEST_P(DialogKindTest, ShowsItsTextsAndItsButtonsAndPopsIn)
{
    DialogBase* dialog = GetParam().create("提示", "观看７个人的Date Story后可开放。");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getDialogBase(), nullptr);
    ASSERT_NE(dialog->getTitleText(), nullptr);
    ASSERT_NE(dialog->getCommentText(), nullptr);
    ASSERT_NE(dialog->getAnimationManager(), nullptr);
    // The dialog's own manager and the one attached to its node must be the same object, or the
    // timeline would run on a manager that the dialog doesn't control.
    EXPECT_EQ(dialog->getAnimationManager(), engine::AnimationManager::getFromNode(dialog));
    EXPECT_EQ(dialog->getAnimationManager()->getRunningSequenceName(),
              GetParam().selection ? "SelectionTimeline" : "CommentTimeline");

    container->addChild(dialog); // the screen is on stage: enter and transition end at once
    engine::Sprite* frameSprite = dialog->getDialogBase();
    EXPECT_EQ(dialog->getTitleText()->getString(), "提示");
    EXPECT_EQ(dialog->getCommentText()->getString(), "观看７个人的Date Story后可开放。");
    EXPECT_TRUE(frameSprite->isVisible());
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 0.8f);
    EXPECT_EQ(dialog->getTitleText()->getDisplayedOpacity(), 0) << "the frame's children fade with it";

    // Halfway between 0.8 and 1.0 after 0.1 s. The next step brings the total to 0.25 s, by which
    // time scale and opacity have reached their end values and stay there.
    frame(0.1f);
    EXPECT_NEAR(frameSprite->getScale(), 0.9f, 1e-3);
    frame(0.15f);
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 1.0f);
    EXPECT_EQ(frameSprite->getOpacity(), 255);
    EXPECT_EQ(dialog->getCommentText()->getDisplayedOpacity(), 255);
    EXPECT_EQ(button(dialog, "beginButton")->getDisplayedOpacity(), 255);

    EXPECT_EQ(button(dialog, "closeButton")->isVisible(), !GetParam().selection);
    EXPECT_EQ(button(dialog, "beginButton")->isVisible(), GetParam().selection);
    EXPECT_EQ(button(dialog, "cancelButton")->isVisible(), GetParam().selection);

    // Centred on the window.
    const engine::Rect box = frameSprite->getBoundingBox();
    const engine::Vec2 centre = frameSprite->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    // Half of a window 640 wide and 1136 high. The box is in the parent's coordinates, so its
    // middle is converted to world space first.
    EXPECT_NEAR(centre.x, 320, 0.5);
    EXPECT_NEAR(centre.y, 568, 0.5);

    // Modal: touches away from the buttons stop at the dialog.
    engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {engine::Vec2(5, 5)});
    engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {engine::Vec2(5, 5)});
    EXPECT_EQ(belowTouches, 0);
    EXPECT_EQ(dialog->getParent(), container);
}

// The last argument turns the name into the test's suffix, such as Comment. GoogleTest accepts
// only letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Creators, DialogKindTest,
                         ::testing::Values(Kind{"Comment", &DialogBaseCreator::createCommentLayer, false},
                                           Kind{"Selection", &DialogBaseCreator::createSelectionLayer, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, OnANewScreenItPopsInOnlyOnceTheScreensTransitionHasFinished)
{
    DialogBase* dialog = DialogBaseCreator::createCommentLayer("提示", "消息");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getDialogBase(), nullptr);
    engine::Scene* next = engine::Scene::create();
    next->addChild(dialog);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.2f, next));
    // Starts the transition without using up any of its 0.2 s. The new scene has been entered by
    // now, so the texts are set, but the frame stays hidden.
    frame(0);
    engine::Sprite* frameSprite = dialog->getDialogBase();
    EXPECT_EQ(dialog->getCommentText()->getString(), "消息") << "the texts are set on entering";
    EXPECT_FALSE(frameSprite->isVisible());
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 0.8f);
    frame(0.1f);
    EXPECT_FALSE(frameSprite->isVisible()) << "the transition still runs";
    // Steps in small amounts and stops at the first frame that shows the dialog, so the scale can
    // still be caught at 0.8. The limit of ten steps, 0.5 s in all, keeps a dialog that never
    // appears from hanging the test.
    for (int i = 0; i < 10 && !frameSprite->isVisible(); ++i)
        frame(0.05f);
    ASSERT_TRUE(frameSprite->isVisible());
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 0.8f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 1.0f);
    EXPECT_EQ(frameSprite->getOpacity(), 255);
}

// An empty title is a valid input: the label exists but draws no glyphs. The comment has nine
// characters, the question mark included, and each must have a glyph in the font.
TEST_F(DialogTest, AnEmptyTitleShowsTheCommentAlone)
{
    DialogBase* dialog = open(DialogBaseCreator::createSelectionLayer("", "要开始新的故事吗？"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitleText()->getString(), "");
    EXPECT_EQ(dialog->getTitleText()->getGlyphCount(), 0);
    EXPECT_EQ(dialog->getCommentText()->getString(), "要开始新的故事吗？");
    EXPECT_EQ(dialog->getCommentText()->getGlyphCount(), 9);
    EXPECT_TRUE(dialog->getCommentText()->missingCharacters().empty());
}

TEST_F(DialogTest, ACommentWithLineBreaksIsCentredWithALineHeightOf50)
{
    DialogBase* dialog = open(DialogBaseCreator::createCommentLayer("提示", "中\n中中中\n中中"));
    ASSERT_NE(dialog, nullptr);
    engine::Label* comment = dialog->getCommentText();
    // Line breaks take up an index in getLetter, so the string counts as 0, break, 2 to 4, break,
    // 6 and 7. Three lines of 50 give the height of 150.
    EXPECT_EQ(comment->getStringNumLines(), 3);
    EXPECT_FLOAT_EQ(comment->getLineHeight(), 50);
    EXPECT_FLOAT_EQ(comment->getContentSize().height, 150);
    EXPECT_EQ(comment->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    // Characters 0, 3 and 6: the one of line 1, the middle one of line 2, the first of line 3.
    const float one = comment->getLetter(0)->getPosition().x;
    const float two = comment->getLetter(3)->getPosition().x;
    const float advance = comment->getLetter(4)->getPosition().x - comment->getLetter(3)->getPosition().x;
    EXPECT_GT(advance, 0);
    EXPECT_NEAR(one, two, 0.01) << "one character is centred over the middle one of three";
    EXPECT_NEAR(comment->getLetter(6)->getPosition().x, two - advance / 2, 0.01);
    // The y axis points up, so the upper line minus the lower one gives a positive 50.
    EXPECT_NEAR(comment->getLetter(0)->getPosition().y - comment->getLetter(2)->getPosition().y, 50, 0.01);
    EXPECT_NEAR(comment->getLetter(2)->getPosition().y - comment->getLetter(6)->getPosition().y, 50, 0.01);
}

// One button press and its result. begins is the number of handler calls expected, and when it is
// not 0 the test also checks that the dialog was still on screen during the call.
struct Press {
    const char* name;
    bool selection;
    const char* button;
    int begins;
    const char* sound;
};

void PrintTo(const Press& press, std::ostream* os)
{
    *os << press.name;
}

class DialogPressTest : public DialogTest, public ::testing::WithParamInterface<Press> {};

TEST_P(DialogPressTest, EachButtonClosesTheDialogAndOnlyConfirmCallsTheBeginHandler)
{
    const Press& p = GetParam();
    Host host;
    DialogBase* dialog = p.selection ? DialogBaseCreator::createSelectionLayer("确认", "要开始新的故事吗？")
                                     : DialogBaseCreator::createCommentLayer("提示", "消息");
    ASSERT_NE(dialog, nullptr);
    dialog->setCallBackOnBegin(&host, &Host::begun);
    dialog->setCallBackHandlerOpen(&host, &Host::popupHandler);
    dialog->setCallBackHandlerClose(&host, &Host::popupHandler);
    host.watched = dialog;
    // Closing removes the dialog from the container, which may have been its last owner. This
    // reference keeps it valid for the checks after the press.
    engine::RefPtr<DialogBase> keep(dialog);
    open(dialog);
    // Drops what was recorded while the dialog opened, so the list compared later holds only the
    // sound of the press.
    audio->clearCalls();

    press(dialog, p.button);
    EXPECT_EQ(host.begins, p.begins);
    if (p.begins) {
        EXPECT_TRUE(host.onScreenAtBegin) << "the handler runs before the dialog goes";
    }
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(container->getChildrenCount(), 0u);
    EXPECT_EQ(host.popupHandlerCalls, 0) << "the dialog calls no open or close handler";
    EXPECT_EQ(effects(), Lines{p.sound});
    EXPECT_EQ(belowTouches, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogPressTest,
                         ::testing::Values(Press{"Confirm", true, "beginButton", 1, kConfirmSound},
                                           Press{"Cancel", true, "cancelButton", 0, kCancelSound},
                                           Press{"Close", false, "closeButton", 0, kCancelSound}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, HiddenButtonsTakeNoPress)
{
    DialogBase* dialog = open(DialogBaseCreator::createCommentLayer("提示", "消息"));
    ASSERT_NE(dialog, nullptr);
    Host host;
    dialog->setCallBackOnBegin(&host, &Host::begun);
    // The hidden buttons are still in the layout and can be found by name, so a real tap lands on
    // the middle of each. It must do nothing: no handler, no sound, no closing.
    press(dialog, "beginButton");
    press(dialog, "cancelButton");
    EXPECT_EQ(host.begins, 0);
    EXPECT_EQ(dialog->getParent(), container);
    EXPECT_TRUE(effects().empty());
}

// The begin handler is optional. Without one, confirm writes a single log line and still closes,
// so the player is not left in front of a modal dialog.
TEST_F(DialogTest, ConfirmWithoutABeginHandlerLogsAndCloses)
{
    engine::LogCapture log;
    DialogBase* dialog = open(DialogBaseCreator::createSelectionLayer("确认", "要开始新的故事吗？"));
    ASSERT_NE(dialog, nullptr);
    press(dialog, "beginButton");
    EXPECT_EQ(log.count("onBegin:: non _handler"), 1u);
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

TEST_F(DialogTest, DialogsStackAndEachClosesByItself)
{
    Host host;
    // Holds each dialog beyond its closing, so that its parent can still be read afterwards.
    std::vector<engine::RefPtr<DialogBase>> dialogs;
    dialogs.emplace_back(DialogBaseCreator::createCommentLayer("一", "第一"));
    dialogs.emplace_back(DialogBaseCreator::createSelectionLayer("二", "第二"));
    dialogs.emplace_back(DialogBaseCreator::createCommentLayer("三", "第三"));
    for (auto& d : dialogs) {
        ASSERT_NE(d.get(), nullptr);
        d->setCallBackOnBegin(&host, &Host::begun);
        open(d.get());
    }
    ASSERT_EQ(container->getChildrenCount(), 3u);

    // The same spot as the third one's button lies over the second one's confirm button too.
    press(dialogs[2].get(), "closeButton");
    EXPECT_EQ(dialogs[2]->getParent(), nullptr);
    EXPECT_EQ(dialogs[1]->getParent(), container);
    EXPECT_EQ(dialogs[0]->getParent(), container);
    EXPECT_EQ(host.begins, 0);

    // The dialogs are pressed from the top down, because an upper one stops touches meant for
    // those below. Only the second dialog's confirm raises the count, from 0 to 1, and closing the
    // first leaves it at 1.
    press(dialogs[1].get(), "beginButton");
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(dialogs[1]->getParent(), nullptr);
    EXPECT_EQ(dialogs[0]->getParent(), container);

    press(dialogs[0].get(), "closeButton");
    EXPECT_EQ(container->getChildrenCount(), 0u);
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(belowTouches, 0);
}

TEST_F(DialogTest, MembersOfTheWrongKindAreLoggedAndTheDialogStillOpens)
{
    // Puts a different layout root in front of the game's assets until the test ends. In its
    // layout the frame and the title have the wrong kind, while the comment is as expected.
    gametest::ScopedResourceRoot fixtures(TEST_FIXTURES_DIR "/dialog/");
    engine::LogCapture log;
    DialogBase* dialog = DialogBaseCreator::createCommentLayer("提示", "消息");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDialogBase(), nullptr);
    EXPECT_EQ(dialog->getTitleText(), nullptr);
    ASSERT_NE(dialog->getCommentText(), nullptr);
    // The quotes are part of the search, so only a line that names the member itself matches. Each
    // of these lines must also say which source file, function and line reported it.
    for (const char* member : {"\"dialogBase\"", "\"titleText\""}) {
        const Lines lines = log.lines();
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const std::string& l) { return l.find(member) != std::string::npos; });
        ASSERT_NE(line, lines.end()) << member;
        EXPECT_NE(line->find("DialogBase.cpp"), std::string::npos) << *line;
        EXPECT_NE(line->find("function:layoutTable"), std::string::npos) << *line;
        EXPECT_NE(line->find("line:"), std::string::npos) << *line;
    }
    // Exactly two, so no other member of this layout is reported.
    EXPECT_EQ(log.count("is missing or of the wrong kind"), 2u);

    // Opening has to cope with the null frame and title: the comment still gets its text, and the
    // close button works through the lookup by name.
    open(dialog);
    EXPECT_EQ(dialog->getParent(), container);
    EXPECT_EQ(dialog->getCommentText()->getString(), "消息");
    // This layout leaves the comment's line height and alignment to the dialog.
    EXPECT_FLOAT_EQ(dialog->getCommentText()->getLineHeight(), 50);
    EXPECT_EQ(dialog->getCommentText()->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    press(dialog, "closeButton");
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

// A missing layout is an ordinary failure: both creators return null and log it, so callers must
// check the result before they use it.
TEST_F(DialogTest, NoLayoutNoDialog)
{
    gametest::ScopedResourceRoot nowhere(TEST_FIXTURES_DIR "/dialog/nothing-here/");
    engine::LogCapture log;
    EXPECT_EQ(DialogBaseCreator::createCommentLayer("提示", "消息"), nullptr);
    EXPECT_EQ(DialogBaseCreator::createSelectionLayer("确认", "消息"), nullptr);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(DialogTest, ReadingARootThatTheLoaderDidNotMakeGivesNull)
{
    gametest::ScopedResourceRoot fixtures(TEST_FIXTURES_DIR "/dialog/");
    engine::LogCapture log;
    // The extra parentheses are needed because the comma between the template arguments would
    // otherwise split the macro's arguments.
    EXPECT_EQ((common::LayoutCreator::create<DialogBase, common::DialogBaseLoader>("dialog", "ccbItems/PlainRoot.ccbi")),
              nullptr);
    EXPECT_EQ(log.count("ccbItems/PlainRoot.ccbi: the root is not made by the \"dialog\" loader"), 1u);
}

TEST_F(DialogTest, TheAnimationManagerIsHeldOnceAndLetGo)
{
    DialogBase* dialog = DialogBaseCreator::createCommentLayer("提示", "消息");
    ASSERT_NE(dialog, nullptr);
    // A reference of the test's own, so the manager outlives its replacement and its count can
    // still be read. That reference is included in held.
    engine::RefPtr<engine::AnimationManager> manager(dialog->getAnimationManager());
    const unsigned held = manager->getReferenceCount();
    dialog->setAnimationManager(manager.get());
    // Setting the same manager again must not add a reference, since the dialog gives back only
    // one when the manager is replaced.
    EXPECT_EQ(manager->getReferenceCount(), held) << "the same manager again is kept once";
    EXPECT_EQ(manager->getDelegate(), dialog);

    engine::RefPtr<engine::AnimationManager> other(engine::AnimationManager::create());
    dialog->setAnimationManager(other.get());
    // The replaced manager loses exactly the dialog's reference. Its delegate is cleared as well,
    // so it can't call back into a dialog that no longer holds it.
    EXPECT_EQ(manager->getReferenceCount(), held - 1);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_EQ(dialog->getAnimationManager(), other.get());
}

} // namespace
