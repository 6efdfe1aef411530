/*
 * Checks the default size, placement and drawing of plain and coloured layers. Placement is read
 * from bounding boxes, and drawing from the vertices a recording renderer receives during a visit.
 * The fixture resets the director around each test, so a view set by one test does not reach the
 * next.
 */
#include "engine/scene/LayerColor.h"

#include "engine/app/GLView.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"

#include "engine/scene/EngineFixture.h"
#include "engine/scene/RecordingRenderer.h"

#include <gtest/gtest.h>

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

using LayerTest = scenetest::EngineFixture;

TEST_F(LayerTest, LayerTakesTheWindowAndIgnoresItsAnchorUntilAsked)
{
    RefPtr<engine::GLView> view(engine::GLView::create("test"));
    view->setFrameSize(750, 1334);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Director::getInstance()->setOpenGLView(view.get());
    // Read back from the director, because the resolution policy may make the window size differ
    // from the design size.
    const Size win = engine::Director::getInstance()->getWinSize();

    RefPtr<engine::Layer> layer(engine::Layer::create());
    EXPECT_EQ(layer->getContentSize(), win);
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    layer->setPosition(0, win.height);
    layer->setAnchorPoint(Vec2(0, 1));
    // While the anchor is ignored, the position is that of the lower left corner, whatever the
    // anchor says.
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(0, win.height));

    // A popup's placement: top-left corner at the window's top-left corner.
    layer->setIgnoreAnchorPointForPosition(false);
    // Now the anchor (0, 1) counts: the top left corner sits at the position, so the origin drops
    // by the full height, from win.height to 0.
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(0, 0));
    EXPECT_FALSE(layer->onTouchBegan(nullptr, nullptr));
}

TEST_F(LayerTest, ColourLayerTakesColourAndAlphaAndDrawsOneQuad)
{
    scenetest::RecordingRenderer renderer;
    RefPtr<LayerColor> layer(LayerColor::create(Color4B(10, 20, 30, 200), 100, 50));
    EXPECT_EQ(layer->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 200);
    // Children of a colour layer do not fade with it unless cascading is switched on.
    EXPECT_FALSE(layer->isCascadeOpacityEnabled());
    layer->setPosition(5, 7);

    layer->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.draws.size(), 1u);
    const auto& draw = renderer.draws[0];
    ASSERT_EQ(draw.vertices.size(), 4u);
    EXPECT_EQ(draw.indices.size(), 6u);
    EXPECT_EQ(draw.vertices[0].position, Vec2(5, 7));
    // Vertex 3 is the corner opposite vertex 0: 5 + 100 and 7 + 50.
    EXPECT_EQ(draw.vertices[3].position, Vec2(105, 57));
    EXPECT_EQ(draw.vertices[0].color, Color4B(10, 20, 30, 200));
    EXPECT_EQ(draw.blend, engine::BlendMode::Alpha);
}

TEST_F(LayerTest, ColourLayerDrawsItsDisplayedValuesAndNothingWhenTransparent)
{
    scenetest::RecordingRenderer renderer;
    RefPtr<engine::Node> parent(engine::Node::create());
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    LayerColor* layer = LayerColor::create(Color4B(255, 255, 255, 255), 10, 10);
    parent->addChild(layer);
    parent->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.draws.size(), 1u);
    // The layer's own opacity is still 255; the 128 comes from the cascading parent, as 255 * 128
    // / 255.
    EXPECT_EQ(renderer.draws[0].vertices[0].color.a, 128);

    // Draws pile up over visits, so the earlier quad has to go before checking that a transparent
    // layer submits none.
    renderer.clear();
    layer->setOpacity(0);
    parent->visit(&renderer, engine::AffineTransform::IDENTITY);
    EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(LayerTest, DefaultColourLayerIsTransparentBlackOfTheWindow)
{
    RefPtr<LayerColor> layer(LayerColor::create());
    // No view is set here, so this is the window size the director reports after its reset.
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    EXPECT_EQ(layer->getColor(), Color3B::BLACK);
    EXPECT_EQ(layer->getOpacity(), 0);
    layer->changeWidthAndHeight(20, 30);
    EXPECT_EQ(layer->getContentSize(), Size(20, 30));
    layer->changeHeight(5);
    EXPECT_EQ(layer->getContentSize(), Size(20, 5));
}

} // namespace
