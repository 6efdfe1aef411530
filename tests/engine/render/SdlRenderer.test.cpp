#include "engine/backend/SdlRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Scale9Sprite.h"

#include "support/engine/ExpectedPicture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using engine::Color4B;
using engine::Vec2;
using enginetest::ExpectedPicture;

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

Color4B pixel(engine::Image* image, int x, int y)
{
    const auto& d = image->getData();
    const std::size_t i = (std::size_t(y) * std::size_t(image->getWidth()) + std::size_t(x)) * 4;
    return Color4B(d[i], d[i + 1], d[i + 2], d[i + 3]);
}

::testing::AssertionResult near(const Color4B& got, const Color4B& want, int tolerance = 3)
{
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure() << "(" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                             << int(got.a) << ") instead of (" << int(want.r) << "," << int(want.g)
                                             << "," << int(want.b) << "," << int(want.a) << ")";
    return ::testing::AssertionSuccess();
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // 1:1 between design points and pixels.
        _renderer = engine::SdlRenderer::createOffscreen(64, 64, 64);
        ASSERT_NE(_renderer, nullptr);
    }
    void TearDown() override
    {
        engine::Renderer::setCurrent(nullptr);
        engine::AutoreleasePool::getInstance().clear();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        _renderer.reset();
    }
    void quad(float x0, float y0, float x1, float y1, Color4B c, engine::BlendMode blend = engine::BlendMode::Alpha,
              engine::Texture2D* texture = nullptr)
    {
        engine::Vertex v[4] = {{{x0, y0}, c, {0, 1}}, {{x1, y0}, c, {1, 1}}, {{x0, y1}, c, {0, 0}}, {{x1, y1}, c, {1, 0}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        _renderer->drawTriangles(texture, v, 4, idx, 6, blend);
    }
    engine::Image* frame() { return _renderer->captureImage(); }
    // A width x height texture of one colour, or of left | right halves.
    static engine::Texture2D* plainTexture(int width, int height, Color4B left, Color4B right)
    {
        std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color4B c = x < width / 2 ? left : right;
                std::uint8_t* p = rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        return engine::Texture2D::createWithData(std::move(rgba), width, height);
    }

    std::unique_ptr<engine::SdlRenderer> _renderer;
};

TEST_F(SdlRendererTest, DesignOriginIsTheBottomLeftAndWidthIsFixed)
{
    EXPECT_EQ(_renderer->getDesignSize(), engine::Size(64, 64));
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    quad(0, 0, 16, 8, Color4B(255, 0, 0, 255));
    _renderer->endFrame();
    engine::Image* image = frame();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(pixel(image, 2, 62), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 2, 50), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 20, 62), Color4B(0, 0, 0, 255)));
    EXPECT_EQ(_renderer->getTriangleCount(), 2);

    auto tall = engine::SdlRenderer::createOffscreen(160, 284, 640);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->getDesignSize(), engine::Size(640, 1136));
}

TEST_F(SdlRendererTest, ClipsToTheIntersectionOfPushedRectangles)
{
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    _renderer->pushClip(engine::Rect(0, 0, 32, 64));
    _renderer->pushClip(engine::Rect(16, 0, 48, 32));
    quad(0, 0, 64, 64, Color4B(0, 255, 0, 255));
    _renderer->popClip();
    _renderer->pushClip(engine::Rect(40, 40, 0, 10)); // empty: draws nothing
    quad(0, 0, 64, 64, Color4B(255, 255, 255, 255));
    _renderer->popClip();
    _renderer->popClip();
    _renderer->endFrame();
    engine::Image* image = frame();
    EXPECT_TRUE(near(pixel(image, 20, 60), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 10, 60), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 20, 10), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 40, 60), Color4B(0, 0, 0, 255)));
}

// Positions from files (a sprite-sheet offset of inf, a position of 1e30, a NaN glyph offset)
// once reached the pixel rounding beyond int; such draws now land nowhere on the frame.
TEST_F(SdlRendererTest, CoordinatesFarOffOrNotANumberDrawNothing)
{
    const float inf = INFINITY, nan = NAN;
    engine::Texture2D* texture = plainTexture(4, 4, Color4B(255, 0, 0, 255), Color4B(255, 0, 0, 255));
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    for (engine::Texture2D* t : {static_cast<engine::Texture2D*>(nullptr), texture}) {
        quad(1e30f, 1e30f, 2e30f, 2e30f, Color4B(255, 0, 0, 255), engine::BlendMode::Alpha, t);
        quad(-inf, 0, inf, 8, Color4B(255, 0, 0, 255), engine::BlendMode::Alpha, t);
        quad(nan, nan, nan, nan, Color4B(255, 0, 0, 255), engine::BlendMode::Alpha, t);
    }
    _renderer->pushClip(engine::Rect(-1e30f, -1e30f, inf, 2e30f));
    _renderer->pushClip(engine::Rect(nan, 0, 64, 64));
    quad(nan, 0, 8, 8, Color4B(255, 0, 0, 255));
    _renderer->popClip();
    _renderer->popClip();
    quad(0, 0, 8, 8, Color4B(0, 255, 0, 255));
    _renderer->endFrame();
    engine::Image* image = frame();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(pixel(image, 2, 62), Color4B(0, 255, 0, 255))) << "a plain draw after them still lands";
    EXPECT_TRUE(near(pixel(image, 40, 20), Color4B(0, 0, 0, 255)));
}

