/*
 * Checks that a fixed-width view keeps a design width of 640, derives the height from the frame's
 * shape and maps frame corners to design corners.
 */
#include "engine/app/GLView.h"

#include <gtest/gtest.h>

TEST(GLView, FixedWidthKeepsTheDesignWidthAndMapsFramePoints)
{
    struct Case {
        float frameW, frameH;
        // Frame height divided by the scale: 1920 / (1080 / 640) = 1137.7778, so the requested
        // 1136 is not kept.
        float designH;
    };
    const Case cases[] = {{640, 1136, 1136}, {320, 568, 1136}, {1080, 1920, 1137.7778f}, {750, 1000, 853.3333f}};
    for (const auto& c : cases) {
        engine::GLView* view = engine::GLView::create("My Game");
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, 640);
        EXPECT_NEAR(view->getDesignResolutionSize().height, c.designH, 0.01);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.frameW / 640);
        const engine::Vec2 topLeft = view->convertFramePointToDesign({0, 0});
        // Frame y grows downwards and design y upwards, so the frame's top edge maps to the full
        // design height.
        EXPECT_NEAR(topLeft.y, c.designH, 0.01);
        const engine::Vec2 bottomRight = view->convertFramePointToDesign({c.frameW, c.frameH});
        EXPECT_NEAR(bottomRight.x, 640, 0.01);
        EXPECT_NEAR(bottomRight.y, 0, 0.01);
    }
}
