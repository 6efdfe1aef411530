/*
 * Drives popups through a real director, scene and touch dispatcher, without a player. The fixture
 * puts a touch listener beneath the popups, and its counter shows whether a touch got past them.
 * The tests cover who receives a touch, when the open, began and close handlers run, where each
 * initialiser places the popup, and what happens when a popup hides itself in the middle of a
 * touch. LoadingPopup is followed from the scene transition that brings it in to the notification
 * that closes it.
 */
#include "Common/GameManager.h"
#include "Common/GamePopup.h"
#include "Common/LoadingPopup.h"
#include "Common/PopupBase.h"
#include "support/GameTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using common::LoadingPopup;
using common::PopupBase;

namespace {

// Writes down handler calls in order, so a test can compare the whole sequence. For an open call
// it also notes whether an object was passed: "open 1" means the pointer was not null.
struct Recorder : engine::Ref {
    std::vector<std::string> calls;
    void opened(engine::Ref* r) { calls.push_back("open " + std::to_string(reinterpret_cast<std::uintptr_t>(r) != 0)); }
    void closed(engine::Ref*) { calls.push_back("close"); }
    void began(engine::Ref*) { calls.push_back("began"); }
};

// Each test starts with a running scene that holds one empty container layer. Popups added to the
// container are therefore on stage at once.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* director = engine::Director::getInstance();
        director->reset();
        scene = engine::Scene::create();
        container = engine::Layer::create();
        scene->addChild(container);
        // Something drawn below every popup that would take touches if they reached it.
        below = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, and the counter goes up once for each touch that gets
        // here.
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++belowTouches; return true; };
        engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(below, container);
        director->runWithScene(scene);
        // One frame puts the scene on stage before the test adds anything to it.
        frame();
    }
    void TearDown() override
    {
        // The director, the pool and the notification centre are shared by all tests. An observer
        // left behind here would spoil the observer counts in a later test.
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
    }
    void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
    void tap(float x, float y)
    {
        // The begin and the end carry the same touch id, so the dispatcher treats them as one
        // touch.
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {engine::Vec2(x, y)});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {engine::Vec2(x, y)});
    }

    engine::Scene* scene = nullptr;
    engine::Layer* container = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    int belowTouches = 0;
};

// Counts the touch hooks that were called with true; a call with false adds nothing.
struct CountingPopup : PopupBase {
    static CountingPopup* create(int priority, float w, float h, float left, float top)
    {
        auto* p = new CountingPopup;
        if (!p->init(priority, w, h, left, top, false)) {
            delete p;
            return nullptr;
        }
        // From here the pool holds the popup, so a test must add it to a parent or retain it
        // before the next frame if it wants to keep it.
        p->autorelease();
        return p;
    }
    void touchBegan(bool b) override { began += b; }
    void touchEnded(bool e) override { ended += e; }
    int began = 0;
    int ended = 0;
};

} // namespace

TEST_F(PopupTest, TakesEveryTouchOnTheScreenEvenOutsideItsRectangle)
{
    // Covers x from 10 to 110 and y from 1026 to 1126, as y grows upwards in a window 1136 high.
    // The first tap is well outside this, the second inside.
    CountingPopup* popup = CountingPopup::create(-400, 100, 100, 10, 10);
    container->addChild(popup);
    frame();
    tap(600, 50);   // far outside the popup
    tap(50, 1100);  // inside
    EXPECT_EQ(popup->began, 2);
    EXPECT_EQ(popup->ended, 2);
    EXPECT_EQ(belowTouches, 0);
    // Top-left corner at (left, window height - top).
    EXPECT_EQ(popup->getBoundingBox().getMinX(), 10);
    EXPECT_EQ(popup->getBoundingBox().getMaxY(), 1136 - 10);
}