TEST_F(SdlRendererTest, BlendModes)
{
    engine::RefPtr<engine::Texture2D> white(engine::Texture2D::createWithData(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4));
    _renderer->beginFrame(Color4B(100, 0, 0, 255));
    quad(0, 0, 32, 32, Color4B(0, 0, 200, 128));
    quad(0, 32, 32, 64, Color4B(0, 100, 0, 255), engine::BlendMode::Additive);
    quad(32, 0, 64, 32, Color4B(0, 0, 200, 128), engine::BlendMode::Alpha, white.get());
    quad(32, 32, 64, 64, Color4B(0, 100, 0, 255), engine::BlendMode::Additive, white.get());
    _renderer->endFrame();
    engine::Image* image = frame();
    EXPECT_TRUE(near(pixel(image, 10, 50), Color4B(50, 0, 100, 255), 4)) << "plain, alpha";
    EXPECT_TRUE(near(pixel(image, 10, 10), Color4B(100, 100, 0, 255), 4)) << "plain, additive";
    EXPECT_TRUE(near(pixel(image, 50, 50), Color4B(50, 0, 100, 255), 4)) << "textured, alpha";
    EXPECT_TRUE(near(pixel(image, 50, 10), Color4B(100, 100, 0, 255), 4)) << "textured, additive";
}

