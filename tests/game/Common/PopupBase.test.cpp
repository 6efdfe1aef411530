#include "Common/LoadingPopup.h"
#include "Common/PopupBase.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using common::LoadingPopup;
using common::PopupBase;

namespace {

struct Recorder : engine::Ref {
    std::vector<std::string> calls;
    void opened(engine::Ref* r) { calls.push_back("open " + std::to_string(reinterpret_cast<std::uintptr_t>(r) != 0)); }
    void closed(engine::Ref*) { calls.push_back("close"); }
    void began(engine::Ref*) { calls.push_back("began"); }
};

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
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++belowTouches; return true; };
        engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(below, container);
        director->runWithScene(scene);
        frame();
    }
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
    }
    void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
    void tap(float x, float y)
    {
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {engine::Vec2(x, y)});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {engine::Vec2(x, y)});
    }

    engine::Scene* scene = nullptr;
    engine::Layer* container = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    int belowTouches = 0;
};

struct CountingPopup : PopupBase {
    static CountingPopup* create(int priority, float w, float h, float left, float top)
    {
        auto* p = new CountingPopup;
        if (!p->initWithPriority(priority, w, h, left, top, false)) {
            delete p;
            return nullptr;
        }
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
    loading->retain();
    container->addChild(loading);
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
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(container->getChildrenCount(), 0u);
    loading->release();
}

TEST_F(PopupTest, ReplacingTheScreenTakesTheLoadingPopupAndItsObserverAway)
{
    container->addChild(LoadingPopup::create());
    frame();
    EXPECT_EQ(engine::NotificationCenter::getInstance().observerCount("SimCloseLoading"), 1u);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    frame();
    EXPECT_EQ(engine::NotificationCenter::getInstance().observerCount("SimCloseLoading"), 0u);
}
