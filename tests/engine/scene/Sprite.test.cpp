/*
 * Checks how a sprite maps its texture or sheet frame onto a quad, and what it does when a picture
 * is absent. Frame cases compare the quad in the sprite's own space, while the drawing tests visit
 * the node and read the captured batches. The fixture loads one sheet before each test and empties
 * the shared caches afterwards, so frame names resolve the same way every time.
 */
#include "engine/render/CapturingRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

class SpriteTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // frames.
    void SetUp() override { ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("sheet.plist"))); }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::AutoreleasePool::getInstance().clear();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    // Allows an error just under 1e-4 on each axis, since the coordinates come from float
    // arithmetic.
    static void expectNear(const Vec2& a, const Vec2& b) { EXPECT_TRUE(std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f) << "(" << a.x << "," << a.y << ") vs (" << b.x << "," << b.y << ")"; }
};

// A frame with its flips, and the size, corners and texture coordinates it should give. Both
// arrays use the same corner order.
struct QuadCase {
    const char* frame;
    bool flipX;
    bool flipY;
    engine::Size content;
    Vec2 positions[4]; // bottom-left, bottom-right, top-left, top-right
    Vec2 texCoords[4];
};

// Takes only the parameter interface, because SpriteTest already brings in the Test base that
// TestWithParam would add a second time.
class SpriteQuad : public SpriteTest, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(SpriteQuad, MapsTheFrameOntoItsContent)
{
    const QuadCase& c = GetParam();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(c.frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), c.content);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    engine::Vertex quad[4];
    sprite->getQuad(quad);
    for (int i = 0; i < 4; ++i) {
        // Names the corner in failure messages, as the comparison itself is in a helper shared by
        // all corners.
        SCOPED_TRACE(i);
        expectNear(quad[i].position, c.positions[i]);
        expectNear(quad[i].texCoord, c.texCoords[i]);
    }
}

// Texture y runs downwards, so the bottom corners of an upright frame have the larger y. Flips
// swap texture coordinates and leave positions alone. The turned frame has its content size
// upright, 8 x 16, although it is stored as 16 x 8. For the trimmed one, the left margin is (12 -
// 8) / 2 + 2 = 4 and the bottom margin (10 - 8) / 2 - 1 = 0, so the quad covers x 4 to 12 and y 0
// to 8.
INSTANTIATE_TEST_SUITE_P(
    Frames, SpriteQuad,
    ::testing::Values(
        QuadCase{"green.png", false, false, {8, 8}, {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, {{0.5f, 0.5f}, {1, 0.5f}, {0.5f, 0}, {1, 0}}},
        QuadCase{"green.png", true, false, {8, 8}, {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, {{1, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0.5f, 0}}},
        QuadCase{"green.png", false, true, {8, 8}, {{0, 0}, {8, 0}, {0, 8}, {8, 8}}, {{0.5f, 0}, {1, 0}, {0.5f, 0.5f}, {1, 0.5f}}},
        // Stored turned a quarter clockwise in the 16 x 8 strip at the bottom of the sheet.
        QuadCase{"turned.png", false, false, {8, 16}, {{0, 0}, {8, 0}, {0, 16}, {8, 16}}, {{0, 0.5f}, {0, 1}, {1, 0.5f}, {1, 1}}},
        // An 8 x 8 cut of a 12 x 10 picture, its centre 2 right and 1 down of the picture's.
        QuadCase{"trimmed.png", false, false, {12, 10}, {{4, 0}, {12, 0}, {4, 8}, {12, 8}}, {{0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {1, 0.5f}}}));

TEST_F(SpriteTest, DrawsATintedQuadAtItsWorldPlace)
{
    engine::Sprite* sprite = engine::Sprite::create(fixture("sheet.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(16, 16));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    sprite->setColor(engine::Color3B(166, 166, 166));
    sprite->setOpacity(128);
    rendertest::CapturingRenderer renderer;
    sprite->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.batches.size(), 1u);
    const auto& batch = renderer.batches[0];
    EXPECT_EQ(batch.texture, sprite->getTexture());
    EXPECT_EQ(batch.blend, engine::BlendMode::Alpha);
    ASSERT_EQ(batch.vertices.size(), 4u);
    // The 16-pixel picture at scale 2 is 32 wide and centred on its anchor, so it reaches 16 each
    // way from (100, 50).
    expectNear(batch.vertices[0].position, Vec2(84, 34));
    expectNear(batch.vertices[3].position, Vec2(116, 66));
    // Opacity goes into alpha only; the tint is not multiplied by it.
    EXPECT_EQ(batch.vertices[0].color, engine::Color4B(166, 166, 166, 128));
    EXPECT_EQ(renderer.triangleCount(), 2u);

    renderer.batches.clear();
    // A fully transparent sprite must submit no batch at all, rather than an invisible quad.
    sprite->setOpacity(0);
    sprite->visit(&renderer, engine::AffineTransform::IDENTITY);
    EXPECT_TRUE(renderer.batches.empty());
}

TEST_F(SpriteTest, ContentSizeStretchesThePicture)
{
    engine::Sprite* sprite = engine::Sprite::create(fixture("sheet.png"));
    ASSERT_NE(sprite, nullptr);
    sprite->setContentSize(engine::Size(640, 8));
    engine::Vertex quad[4];
    sprite->getQuad(quad);
    expectNear(quad[3].position, Vec2(640, 8));
    // The top-right corner still maps to the picture's own corner, so the new size stretches the
    // picture instead of cropping or repeating it.
    expectNear(quad[3].texCoord, Vec2(1, 0));
    // A new rectangle gives the content its size again.
    sprite->setTextureRect(engine::Rect(0, 0, 4, 4));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
}

TEST_F(SpriteTest, EmptySpriteIsAContainerThatDrawsNothing)
{
    engine::Sprite* sprite = engine::Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // Without a texture the rectangle still sets the content size, which gives a container its
    // extent.
    sprite->setTextureRect(engine::Rect(0, 0, 100, 50));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 50));
    rendertest::CapturingRenderer renderer;
    sprite->visit(&renderer, engine::AffineTransform::IDENTITY);
    EXPECT_TRUE(renderer.batches.empty());

    // A texture given to a sprite without a picture brings its whole rectangle.
    engine::Sprite* filled = engine::Sprite::create();
    // This sprite never had a rectangle set, so the 3 x 2 size can only come from the file.
    filled->setTexture(fixture("rgba3x2.png"));
    EXPECT_EQ(filled->getTextureRect(), engine::Rect(0, 0, 3, 2));
}

TEST_F(SpriteTest, FrameChangesFollowTheCache)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setSpriteFrame("bottom.png");
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 8, 16, 8));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(16, 8));
    EXPECT_TRUE(sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bottom.png")));

    // Created before the failing lookups, so that the messages they log can be checked below.
    engine::LogCapture logs;
    sprite->setSpriteFrame("absent.png");
    // An unknown frame name leaves the sprite on its last good frame instead of clearing it.
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 8, 16, 8));
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create(fixture("absent.png")), nullptr);
    EXPECT_FALSE(logs.lines().empty());

    sprite->setTexture(fixture("absent.png"));
    EXPECT_NE(sprite->getTexture(), nullptr) << "a missing file keeps the picture";

    // After the failed changes, the frame read back must still describe the rectangle of the last
    // one that worked.
    engine::SpriteFrame* now = sprite->getSpriteFrame();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getRect(), engine::Rect(0, 8, 16, 8));
}

} // namespace