// Plain rectangles in each blend mode, partly clipped: inside the clip the colour blends as
// the mode says, outside it nothing changes.
TEST_F(SdlRendererTest, PlainFillsBlendInEachModeWithinTheClip)
{
    struct Case {
        const char* name;
        Color4B color;
        engine::BlendMode blend;
        Color4B want;
    };
    const Color4B back(100, 40, 0, 255);
    const Case cases[] = {
        {"alpha", Color4B(0, 0, 200, 128), engine::BlendMode::Alpha, Color4B(50, 20, 100, 255)},
        {"opaque", Color4B(0, 0, 200, 255), engine::BlendMode::Alpha, Color4B(0, 0, 200, 255)},
        {"additive", Color4B(0, 100, 0, 255), engine::BlendMode::Additive, Color4B(100, 140, 0, 255)},
        {"none", Color4B(10, 20, 30, 40), engine::BlendMode::None, Color4B(10, 20, 30, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _renderer->beginFrame(back);
        _renderer->pushClip(engine::Rect(10, 10, 33, 20)); // pixels 10..42 wide, rows 34..53
        quad(5.5f, 0, 64, 40.2f, c.color, c.blend);
        _renderer->popClip();
        _renderer->endFrame();
        engine::Image* image = frame();
        EXPECT_TRUE(near(pixel(image, 10, 34), c.want, 1)) << "top-left inside";
        EXPECT_TRUE(near(pixel(image, 42, 53), c.want, 1)) << "bottom-right inside";
        for (const auto& [x, y] : {std::pair{9, 40}, {43, 40}, {20, 33}, {20, 54}, {2, 60}})
            EXPECT_TRUE(near(pixel(image, x, y), back, 0)) << x << ", " << y << " outside";
    }
}

// A picture whose rows mix clear, half-clear and opaque runs blends every pixel by its own
// alpha: at its own size, stretched, tinted, and cut by a clip that starts inside a run.
TEST_F(SdlRendererTest, ClearAndOpaqueRunsOfAPictureBlendPixelByPixel)
{
    const std::uint8_t alphas[16] = {0, 0, 128, 255, 255, 255, 0, 255, 255, 128, 255, 255, 255, 255, 0, 64};
    std::vector<std::uint8_t> rgba(16 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) {
            // Each row shifted by one, so that rows differ.
            const std::uint8_t a = alphas[(x + y) % 16];
            const std::uint8_t texel[4] = {255, 0, 0, a};
            std::memcpy(rgba.data() + (y * 16 + x) * 4, texel, 4);
        }
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithData(std::move(rgba), 16, 4));
    texture->setAntiAlias(false);
    struct Case {
        const char* name;
        int scale;
        Color4B tint;
        float clipLeft;
    };
    const Case cases[] = {
        {"own size", 1, Color4B(255, 255, 255, 255), 0},
        {"own size, clipped", 1, Color4B(255, 255, 255, 255), 14},
        {"stretched, clipped", 3, Color4B(255, 255, 255, 255), 21},
        {"tinted", 2, Color4B(128, 255, 255, 200), 0},
    };
    const Color4B back(0, 0, 255, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _renderer->beginFrame(back);
        _renderer->pushClip(engine::Rect(c.clipLeft, 0, 64, 64));
        // Top-left at pixel (10, 10).
        quad(10, 54 - 4.0f * float(c.scale), 10 + 16.0f * float(c.scale), 54, c.tint, engine::BlendMode::Alpha,
             texture.get());
        _renderer->popClip();
        _renderer->endFrame();
        engine::Image* image = frame();
        int wrong = 0;
        for (int y = 10; y < 10 + 4 * c.scale; ++y)
            for (int x = 0; x < 64; ++x) {
                const int tx = (x - 10) / c.scale, ty = (y - 10) / c.scale;
                const bool drawn = x >= 10 && tx < 16 && float(x) >= c.clipLeft;
                const int a = drawn ? alphas[(tx + ty) % 16] * c.tint.a / 255 : 0;
                const Color4B want(std::uint8_t(c.tint.r * a / 255), 0, std::uint8_t(255 - a), 255);
                wrong += !near(pixel(image, x, y), want, 2);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SdlRendererTest, TexturesFollowTheirPixels)
{
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithData(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4));
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    quad(0, 0, 64, 64, Color4B(255, 255, 0, 255), engine::BlendMode::Alpha, texture.get());
    _renderer->endFrame();
    EXPECT_TRUE(near(pixel(frame(), 30, 30), Color4B(255, 255, 0, 255)));

    std::vector<std::uint8_t> blue(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4) {
        blue[i + 2] = 255;
        blue[i + 3] = 255;
    }
    ASSERT_TRUE(texture->updateData(blue));
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    quad(0, 0, 64, 64, Color4B(255, 255, 255, 255), engine::BlendMode::Alpha, texture.get());
    _renderer->endFrame();
    EXPECT_TRUE(near(pixel(frame(), 30, 30), Color4B(0, 0, 255, 255)));
}

TEST_F(SdlRendererTest, RenderTextureIsStoredUpsideDownAndShownUprightWhenFlipped)
{
    engine::Renderer::setCurrent(_renderer.get());
    engine::RenderTexture* rt = engine::RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    engine::Sprite* sheet = engine::Sprite::create(fixture("sheet.png"));
    ASSERT_NE(sheet, nullptr);
    sheet->setAnchorPoint(Vec2(0, 1));
    sheet->setPosition(0, 64);
    sheet->setScale(2); // 32 x 32 at the top-left: red | green over blue | yellow
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(sheet);
    rt->end();

    // Bottom row first: the picture's top (red) is at the end of the data.
    const auto& data = rt->getTexture()->getData();
    const std::size_t lastRow = 63 * 64 * 4;
    EXPECT_EQ(data[lastRow + 0], 255);
    EXPECT_EQ(data[lastRow + 1], 0);
    EXPECT_EQ(data[3], 0) << "the bottom stays clear";

    engine::Image* upright = rt->newImage();
    ASSERT_NE(upright, nullptr);
    EXPECT_TRUE(near(pixel(upright, 4, 4), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(upright, 28, 4), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(upright, 4, 28), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(pixel(upright, 40, 40), Color4B(0, 0, 0, 0)));
    auto path = std::filesystem::temp_directory_path() / ("rt_upright_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(rt->saveToFile(path.string()));
    std::filesystem::remove(path);

    // A sprite of the texture, flipped in y, shows it upright on screen.
    engine::Sprite* shown = engine::Sprite::createWithTexture(rt->getTexture());
    shown->setFlippedY(true);
    shown->setAnchorPoint(Vec2(0, 0));
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    shown->visit(_renderer.get(), engine::AffineTransform::IDENTITY);
    _renderer->endFrame();
    engine::Image* screen = frame();
    EXPECT_TRUE(near(pixel(screen, 4, 4), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(screen, 28, 28), Color4B(255, 255, 0, 255)));
}

TEST_F(SdlRendererTest, RenderTextureWithoutRendererKeepsItsClearColour)
{
    engine::RenderTexture* rt = engine::RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(1, 0, 0, 1);
    rt->drawNode(engine::Sprite::create(fixture("sheet.png")));
    rt->end();
    EXPECT_TRUE(near(pixel(rt->newImage(), 1, 1), Color4B(255, 0, 0, 255), 0));
    EXPECT_EQ(engine::RenderTexture::create(0, 10), nullptr);
}

TEST_F(SdlRendererTest, TexturedQuadsKeepTheirOrderWhetherCopiedOrTurned)
{
    engine::RefPtr<engine::Texture2D> red(plainTexture(4, 4, Color4B(255, 0, 0, 255), Color4B(255, 0, 0, 255)));
    engine::RefPtr<engine::Texture2D> green(plainTexture(4, 4, Color4B(0, 255, 0, 255), Color4B(0, 255, 0, 255)));
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    quad(0, 0, 64, 64, Color4B(255, 255, 255, 255), engine::BlendMode::Alpha, red.get());
    // A diamond (a turned quad, so triangles) over the middle, then a small square on top.
    engine::Vertex v[4] = {{{32, 4}, Color4B(255, 255, 255, 255), {0, 1}},
                           {{60, 32}, Color4B(255, 255, 255, 255), {1, 1}},
                           {{4, 32}, Color4B(255, 255, 255, 255), {0, 0}},
                           {{32, 60}, Color4B(255, 255, 255, 255), {1, 0}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    _renderer->drawTriangles(green.get(), v, 4, idx, 6, engine::BlendMode::Alpha);
    quad(28, 28, 36, 36, Color4B(255, 255, 255, 255), engine::BlendMode::Alpha, red.get());
    _renderer->endFrame();
    engine::Image* image = frame();
    EXPECT_TRUE(near(pixel(image, 2, 2), Color4B(255, 0, 0, 255))) << "outside the diamond";
    EXPECT_TRUE(near(pixel(image, 20, 32), Color4B(0, 255, 0, 255))) << "the diamond";
    EXPECT_TRUE(near(pixel(image, 32, 32), Color4B(255, 0, 0, 255))) << "the square drawn last";
    EXPECT_EQ(_renderer->getTriangleCount(), 6);
}

// Pictures blended by the renderer wait until something else draws; one wholly under a later
// opaque picture or fill is left out. What shows is the same as drawing each in turn, with
// SDL's triangles, a render target and a capture in between.
TEST_F(SdlRendererTest, PicturesUnderLaterOpaqueOnesShowAsDrawnInTurn)
{
    engine::RefPtr<engine::Texture2D> red(plainTexture(8, 8, Color4B(255, 0, 0, 255), Color4B(255, 0, 0, 255)));
    engine::RefPtr<engine::Texture2D> halfGreen(plainTexture(8, 8, Color4B(0, 255, 0, 128), Color4B(0, 255, 0, 128)));
    engine::RefPtr<engine::Texture2D> holed(plainTexture(8, 8, Color4B(0, 0, 255, 255), Color4B(0, 0, 0, 0)));
    const Color4B white(255, 255, 255, 255);
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    quad(0, 0, 64, 64, white, engine::BlendMode::Alpha, red.get());      // under everything
    quad(0, 0, 32, 32, white, engine::BlendMode::Alpha, halfGreen.get()); // wholly under the next
    quad(0, 0, 32, 64, Color4B(255, 255, 0, 255));                        // opaque yellow fill
    // A triangle of SDL's over the lower right.
    engine::Vertex tri[3] = {{{40, 0}, white, {0, 0}}, {{64, 0}, white, {0, 0}}, {{64, 24}, white, {0, 0}}};
    const int idx[3] = {0, 1, 2};
    _renderer->drawTriangles(nullptr, tri, 3, idx, 3, engine::BlendMode::Alpha);
    // Blue | clear over the whole right half: the clear half does not cover the red.
    quad(32, 0, 64, 64, white, engine::BlendMode::Alpha, holed.get());
    quad(36, 36, 44, 44, Color4B(0, 0, 0, 128)); // a dim square on the blue
    engine::Image* mid = frame();
    ASSERT_NE(mid, nullptr);
    EXPECT_TRUE(near(pixel(mid, 10, 10), Color4B(255, 255, 0, 255))) << "the yellow over the green and red";
    _renderer->endFrame();
    engine::Image* image = frame();
    EXPECT_TRUE(near(pixel(image, 10, 10), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 10, 50), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 40, 10), Color4B(0, 0, 255, 255))) << "blue over red";
    EXPECT_TRUE(near(pixel(image, 40, 24), Color4B(0, 0, 127, 255))) << "the dim square on the blue";
    EXPECT_TRUE(near(pixel(image, 60, 40), Color4B(255, 0, 0, 255))) << "red through the clear half";
    EXPECT_TRUE(near(pixel(image, 62, 62), Color4B(255, 255, 255, 255))) << "SDL's triangle";
    EXPECT_TRUE(near(pixel(image, 62, 30), Color4B(255, 0, 0, 255)));
    // Those left out count as drawn; SDL's triangle is one call.
    EXPECT_EQ(_renderer->getDrawCallCount(), 6);

    // A render target drawn between two pictures: the first shows under the second.
    engine::Renderer::setCurrent(_renderer.get());
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    quad(0, 0, 64, 64, white, engine::BlendMode::Alpha, red.get());
    engine::RenderTexture* rt = engine::RenderTexture::create(8, 8);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 1, 0, 1);
    rt->end();
    quad(0, 0, 16, 16, white, engine::BlendMode::Alpha, halfGreen.get());
    _renderer->endFrame();
    image = frame();
    EXPECT_TRUE(near(pixel(image, 30, 30), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 4, 60), Color4B(127, 128, 0, 255)));
}

TEST_F(SdlRendererTest, APartlyClippedPictureIsCutNotShifted)
{
    // Red | green, stretched over the whole output and clipped to its middle.
    engine::RefPtr<engine::Texture2D> halves(plainTexture(8, 8, Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255)));
    halves->setAntiAlias(false);
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    _renderer->pushClip(engine::Rect(20, 0, 24, 64));
    quad(0, 0, 64, 64, Color4B(255, 255, 255, 255), engine::BlendMode::Alpha, halves.get());
    _renderer->popClip();
    _renderer->endFrame();
    engine::Image* image = frame();
    EXPECT_TRUE(near(pixel(image, 19, 30), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 20, 30), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 31, 30), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 32, 30), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 43, 30), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(pixel(image, 44, 30), Color4B(0, 0, 0, 255)));
}

