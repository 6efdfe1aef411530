/*
 * Draws nine-part sprites into a capturing renderer and checks where each part lands and which
 * pixels it takes. Most tests turn the captured vertices back into pairs of rectangles, listed row
 * by row from the top left. The mirrored case looks at raw vertices instead, because it goes
 * through the node's transform. The caches are shared between tests, so the fixture empties them
 * after each one.
 */
#include "engine/render/CapturingRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/ui/Scale9Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

// The quads drawn, each as its bounding rectangle in node space and in texture pixels.
struct Cell {
    Rect place;
    Rect pixels;
};

// Calls draw directly with the identity transform, so the places come out in the sprite's own
// space, without its anchor, position or scale.
std::vector<Cell> cells(engine::Scale9Sprite* sprite)
{
    rendertest::CapturingRenderer renderer;
    sprite->draw(&renderer, engine::AffineTransform::IDENTITY);
    std::vector<Cell> out;
    for (const auto& batch : renderer.batches) {
        const float tw = float(batch.texture->getPixelsWide()), th = float(batch.texture->getPixelsHigh());
        // Adding to the index rather than subtracting from the unsigned size keeps an empty batch
        // from wrapping round to a huge limit.
        for (std::size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
            const auto& v = batch.vertices;
            // Each quad is bottom-left, bottom-right, top-left, top-right, so vertices 0 and 3
            // span it.
            Rect place(v[q].position, Size(v[q + 3].position.x - v[q].position.x, v[q + 3].position.y - v[q].position.y));
            // Texture y runs downwards, so the pixel rectangle starts at the top-left vertex, and
            // its height is bottom minus top.
            Rect pixels(v[q + 2].texCoord.x * tw, v[q + 2].texCoord.y * th, (v[q + 3].texCoord.x - v[q].texCoord.x) * tw,
                        (v[q].texCoord.y - v[q + 2].texCoord.y) * th);
            out.push_back({place, pixels});
        }
    }
    return out;
}

class Scale9SpriteTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance().clear();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeAndTheCentreStretches)
{
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(fixture("sheet.png"), Rect(0, 0, 16, 16), Rect(6, 6, 4, 4));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOriginalSize(), Size(16, 16));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setPreferredSize(Size(100, 50));
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    auto drawn = cells(sprite);
    ASSERT_EQ(drawn.size(), 9u);
    // The insets cut the 16 pixels into 6, 4 and 6. At 100 x 50 the top row starts at 50 - 6 = 44,
    // and the centre gets 100 - 12 = 88 by 50 - 12 = 38.
    EXPECT_EQ(drawn[0].place, Rect(0, 44, 6, 6)) << "top-left corner";
    EXPECT_EQ(drawn[0].pixels, Rect(0, 0, 6, 6));
    EXPECT_EQ(drawn[4].place, Rect(6, 6, 88, 38)) << "centre";
    EXPECT_EQ(drawn[4].pixels, Rect(6, 6, 4, 4));
    EXPECT_EQ(drawn[8].place, Rect(94, 0, 6, 6)) << "bottom-right corner";
    EXPECT_EQ(drawn[8].pixels, Rect(10, 10, 6, 6));
}

TEST_F(Scale9SpriteTest, CornersShrinkWhenTheSizeIsSmallerThanThey)
{
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(fixture("sheet.png"), Rect(0, 0, 16, 16), Rect(6, 6, 4, 4));
    sprite->setContentSize(Size(6, 30));
    auto drawn = cells(sprite);
    // Two corners need 12 across but only 6 are there, so each is halved to 3. The empty centre
    // column is left out, which leaves two quads in each of three rows and makes the second quad
    // the top-right corner.
    ASSERT_EQ(drawn.size(), 6u) << "the centre column has no width";
    EXPECT_EQ(drawn[0].place, Rect(0, 24, 3, 6));
    EXPECT_EQ(drawn[1].place, Rect(3, 24, 3, 6));
}

TEST_F(Scale9SpriteTest, FramesFromTheCacheAndTheMiddleThirdByDefault)
{
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("sheet.plist")));
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::createWithSpriteFrameName("bottom.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    sprite->setContentSize(Size(160, 80));
    auto drawn = cells(sprite);
    ASSERT_EQ(drawn.size(), 9u);
    // No insets were given, so the 16-pixel width is split into equal thirds.
    EXPECT_NEAR(drawn[0].pixels.size.width, 16.0f / 3, 1e-3);
    EXPECT_NEAR(drawn[0].pixels.origin.y, 8, 1e-3) << "frame rectangle starts 8 pixels down the sheet";

    engine::LogCapture logs;
    EXPECT_EQ(engine::Scale9Sprite::createWithSpriteFrameName("nothing.png", Rect(1, 1, 1, 1)), nullptr);
    EXPECT_EQ(engine::Scale9Sprite::create(fixture("nothing.png")), nullptr);
}

TEST_F(Scale9SpriteTest, MirroredByANegativeScale)
{
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(fixture("sheet.png"), Rect(0, 0, 16, 16), Rect(6, 6, 4, 4));
    sprite->setContentSize(Size(100, 50));
    sprite->setAnchorPoint(Vec2(0, 1));
    // The anchor is on the left edge, so the flip turns the span 0 to 100 into -100 to 0. Only
    // visit applies this scale, which is why the test does not use the helper.
    sprite->setScaleX(-1);
    sprite->setColor(engine::Color3B(253, 169, 198));
    rendertest::CapturingRenderer renderer;
    sprite->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.batches.size(), 1u);
    // Starting both at 0 is enough, as 0 is the expected right edge: any vertex beyond it would
    // raise the maximum.
    float minX = 0, maxX = 0;
    for (const auto& v : renderer.batches[0].vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_FLOAT_EQ(minX, -100);
    EXPECT_FLOAT_EQ(maxX, 0);
    EXPECT_EQ(renderer.batches[0].vertices[0].color, engine::Color4B(253, 169, 198, 255));
}

} // namespace