TEST_F(PopupTest, TheLaterPopupTakesTouchesUntilItHides)
{
    Recorder recorder;
    CountingPopup* first = CountingPopup::create(-400, 640, 1136, 0, 0);
    CountingPopup* second = CountingPopup::create(-600, 640, 1136, 0, 0); // priority changes nothing
    // hide() takes a popup out of its parent, which could free it. The extra references keep both
    // popups readable until the release calls at the end.
    first->retain();
    second->retain();
    container->addChild(first);
    container->addChild(second);
    second->setCallBackHandlerClose(&recorder, &Recorder::closed);
    frame();
    tap(300, 300);
    EXPECT_EQ(first->began, 0);
    EXPECT_EQ(second->began, 1);
    second->hide();
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"close"});
    EXPECT_EQ(second->getParent(), nullptr);
    // With the second popup gone, the same tap reaches the first one, and still not the listener
    // below.
    tap(300, 300);
    EXPECT_EQ(first->began, 1);
    EXPECT_EQ(belowTouches, 0);
    first->release();
    second->release();
}

TEST_F(PopupTest, HandlersAndTheirEmptyLogLines)
{
    engine::LogCapture log;
    Recorder recorder;
    PopupBase* withHandlers = PopupBase::create(-400, 640, 1136, 0, 0, false);
    withHandlers->setCallBackHandlerOpen(&recorder, &Recorder::opened);
    withHandlers->setCallBackHandlerBegan(&recorder, &Recorder::began);
    container->addChild(withHandlers); // the screen is on stage: open at once
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"open 1"});
    tap(1, 1);
    EXPECT_EQ(recorder.calls.back(), "began");
    // No close handler was set, so closing leaves a log line instead of making a call.
    withHandlers->hide();
    EXPECT_EQ(log.count("__callBackClose:: non _handler"), 1u);

    PopupBase* bare = PopupBase::create(-400, 640, 1136, 0, 0, false);
    container->addChild(bare);
    EXPECT_EQ(log.count("_selectorCallBackOpen:: non _handler"), 1u);
    tap(1, 1); // no began handler: still claimed, silently
    EXPECT_EQ(belowTouches, 0);
    bare->hide();
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

TEST_F(PopupTest, LoadingPopupClosesOnTheFirstCloseNotificationOnly)
{
    LoadingPopup* loading = LoadingPopup::create();
    ASSERT_NE(loading, nullptr);
    // Closing removes the popup from its parent, and the test still asks for its parent
    // afterwards.
    loading->retain();
    container->addChild(loading);
    // The scene is already running, so the overlay is there as soon as the popup is added.
    engine::Node* overlay = loading->getChildByTag(500);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 500);
    EXPECT_EQ(overlay->getOpacity(), 200);
    tap(5, 5);
    EXPECT_EQ(belowTouches, 0);

    auto& nc = engine::NotificationCenter::getInstance();
    EXPECT_EQ(nc.observerCount("SimCloseLoading"), 1u);
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(loading->getParent(), nullptr);
    EXPECT_EQ(nc.observerCount("SimCloseLoading"), 0u);
    // The first notification removed the observer, so this one finds nobody to call.
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(container->getChildrenCount(), 0u);
    loading->release();
}

TEST_F(PopupTest, ReplacingTheScreenTakesTheLoadingPopupAndItsObserverAway)
{
    container->addChild(LoadingPopup::create());
    frame();
    EXPECT_EQ(engine::NotificationCenter::getInstance().observerCount("SimCloseLoading"), 1u);
    // Nothing closes the popup here. It leaves with its scene, and its observer must go too, or
    // the centre would keep a target that no longer exists.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    frame();
    EXPECT_EQ(engine::NotificationCenter::getInstance().observerCount("SimCloseLoading"), 0u);
}