// Every pixel well inside a nine-slice picture of one colour shows that colour: slices whose
// edges fall between pixels (the default thirds of an 80-pixel picture) meet without a gap,
// upright or turned half round, on the screen and in a render texture.
TEST_F(SdlRendererTest, NineSlicesMeetWithoutGaps)
{
    struct Case {
        float designWidth; // of a 256-pixel output
        engine::Size size;
        Vec2 centre;
        float rotation;
    };
    const Case cases[] = {
        {256, {150.4f, 61.7f}, {100.37f, 60.71f}, 0},   {256, {173.3f, 80.9f}, {120.5f, 140.25f}, 0},
        {256, {201.9f, 99.6f}, {110.9f, 70.66f}, 180},  {640, {400.7f, 170.2f}, {300.3f, 141.1f}, 0},
        {640, {500.1f, 230.9f}, {310.6f, 300.45f}, 0},  {640, {430.2f, 150.3f}, {320.2f, 400.8f}, 180},
    };
    const Color4B face(200, 60, 60, 255);
    const Color4B back(0, 0, 255, 255);
    engine::RefPtr<engine::Texture2D> picture(plainTexture(80, 80, face, face));
    // Pixels off the face colour in the rectangle [x0, x1) x [y0, y1), rows from the top.
    auto gaps = [&](engine::Image* image, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(pixel(image, x, y), face, 8))
                    ++count;
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.designWidth << ": " << c.size.width << " x " << c.size.height << " at "
                                          << c.centre.x << ", " << c.centre.y << ", turned " << c.rotation);
        auto renderer = engine::SdlRenderer::createOffscreen(256, 256, c.designWidth);
        ASSERT_NE(renderer, nullptr);
        engine::RefPtr<engine::Scale9Sprite> button(engine::Scale9Sprite::createWithSpriteFrame(
            engine::SpriteFrame::createWithTexture(picture.get(), engine::Rect(0, 0, 80, 80))));
        button->setContentSize(c.size);
        button->setPosition(c.centre);
        button->setRotation(c.rotation);

        renderer->beginFrame(back);
        button->visit(renderer.get(), engine::AffineTransform::IDENTITY);
        renderer->endFrame();
        // One pixel in from the edges, in output pixels (y down).
        const float k = 256 / c.designWidth;
        const float left = (c.centre.x - c.size.width / 2) * k, right = (c.centre.x + c.size.width / 2) * k;
        const float top = 256 - (c.centre.y + c.size.height / 2) * k, bottom = 256 - (c.centre.y - c.size.height / 2) * k;
        EXPECT_EQ(gaps(renderer->captureImage(), int(left) + 2, int(top) + 2, int(right) - 1, int(bottom) - 1), 0)
            << "on the screen";

        // A render texture: one design point to one pixel.
        engine::Renderer::setCurrent(renderer.get());
        engine::RenderTexture* rt = engine::RenderTexture::create(256, 256);
        ASSERT_NE(rt, nullptr);
        rt->beginWithClear(0, 0, 1, 1);
        rt->drawNode(button.get());
        rt->end();
        engine::Renderer::setCurrent(nullptr);
        const float rl = c.centre.x - c.size.width / 2, rr = c.centre.x + c.size.width / 2;
        const float rtop = 256 - (c.centre.y + c.size.height / 2), rbottom = 256 - (c.centre.y - c.size.height / 2);
        EXPECT_EQ(gaps(rt->newImage(), std::max(0, int(rl) + 2), std::max(0, int(rtop) + 2), std::min(256, int(rr) - 1),
                       std::min(256, int(rbottom) - 1)),
                  0)
            << "in a render texture";
    }
}

