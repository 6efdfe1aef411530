/*
 * Checks which part of a picture a progress timer shows, first as a polygon and then as drawn
 * vertices. The parameterised test feeds bar and radial settings to a timer and compares its
 * polygon point by point, in order. The last test carries one bar through to the renderer, where
 * the same fractions become node positions and texture coordinates.
 */
#include "engine/render/CapturingRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/ProgressTimer.h"

#include <gtest/gtest.h>

namespace {

using engine::ProgressTimer;
using engine::Vec2;

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

// One timer setup and the outline it should give. Points are fractions of the picture from 0 to 1,
// with y upwards, and their order matters.
struct PolygonCase {
    const char* what;
    ProgressTimer::Type type;
    Vec2 midpoint;
    Vec2 rate;
    bool reverse;
    float percentage;
    std::vector<Vec2> polygon;
};

class ProgressPolygon : public ::testing::TestWithParam<PolygonCase> {
protected:
    // The pool is drained first, so that timers and sprites waiting in it are released before the
    // texture cache is emptied.
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance().clear();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
};

TEST_P(ProgressPolygon, ShowsThePartOfThePicture)
{
    const PolygonCase& c = GetParam();
    ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create(fixture("sheet.png")));
    ASSERT_NE(timer, nullptr);
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(c.percentage);
    auto polygon = timer->getShownPolygon();
    // A fatal check, because the loop indexes both lists by the same counter.
    ASSERT_EQ(polygon.size(), c.polygon.size()) << c.what;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        EXPECT_NEAR(polygon[i].x, c.polygon[i].x, 1e-4) << c.what << " point " << i;
        EXPECT_NEAR(polygon[i].y, c.polygon[i].y, 1e-4) << c.what << " point " << i;
    }
}

// A bar axis with rate 0 keeps its full extent; an axis with rate 1 grows out of the midpoint. At
// 50 percent from a midpoint of 0.5, the width is 0.5, so x runs from 0.25 to 0.75. A sweep begins
// with the centre and the top middle, then adds each corner it passes: 25 percent clockwise passes
// (1, 1) and ends at (1, 0.5). A full sweep has seven points, because the top middle closes it
// again.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProgressPolygon,
    ::testing::Values(
        PolygonCase{"meter: grows up from the bottom", ProgressTimer::Type::BAR, {1, 0}, {0, 1}, false, 50,
                    {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}},
        PolygonCase{"left to right", ProgressTimer::Type::BAR, {0, 0}, {1, 0}, false, 25,
                    {{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}},
        PolygonCase{"from the centre both ways", ProgressTimer::Type::BAR, {0.5f, 0.5f}, {1, 0}, false, 50,
                    {{0.25f, 0}, {0.75f, 0}, {0.75f, 1}, {0.25f, 1}}},
        PolygonCase{"empty bar", ProgressTimer::Type::BAR, {1, 0}, {0, 1}, false, 0, {}},
        PolygonCase{"over 100 is full", ProgressTimer::Type::BAR, {1, 0}, {0, 1}, false, 180,
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        PolygonCase{"quarter sweep", ProgressTimer::Type::RADIAL, {0.5f, 0.5f}, {1, 1}, false, 25,
                    {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
        PolygonCase{"quarter sweep anticlockwise", ProgressTimer::Type::RADIAL, {0.5f, 0.5f}, {1, 1}, true, 25,
                    {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
        PolygonCase{"full sweep", ProgressTimer::Type::RADIAL, {0.5f, 0.5f}, {1, 1}, false, 100,
                    {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.5f, 1}}}));

TEST(ProgressTimer, DrawsTheBarWithTheSpritesPicture)
{
    engine::Sprite* sprite = engine::Sprite::create(fixture("sheet.png"));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(timer->getContentSize(), engine::Size(16, 16));
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(1, 0));
    timer->setBarChangeRate(Vec2(0, 1));
    // With the anchor at the bottom-left corner and no position set, the drawn coordinates equal
    // those in node space.
    timer->setAnchorPoint(Vec2(0, 0));
    timer->setPercentage(25);
    rendertest::CapturingRenderer renderer;
    timer->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.batches.size(), 1u);
    const auto& v = renderer.batches[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(renderer.batches[0].texture, sprite->getTexture());
    // Vertex 2 is the top-right point of the polygon. A quarter of 16 is 4, and as texture y runs
    // downwards from the top, that height maps to 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(v[2].position.y, 4);
    EXPECT_FLOAT_EQ(v[2].texCoord.y, 0.75f) << "the bottom quarter of the picture";

    // Batches pile up over visits, so the old one must go before the check that an empty bar draws
    // none.
    renderer.batches.clear();
    timer->setPercentage(0);
    timer->visit(&renderer, engine::AffineTransform::IDENTITY);
    EXPECT_TRUE(renderer.batches.empty());
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