namespace {

struct Form {
    const char* name;
    // A function and not a ready popup, because the parameter list is built before SetUp has
    // prepared the director. Each popup is made inside its own test.
    std::function<PopupBase*()> create;
    float left, top, width, height;
    bool flag;
};

// GoogleTest finds this by argument type and prints the form's name in messages instead of its raw
// bytes.
void PrintTo(const Form& form, std::ostream* os)
{
    *os << form.name;
}

class PopupFormTest : public PopupTest, public ::testing::WithParamInterface<Form> {};

struct FormPopup : PopupBase {
    FormPopup() = default;
};

// Makes a popup through whichever init overload the caller picks. It follows the usual create
// pattern: a popup whose init fails is deleted and null is returned, otherwise the pool takes it
// over.
template <typename Init>
PopupBase* made(Init init)
{
    auto* p = new FormPopup;
    if (!init(p)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

} // namespace

TEST_P(PopupFormTest, PlacesItsTopLeftCornerAndSwallowsEveryTouch)
{
    const Form& f = GetParam();
    PopupBase* popup = f.create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getFlag(), f.flag);
    EXPECT_FALSE(popup->isIgnoreAnchorPointForPosition());
    // Anchor (0, 1) is the top-left corner, so the popup's position names that corner. For "Full",
    // left 10 and top 20 give x = 10 and an upper edge at 1136 - 20 = 1116.
    EXPECT_EQ(popup->getAnchorPoint(), engine::Vec2(0, 1));
    const engine::Rect box = popup->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), f.left);
    EXPECT_FLOAT_EQ(box.getMaxY(), 1136 - f.top);
    EXPECT_FLOAT_EQ(box.size.width, f.width);
    EXPECT_FLOAT_EQ(box.size.height, f.height);
    ASSERT_NE(popup->getTouchListener(), nullptr);
    EXPECT_TRUE(popup->getTouchListener()->isSwallowTouches());
    container->addChild(popup);
    // The bottom right corner of the window lies outside the two smaller forms, which must swallow
    // the touch all the same.
    tap(639, 1);
    EXPECT_EQ(belowTouches, 0);
}

// The form's name becomes part of the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Initialisers, PopupFormTest,
    ::testing::Values(
        Form{"Full", [] { return PopupBase::create(-400, 100, 50, 10, 20, true); }, 10, 20, 100, 50, true},
        Form{"WholeWindow", [] { return made([](PopupBase* p) { return p->init(-200, true); }); }, 0, 0, 640, 1136,
             true},
        Form{"SizeAtTheCorner", [] { return made([](PopupBase* p) { return p->init(-162, 200, 300, false); }); }, 0,
             0, 200, 300, false},
        Form{"GamePopup", [] { return common::GamePopup::create(-400); }, 0, 0, 640, 1136, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, TheGamePopupKnowsTheGameManager)
{
    common::GamePopup* popup = common::GamePopup::create(-400);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getGameManager(), common::GameManager::getInstance());
}

namespace {

// Hides itself from the hook or handler a case names, as a help page does when its touch ends.
struct SelfHidingPopup : PopupBase {
    enum class When { BeganHandler, TouchBegan, TouchEnded };
    static SelfHidingPopup* create(When when)
    {
        auto* p = new SelfHidingPopup;
        p->init(-400, false);
        p->autorelease();
        p->_when = when;
        // The popup is its own handler target. In the other two cases no began handler is set and
        // the hooks below do the hiding.
        if (when == When::BeganHandler)
            p->setCallBackHandlerBegan(p, &SelfHidingPopup::began);
        return p;
    }
    void began(engine::Ref*) { hide(); }
    void touchBegan(bool b) override
    {
        // Counted before hide(), which may take away the popup's last owner. Nothing after hide()
        // touches a member.
        ++*_hooks;
        if (b && _when == When::TouchBegan)
            hide();
    }
    void touchEnded(bool e) override
    {
        ++*_hooks;
        if (e && _when == When::TouchEnded)
            hide();
    }
    When _when = When::TouchEnded;
    // Points to a counter in the test, which can still be read when the popup is gone. It must be
    // set before the first touch, as both hooks write through it.
    int* _hooks = nullptr;
};

class PopupSelfHideTest : public PopupTest, public ::testing::WithParamInterface<SelfHidingPopup::When> {};

} // namespace