// A tint reaches only the draw it belongs to, also when SDL draws a mirrored quad's
// triangles as a copy of its own and a plain copy of the same texture follows (in a render
// texture, which draws through SDL).
TEST_F(SdlRendererTest, ATintStaysWithItsDraw)
{
    engine::Renderer::setCurrent(_renderer.get());
    const Color4B opaqueWhite(255, 255, 255, 255);
    engine::RefPtr<engine::Texture2D> white(plainTexture(16, 16, opaqueWhite, opaqueWhite));
    engine::RenderTexture* rt = engine::RenderTexture::create(96, 64);
    ASSERT_NE(rt, nullptr);
    const Color4B tint(166, 166, 166, 160);
    const Color4B plain(255, 255, 255, 255);
    // Rows of a render texture go up: y 40 is the picture's bottom edge here.
    const engine::Vertex mirrored[4] = {
        {{10, 40}, tint, {1, 1}}, {{40, 40}, tint, {0, 1}}, {{10, 10}, tint, {1, 0}}, {{40, 10}, tint, {0, 0}}};
    const engine::Vertex upright[4] = {
        {{50, 40}, plain, {0, 1}}, {{80, 40}, plain, {1, 1}}, {{50, 10}, plain, {0, 0}}, {{80, 10}, plain, {1, 0}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    rt->beginWithClear(0, 0, 0, 1);
    _renderer->drawTriangles(white.get(), mirrored, 4, idx, 6, engine::BlendMode::Alpha);
    _renderer->drawTriangles(white.get(), upright, 4, idx, 6, engine::BlendMode::Alpha);
    rt->end();
    engine::Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(pixel(image, 25, 38), Color4B(104, 104, 104, 255), 4)) << "tinted";
    EXPECT_TRUE(near(pixel(image, 65, 38), Color4B(255, 255, 255, 255))) << "plain";
}

// Turned quads on the offscreen surface, drawn by the renderer itself. The output is 128 x 128
// pixels, one design point to a pixel; rows of the captured image go down.
class TurnedQuadTest : public SdlRendererTest {
protected:
    static constexpr int kSize = 128;
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        _renderer = engine::SdlRenderer::createOffscreen(kSize, kSize, kSize);
        ASSERT_NE(_renderer, nullptr);
    }
    // The corners of a w x h rectangle centred on c (design points), turned by `degrees`
    // clockwise, in the order of a sprite's quad: bottom-left, bottom-right, top-left, top-right.
    static void corners(Vec2 c, float w, float h, float degrees, Vec2 out[4])
    {
        const float a = -degrees * 3.14159265358979f / 180.0f;
        const Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
        for (int k = 0; k < 4; ++k)
            out[k] = Vec2(c.x + local[k].x * std::cos(a) - local[k].y * std::sin(a),
                          c.y + local[k].x * std::sin(a) + local[k].y * std::cos(a));
    }
    // The whole texture (or none) over the turned rectangle, as a sprite draws it.
    void turned(Vec2 c, float w, float h, float degrees, Color4B color, engine::Texture2D* texture = nullptr,
                engine::BlendMode blend = engine::BlendMode::Alpha)
    {
        Vec2 p[4];
        corners(c, w, h, degrees, p);
        engine::Vertex v[4] = {{p[0], color, {0, 1}}, {p[1], color, {1, 1}}, {p[2], color, {0, 0}}, {p[3], color, {1, 0}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        _renderer->drawTriangles(texture, v, 4, idx, 6, blend);
    }
    // How far the centre of pixel (x, y) lies inside the turned rectangle (negative: outside).
    static float depth(int x, int y, Vec2 c, float w, float h, float degrees)
    {
        const float a = degrees * 3.14159265358979f / 180.0f;
        const float dx = float(x) + 0.5f - c.x, dy = float(kSize - y) - 0.5f - c.y;
        const float lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
        return std::min(w / 2 - std::fabs(lx), h / 2 - std::fabs(ly));
    }
    static engine::Texture2D* opaque(Color4B c) { return plainTexture(8, 8, c, c); }
};

// Pixels well inside a turned rectangle show it, pixels well outside do not, and the pixels
// covered add up to its area, for turns of a few degrees to over half round, plain or textured,
// at whole and fractional places.
TEST_F(TurnedQuadTest, CoversItsAreaAndNothingElse)
{
    struct Case {
        Vec2 centre;
        float w, h, degrees;
        bool textured;
    };
    const Case cases[] = {
        {{64, 64}, 60, 90, 3, true},      {{50.3f, 70.7f}, 41.6f, 63.2f, -4, true}, {{64, 64}, 80, 30, 30, true},
        {{60.5f, 61.25f}, 50, 50, 45, false}, {{64, 64}, 70, 40, 135, true},      {{63.9f, 64.1f}, 33.3f, 77.7f, 200, false},
    };
    const Color4B back(0, 0, 80, 255), face(240, 200, 40, 255);
    engine::RefPtr<engine::Texture2D> texture(opaque(Color4B(255, 255, 255, 255)));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " at " << c.centre.x << ", " << c.centre.y
                                          << " turned " << c.degrees);
        _renderer->beginFrame(back);
        turned(c.centre, c.w, c.h, c.degrees, face, c.textured ? texture.get() : nullptr);
        _renderer->endFrame();
        EXPECT_EQ(_renderer->getTriangleCount(), 2);
        engine::Image* image = frame();
        ASSERT_NE(image, nullptr);
        int covered = 0, wrongInside = 0, wrongOutside = 0, mixed = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color4B got = pixel(image, x, y);
                const bool isFace = near(got, face, 2), isBack = near(got, back, 2);
                covered += isFace;
                mixed += !isFace && !isBack;
                const float d = depth(x, y, c.centre, c.w, c.h, c.degrees);
                wrongInside += d > 1.5f && !isFace;
                wrongOutside += d < -1.5f && !isBack;
            }
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(wrongOutside, 0);
        EXPECT_EQ(mixed, 0) << "an opaque picture covers a pixel wholly or not at all";
        EXPECT_NEAR(covered, c.w * c.h, (c.w + c.h) * 2 * 0.25f) << "within a quarter of a pixel along the edges";
    }
}

