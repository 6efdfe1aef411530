/*
 * Opens the photo viewer on a running scene and checks its layout, zoom limits, closing and touch
 * handling. A test first calls open(), which makes the viewer, hands it the close callback and
 * adds it to the scene; frame() then moves the animation on and tapAt() sends touches. The fixture
 * holds the viewer last opened and the counter its callback raises, so closeCentre() may be called
 * only after open() has succeeded.
 */
#include "GameLayers/Lime/TalkDetailPhotoLayer.h"
#include "game/GameItems/WidgetTest.h"

#include "engine/base/Log.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace {

using Lime::TalkDetailPhotoLayer;

struct Closer : engine::Ref {
    void closed(engine::Ref*) { ++closes; }
    int closes = 0;
};

class TalkDetailPhotoLayerTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ccbResources/Common.plist");
    }
    TalkDetailPhotoLayer* open(int photoNo)
    {
        viewer = TalkDetailPhotoLayer::create(photoNo);
        EXPECT_NE(viewer, nullptr);
        // ASSERT macros return void and cannot stand in a function with a result, so a failed
        // create is handed back as null and each test asserts on it.
        if (!viewer)
            return nullptr;
        viewer->setCallBackHandlerClose(&closer, &Closer::closed);
        viewer->setPosition(0, 1136);
        layer->addChild(viewer);
        return viewer;
    }
    engine::Vec2 closeCentre() const
    {
        engine::Button* b = viewer->getCloseButton();
        const engine::Size s = b->getContentSize();
        // Worked out anew at each call from the button's current transform, so the point still
        // hits the button while the page is scaled.
        return b->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    }

    Closer closer;
    TalkDetailPhotoLayer* viewer = nullptr;
};

TEST_F(TalkDetailPhotoLayerTest, ThePhotoFillsTheWidthOnBlackAndZoomsUpToTwice)
{
    ASSERT_NE(open(11), nullptr);
    ASSERT_NE(viewer->getPhoto(), nullptr);
    const float width = viewer->getPhoto()->getContentSize().width;
    // The scale follows from the picture's own width: one 320 wide would need a scale of 2 to fill
    // 640.
    EXPECT_FLOAT_EQ(viewer->getPhoto()->getScale(), 640 / width);
    EXPECT_EQ(viewer->getPhoto()->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(viewer->getRoot()->getColor(), engine::Color3B::BLACK);
    engine::ScrollView* view = viewer->getScrollView();
    EXPECT_EQ(view->getMinScale(), 1.0f);
    EXPECT_EQ(view->getMaxScale(), 2.0f);
    // Values outside the limits are clamped, not refused: 3.0 ends at 2.0 and 0.5 at 1.0.
    view->setZoomScale(3.0f);
    EXPECT_EQ(view->getZoomScale(), 2.0f);
    view->setZoomScale(0.5f);
    EXPECT_EQ(view->getZoomScale(), 1.0f);
    // A window of ratio 0.74 or less (640 x 1136): the button 40 below the top edge.
    EXPECT_EQ(viewer->getCloseButton()->getPosition(), engine::Vec2(590, 1096));
}

TEST_F(TalkDetailPhotoLayerTest, ItGrowsInAndClosesOnReleaseOnlyOnce)
{
    ASSERT_NE(open(12), nullptr);
    EXPECT_EQ(viewer->getRoot()->getScale(), 0.0f);
    frame(0.1f);
    frame(0.15f);
    // By now 0.25 seconds have passed, which must be enough for the opening animation to end.
    EXPECT_EQ(viewer->getRoot()->getScale(), 1.0f);
    EXPECT_EQ(viewer->getRoot()->getOpacity(), 255);

    viewer->__hide(viewer->getCloseButton(), engine::Button::TouchEventType::BEGAN);
    viewer->__hide(viewer->getCloseButton(), engine::Button::TouchEventType::MOVED);
    EXPECT_FALSE(viewer->isClosing()) << "only the release closes";

    // Closing takes the viewer off its parent, which could free it; this reference keeps it alive
    // for the checks at the end.
    engine::RefPtr<TalkDetailPhotoLayer> keep(viewer);
    tapAt(closeCentre());
    EXPECT_TRUE(viewer->isClosing());
    frame(0.1f);
    tapAt(closeCentre());
    // The handler is also called directly, so the guard is tested even if the tap no longer
    // reaches the button.
    viewer->__hide(viewer->getCloseButton(), engine::Button::TouchEventType::ENDED);
    frame(0.15f);
    frame(0.3f);
    EXPECT_EQ(closer.closes, 1) << "a second touch while closing does nothing";
    EXPECT_EQ(viewer->getParent(), nullptr);
}

TEST_F(TalkDetailPhotoLayerTest, AMissingPhotoLeavesTheBlackPageAndItsButton)
{
    // The capture starts before open(), because the message is written while the viewer is being
    // opened.
    engine::LogCapture log;
    ASSERT_NE(open(999), nullptr);
    EXPECT_EQ(viewer->getPhoto(), nullptr);
    EXPECT_NE(viewer->getCloseButton(), nullptr);
    EXPECT_GE(log.count("no photo ccbResources/Menu/Lime/Photo/pic_999.jpg"), 1u);
}

TEST_F(TalkDetailPhotoLayerTest, ItSwallowsTouchesAroundItsButton)
{
    ASSERT_NE(open(11), nullptr);
    frame(0.3f);
    int heard = 0;
    auto* under = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 640, 1136);
    // Order -1 puts the red layer behind the viewer. Scene graph priority serves front nodes
    // first, so the listener hears the tap only if the viewer lets it through.
    layer->addChild(under, -1);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(listener, under);
    tapAt(engine::Vec2(300, 500));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(closer.closes, 0);
}

} // namespace