TEST_P(PopupSelfHideTest, APopupThatHidesItselfDuringATouchIsGoneAndTheTouchStopsThere)
{
    int hooks = 0;
    {
        SelfHidingPopup* popup = SelfHidingPopup::create(GetParam());
        popup->_hooks = &hooks;
        container->addChild(popup);
    }
    frame(); // the container is the popup's only owner now
    tap(100, 100);
    EXPECT_EQ(container->getChildrenCount(), 0u);
    EXPECT_EQ(belowTouches, 0);
    // The began hook still runs after a began handler that hid the popup; nothing runs on a
    // popup that is gone before its touch ends.
    EXPECT_EQ(hooks, GetParam() == SelfHidingPopup::When::TouchEnded ? 2 : 1);
    // The popup's listener went with it, so a new touch reaches the listener below.
    tap(100, 100);
    EXPECT_EQ(belowTouches, 1);
}

INSTANTIATE_TEST_SUITE_P(Hooks, PopupSelfHideTest,
                         ::testing::Values(SelfHidingPopup::When::BeganHandler, SelfHidingPopup::When::TouchBegan,
                                           SelfHidingPopup::When::TouchEnded));

TEST_F(PopupTest, OpensWhenTheScreensTransitionHasFinished)
{
    engine::LogCapture log;
    Recorder recorder;
    engine::Scene* next = engine::Scene::create();
    PopupBase* popup = PopupBase::create(-400, 640, 1136, 0, 0, false);
    popup->setCallBackHandlerOpen(&recorder, &Recorder::opened);
    // This scene is not running yet, so adding the popup must neither log nor call the open
    // handler.
    next->addChild(popup);
    EXPECT_TRUE(log.lines().empty()) << "nothing happens off stage";

    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.2f, next));
    frame();
    EXPECT_EQ(log.count("PopupBase::onEnter"), 1u);
    EXPECT_TRUE(recorder.calls.empty()) << "entered, but the transition runs";
    // A fade of 0.2 seconds takes about 12 frames at 1/60 second. The limit of 20 leaves some room
    // and stops the loop if the popup never opens.
    for (int i = 0; i < 20 && recorder.calls.empty(); ++i)
        frame();
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"open 1"});
}

TEST_F(PopupTest, TheLoadingOverlayArrivesWithTheEndOfTheTransitionAndItsSpinnerTurns)
{
    // Must be in place before the popup is made, since this test looks at the spinner sprite.
    gametest::ScopedResourceRoot resources(TEST_RESOURCES_DIR "/");
    engine::Scene* next = engine::Scene::create();
    LoadingPopup* loading = LoadingPopup::create();
    ASSERT_NE(loading, nullptr);
    next->addChild(loading);
    auto& nc = engine::NotificationCenter::getInstance();
    EXPECT_EQ(nc.observerCount("SimCloseLoading"), 0u);
    EXPECT_EQ(loading->getChildByTag(500), nullptr);

    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.2f, next));
    frame();
    EXPECT_EQ(nc.observerCount("SimCloseLoading"), 1u) << "observed from the enter step";
    EXPECT_EQ(loading->getChildByTag(500), nullptr) << "attached once the transition has finished";
    for (int i = 0; i < 20 && !loading->getChildByTag(500); ++i)
        frame();
    engine::Node* overlay = loading->getChildByTag(500);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay, loading->getOverlay());
    EXPECT_EQ(overlay->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(overlay->getColor(), engine::Color3B(0, 0, 0));

    ASSERT_EQ(overlay->getChildrenCount(), 1u);
    auto* spinner = dynamic_cast<engine::Sprite*>(overlay->getChildren()[0]);
    ASSERT_NE(spinner, nullptr);
    // The middle of the 640 by 1136 overlay.
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(320, 568));
    const float start = spinner->getRotation();
    engine::Director::getInstance()->mainLoop(0.25f);
    // A quarter of a second turns it by 90 degrees, which is one full turn per second.
    EXPECT_NEAR(spinner->getRotation() - start, 90, 0.5);
    for (int i = 0; i < 8; ++i)
        engine::Director::getInstance()->mainLoop(0.25f);
    // Eight more steps of 0.25 seconds add 720 degrees to the first 90. The angle keeps growing
    // and does not wrap at 360.
    EXPECT_NEAR(spinner->getRotation() - start, 810, 0.5) << "it turns on after each full turn";

    // The popup was the scene's only child, so closing it leaves the scene empty.
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(next->getChildrenCount(), 0u);
}