// Quads sharing an edge (the two halves of a turned rectangle, a picture and its mirror image
// side by side) neither leave a gap nor draw a pixel twice: half-transparent halves blend once
// everywhere.
TEST_F(TurnedQuadTest, QuadsSharingAnEdgeMeetWithoutGapOrOverlap)
{
    const Color4B back(0, 0, 0, 255), half(255, 255, 255, 128);
    engine::RefPtr<engine::Texture2D> texture(opaque(Color4B(255, 255, 255, 255)));
    auto check = [&](Vec2 c, float w, float h, float degrees) {
        int gaps = 0, twice = 0;
        engine::Image* image = frame();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color4B got = pixel(image, x, y);
                if (depth(x, y, c, w, h, degrees) > 1.5f && near(got, back, 2))
                    ++gaps;
                if (got.r > 140)
                    ++twice;
            }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(twice, 0);
    };
    struct Case {
        Vec2 centre;
        float degrees;
    };
    // Whole-pixel centres put the shared edge of the upright and half-turned ones on pixel edges.
    const Case cases[] = {{{63.3f, 64.6f}, 3},  {{63.3f, 64.6f}, -4}, {{63.3f, 64.6f}, 27}, {{63.3f, 64.6f}, 90},
                          {{63.3f, 64.6f}, 180}, {{64, 64}, 90},       {{64, 64}, 180},      {{64, 64}, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.centre.x << ", " << c.centre.y << " turned " << c.degrees);
        // The halves of a 70 x 50 rectangle, split across its width.
        Vec2 p[4];
        corners(c.centre, 70, 50, c.degrees, p);
        const Vec2 midBottom = (p[0] + p[1]) * 0.5f, midTop = (p[2] + p[3]) * 0.5f;
        const engine::Vertex v[6] = {{p[0], half, {0, 1}},      {midBottom, half, {1, 1}}, {p[2], half, {0, 0}},
                                     {midTop, half, {1, 0}},    {p[1], half, {1, 1}},      {p[3], half, {1, 0}}};
        const int idx[12] = {0, 1, 2, 2, 1, 3, 1, 4, 3, 3, 4, 5};
        _renderer->beginFrame(back);
        _renderer->drawTriangles(texture.get(), v, 6, idx, 12, engine::BlendMode::Alpha);
        _renderer->endFrame();
        check(c.centre, 70, 50, c.degrees);
    }
    // An upright picture and its mirror image meeting between pixels and on a pixel edge: the
    // mirrored one is drawn as a turned quad, the upright one as a rectangle.
    for (float meet : {60.6f, 61.0f}) {
        SCOPED_TRACE(::testing::Message() << "a picture and its mirror image meeting at " << meet);
        const engine::Vertex upright[4] = {{{20.2f, 30.3f}, half, {0, 1}}, {{meet, 30.3f}, half, {1, 1}},
                                           {{20.2f, 90.8f}, half, {0, 0}}, {{meet, 90.8f}, half, {1, 0}}};
        const engine::Vertex mirrored[4] = {{{meet, 30.3f}, half, {1, 1}}, {{101.0f, 30.3f}, half, {0, 1}},
                                            {{meet, 90.8f}, half, {1, 0}}, {{101.0f, 90.8f}, half, {0, 0}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        _renderer->beginFrame(back);
        _renderer->drawTriangles(texture.get(), upright, 4, idx, 6, engine::BlendMode::Alpha);
        _renderer->drawTriangles(texture.get(), mirrored, 4, idx, 6, engine::BlendMode::Alpha);
        _renderer->endFrame();
        check(Vec2(60.6f, 60.55f), 80.8f, 60.5f, 0);
    }
}

// The picture keeps its place and orientation in the turned quad: the halves of a red | green
// texture (left | right in the quad), a texture part turned a quarter round as sheets store
// turned frames, shown upright; and a texture without smoothing shows only its own colours.
TEST_F(TurnedQuadTest, ThePictureFollowsTheQuad)
{
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), back(0, 0, 0, 255);
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smoothed" : "nearest texel");
        engine::RefPtr<engine::Texture2D> halves(plainTexture(16, 16, red, green));
        halves->setAntiAlias(smooth);
        _renderer->beginFrame(back);
        turned(Vec2(64, 64), 80, 40, 30, Color4B(255, 255, 255, 255), halves.get());
        _renderer->endFrame();
        engine::Image* image = frame();
        // 20 points left and right of the centre along the quad's turned width.
        const float a = -30 * 3.14159265f / 180;
        const int lx = int(64 - 20 * std::cos(a)), ly = kSize - 1 - int(64 - 20 * std::sin(a));
        const int rx = int(64 + 20 * std::cos(a)), ry = kSize - 1 - int(64 + 20 * std::sin(a));
        EXPECT_TRUE(near(pixel(image, lx, ly), red));
        EXPECT_TRUE(near(pixel(image, rx, ry), green));
        int between = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color4B got = pixel(image, x, y);
                between += got.r > 20 && got.g > 20;
            }
        if (smooth)
            EXPECT_GT(between, 10) << "the halves blend along their border";
        else
            EXPECT_EQ(between, 0);
    }

    // Quarters: red | green over blue | yellow. The quad is upright, its texture part turned
    // a quarter round clockwise: the quad's top-left shows the picture's bottom-left.
    const Color4B blue(0, 0, 255, 255), yellow(255, 255, 0, 255);
    std::vector<std::uint8_t> rgba(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Color4B c = y < 4 ? (x < 4 ? red : green) : (x < 4 ? blue : yellow);
            std::memcpy(rgba.data() + (y * 8 + x) * 4, &c, 4);
        }
    engine::RefPtr<engine::Texture2D> quarters(engine::Texture2D::createWithData(std::move(rgba), 8, 8));
    quarters->setAntiAlias(false);
    const Color4B white(255, 255, 255, 255);
    const engine::Vertex v[4] = {{{20, 20}, white, {1, 1}}, {{100, 20}, white, {1, 0}},
                                 {{20, 100}, white, {0, 1}}, {{100, 100}, white, {0, 0}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    _renderer->beginFrame(back);
    _renderer->drawTriangles(quarters.get(), v, 4, idx, 6, engine::BlendMode::Alpha);
    _renderer->endFrame();
    engine::Image* image = frame();
    EXPECT_TRUE(near(pixel(image, 30, 30), blue)) << "top-left";
    EXPECT_TRUE(near(pixel(image, 90, 30), red)) << "top-right";
    EXPECT_TRUE(near(pixel(image, 30, 90), yellow)) << "bottom-left";
    EXPECT_TRUE(near(pixel(image, 90, 90), green)) << "bottom-right";
}

// A tint, an opacity and the blend mode act on a turned quad as on an upright one: the same
// quad upright (left) and turned (right) gives the same pixels in its middle.
TEST_F(TurnedQuadTest, TintOpacityAndBlendAsUpright)
{
    struct Case {
        const char* name;
        Color4B color;
        engine::BlendMode blend;
        bool textured;
    };
    const Case cases[] = {
        {"tinted and half transparent", Color4B(166, 166, 166, 160), engine::BlendMode::Alpha, true},
        {"opaque", Color4B(255, 255, 255, 255), engine::BlendMode::Alpha, true},
        {"plain colour, transparent", Color4B(20, 200, 90, 100), engine::BlendMode::Alpha, false},
        {"additive", Color4B(0, 100, 0, 200), engine::BlendMode::Additive, true},
        {"additive plain colour", Color4B(0, 100, 0, 255), engine::BlendMode::Additive, false},
    };
    const Color4B back(100, 40, 0, 255);
    engine::RefPtr<engine::Texture2D> texture(opaque(Color4B(200, 220, 240, 230)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _renderer->beginFrame(back);
        engine::Texture2D* t = c.textured ? texture.get() : nullptr;
        turned(Vec2(32, 64), 40, 60, 0, c.color, t, c.blend);
        turned(Vec2(96, 64), 40, 60, 4, c.color, t, c.blend);
        _renderer->endFrame();
        engine::Image* image = frame();
        const Color4B upright = pixel(image, 32, 64);
        EXPECT_FALSE(near(upright, back, 2)) << "the quad shows";
        EXPECT_TRUE(near(pixel(image, 96, 64), upright, 1));
        EXPECT_TRUE(near(pixel(image, 90, 50), upright, 1));
    }
}

// A clip cuts a turned quad exactly at the clip's edges and leaves the rest as it was drawn
// unclipped; a quad wholly outside the clip draws nothing.
TEST_F(TurnedQuadTest, ClipsCutTurnedQuads)
{
    const Color4B back(0, 0, 0, 255), face(255, 128, 0, 255);
    engine::RefPtr<engine::Texture2D> texture(opaque(Color4B(255, 255, 255, 255)));
    _renderer->beginFrame(back);
    turned(Vec2(64, 64), 90, 70, 20, face, texture.get());
    _renderer->endFrame();
    engine::RefPtr<engine::Image> whole(frame());

    _renderer->beginFrame(back);
    _renderer->pushClip(engine::Rect(40.5f, 30.25f, 50, 40)); // pixels 40..90 wide, rows 57..98
    turned(Vec2(64, 64), 90, 70, 20, face, texture.get());
    _renderer->pushClip(engine::Rect(0, 0, 10, 10));
    turned(Vec2(64, 64), 30, 30, 10, Color4B(255, 255, 255, 255), texture.get()); // outside
    _renderer->popClip();
    _renderer->popClip();
    _renderer->endFrame();
    engine::Image* clipped = frame();
    int wrong = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool in = x >= 40 && x < 91 && y >= 57 && y < 98;
            const Color4B want = in ? pixel(whole.get(), x, y) : back;
            wrong += !near(pixel(clipped, x, y), want, 0);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(near(pixel(clipped, 45, 60), face));
}

// A turned quad drawn again, in the next frame or moved by whole pixels, gives the same pixels
// (moved); after its texture's pixels change, it shows the new ones.
TEST_F(TurnedQuadTest, RedrawnMovedAndUpdatedPictures)
{
    const Color4B back(10, 10, 10, 255);
    engine::RefPtr<engine::Texture2D> texture(plainTexture(16, 16, Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 200)));
    auto draw = [&](Vec2 at) {
        _renderer->beginFrame(back);
        turned(at, 50, 40, -4, Color4B(255, 255, 255, 255), texture.get());
        _renderer->endFrame();
        return engine::RefPtr<engine::Image>(frame());
    };
    const engine::RefPtr<engine::Image> first = draw(Vec2(40.3f, 60.7f));
    const engine::RefPtr<engine::Image> again = draw(Vec2(40.3f, 60.7f));
    const engine::RefPtr<engine::Image> moved = draw(Vec2(40.3f + 37, 60.7f - 21));
    int differ = 0, differMoved = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            differ += !near(pixel(first.get(), x, y), pixel(again.get(), x, y), 0);
            if (x + 37 < kSize && y + 21 < kSize)
                differMoved += !near(pixel(first.get(), x, y), pixel(moved.get(), x + 37, y + 21), 0);
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(differMoved, 0);

    std::vector<std::uint8_t> green(16 * 16 * 4, 0);
    for (std::size_t i = 0; i < green.size(); i += 4) {
        green[i + 1] = 255;
        green[i + 3] = 255;
    }
    ASSERT_TRUE(texture->updateData(green));
    EXPECT_TRUE(near(pixel(draw(Vec2(40.3f, 60.7f)).get(), 40, 128 - 61), Color4B(0, 255, 0, 255)));
}

// A small scene of every drawing node, compared with the picture committed beside the
// fixtures. `bash tools/update-screenshots.sh` writes the picture anew (look at it before committing).
TEST_F(SdlRendererTest, SceneMatchesTheExpectedPicture)
{
    auto renderer = engine::SdlRenderer::createOffscreen(160, 284, 640);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("sheet.plist")));

    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::LayerColor* band = engine::LayerColor::create(Color4B(255, 232, 226, 255), 640, 300);
    band->setPosition(0, 800);
    root->addChild(band);
    engine::Sprite* turned = engine::Sprite::createWithSpriteFrameName("bottom.png");
    turned->setPosition(320, 950);
    turned->setScale(12);
    turned->setRotation(30);
    root->addChild(turned);
    engine::Sprite* tinted = engine::Sprite::createWithSpriteFrameName("green.png");
    tinted->setPosition(100, 650);
    tinted->setScale(15);
    tinted->setColor(engine::Color3B(166, 166, 166));
    tinted->setOpacity(160);
    tinted->setFlippedX(true);
    root->addChild(tinted);
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create(fixture("sheet.png"), engine::Rect(0, 0, 16, 16),
                                                                engine::Rect(6, 6, 4, 4));
    bubble->setContentSize(engine::Size(300, 120));
    bubble->setAnchorPoint(Vec2(0, 1));
    bubble->setPosition(300, 720);
    root->addChild(bubble);
    engine::Label* label = engine::Label::createWithBMFont(fixture("testfont.fnt"), "AB 中文\n一二三", engine::TextHAlignment::CENTER);
    label->setPosition(320, 300);
    label->setScale(3);
    label->setColor(engine::Color3B(40, 40, 200));
    root->addChild(label);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("bottom.png"));
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(1, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setPercentage(50);
    bar->setScale(10);
    bar->setPosition(120, 120);
    root->addChild(bar);
    engine::ProgressTimer* radial = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("red.png"));
    radial->setPercentage(62.5f);
    radial->setScale(15);
    radial->setPosition(500, 120);
    root->addChild(radial);

    renderer->beginFrame(Color4B(20, 30, 60, 255));
    root->visit(renderer.get(), engine::AffineTransform::IDENTITY);
    renderer->endFrame();
    engine::Image* image = renderer->captureImage();
    ASSERT_NE(image, nullptr);

    // Small differences of rasterisation are allowed: no more than 1% of the pixels may be
    // off by more than 24 in a channel.
    ExpectedPicture::check(*image, fixture("scene_expected.png"), "UPDATE_SCREENSHOTS", 100, "scene_actual.png");
}

} // namespace

namespace {

// A width x height texture whose texel (x, y) reads (x / 16, y / 16, (x + y) & 255, 255).
engine::Texture2D* coordinateTexture(int width, int height)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            p[0] = std::uint8_t(x / 16);
            p[1] = std::uint8_t(y / 16);
            p[2] = std::uint8_t((x + y) & 255);
            p[3] = 255;
        }
    return engine::Texture2D::createWithData(std::move(rgba), width, height);
}

Color4B texelOf(int x, int y)
{
    return Color4B(std::uint8_t(x / 16), std::uint8_t(y / 16), std::uint8_t((x + y) & 255), 255);
}

} // namespace

// A frame far right and low in a sheet wider and higher than 2048, drawn at its size into a
// render target and then on screen: each pixel shows the texel it stands for.
TEST(SdlRendererSheet, AFrameOfALargeSheetDrawnIntoARenderTargetKeepsItsTexels)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = engine::SdlRenderer::createOffscreen(640, 1136, 640);
    ASSERT_NE(renderer, nullptr);
    engine::Renderer::setCurrent(renderer.get());
    struct Case {
        int sheetWidth, sheetHeight, fx, fy;
        bool smooth;
    };
    // The frame alone, then far right and low in a large sheet.
    for (const Case& c : {Case{640, 1136, 0, 0, false}, Case{2048, 2274, 1284, 1138, false}, Case{2048, 2274, 1284, 1138, true},
                          Case{2600, 1200, 1950, 60, false}}) {
        SCOPED_TRACE(std::to_string(c.sheetWidth) + " x " + std::to_string(c.sheetHeight) + (c.smooth ? " smoothed" : ""));
        engine::RefPtr<engine::Texture2D> sheet(coordinateTexture(c.sheetWidth, c.sheetHeight));
        sheet->setAntiAlias(c.smooth);
        const int fx = c.fx, fy = c.fy, fw = 640, fh = 1136;
        engine::RefPtr<engine::Sprite> part(engine::Sprite::createWithTexture(sheet.get(), engine::Rect(fx, fy, fw, fh)));
        ASSERT_NE(part.get(), nullptr);
        part->setAnchorPoint(Vec2(0, 1));
        part->setPosition(0, 1136);
        engine::RefPtr<engine::RenderTexture> rt(engine::RenderTexture::create(640, 1136));
        ASSERT_NE(rt.get(), nullptr);
        rt->beginWithClear(0, 0, 0, 0);
        rt->drawNode(part.get());
        rt->end();
        engine::RefPtr<engine::Image> upright(rt->newImage());
        ASSERT_NE(upright.get(), nullptr);
        for (auto [x, y] : {std::pair{0, 0}, {5, 7}, {320, 568}, {600, 1100}, {639, 1135}})
            EXPECT_TRUE(near(pixel(upright.get(), x, y), texelOf(fx + x, fy + y), 0)) << "target at " << x << "," << y;

        engine::RefPtr<engine::Sprite> shown(engine::Sprite::createWithTexture(rt->getTexture()));
        shown->setFlippedY(true);
        shown->setAnchorPoint(Vec2(0, 0));
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        shown->visit(renderer.get(), engine::AffineTransform::IDENTITY);
        renderer->endFrame();
        engine::RefPtr<engine::Image> screen(renderer->captureImage());
        for (auto [x, y] : {std::pair{0, 0}, {320, 568}, {639, 1135}})
            EXPECT_TRUE(near(pixel(screen.get(), x, y), texelOf(fx + x, fy + y), 0)) << "screen at " << x << "," << y;
    }
    engine::Renderer::setCurrent(nullptr);
    engine::AutoreleasePool::getInstance().clear();
}
