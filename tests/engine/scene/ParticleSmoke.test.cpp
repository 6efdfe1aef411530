/*
 * Runs the smoke emitter on a fixed 60-frames-a-second clock and checks its particles, its shared
 * texture and its drawn vertices. The frame counts stand for seconds, so the checks on counts
 * depend on the emitter's default lifetimes and rate. Each test takes its emitters from the
 * factory methods, steps them by hand and drains the autorelease pool at the end.
 */
#include "engine/render/CapturingRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/ParticleSmoke.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSmoke;
using engine::RefPtr;
using engine::Vec2;

void run(engine::ParticleSystemQuad* p, int frames)
{
    for (int i = 0; i < frames; ++i)
        p->update(1.0f / 60.0f);
}

TEST(ParticleSmoke, EmitsRisingPuffsThatGrowAndFadeUntilStopped)
{
    RefPtr<ParticleSmoke> smoke(ParticleSmoke::create());
    ASSERT_TRUE(smoke);
    EXPECT_TRUE(smoke->isActive());
    EXPECT_EQ(smoke->getDuration(), engine::ParticleSystemQuad::DURATION_INFINITY);
    ASSERT_NE(smoke->getTexture(), nullptr);

    run(smoke.get(), 120);
    // Two seconds in, this must be fatal: with no particles the loop below would check nothing and
    // still pass.
    ASSERT_GT(smoke->getParticleCount(), 20);
    for (const auto& p : smoke->getParticles()) {
        EXPECT_GT(p.dir.y, 0) << "smoke rises";
        EXPECT_GT(p.deltaSize, 0) << "puffs grow";
        EXPECT_LT(p.deltaColor.a, 0) << "puffs fade";
    }

    // Ten seconds on it still emits; after stopping, the last puffs run out.
    run(smoke.get(), 600);
    EXPECT_GT(smoke->getParticleCount(), 20);
    smoke->stopSystem();
    // 360 frames are six seconds, so this also requires that no puff lives longer than that after
    // the stop.
    run(smoke.get(), 60 * 6);
    EXPECT_EQ(smoke->getParticleCount(), 0);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(ParticleSmoke, EveryEmitterSharesTheOneCachedPuffPicture)
{
    RefPtr<ParticleSmoke> a(ParticleSmoke::create());
    RefPtr<ParticleSmoke> b(ParticleSmoke::createWithTotalParticles(10));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    // The lookup by key must give the very texture the emitters hold, so a second copy of the
    // picture would fail here.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(ParticleSmoke::PUFF_TEXTURE_KEY), a->getTexture());
    EXPECT_EQ(b->getTotalParticles(), 10);
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 32);
    engine::AutoreleasePool::getInstance().clear();
}

// The game's own smoke: grouped positions, colours given on the 0-255 scale, scale 2 and
// speed 40. Over-range colours draw as full white and the puffs follow the emitter.
TEST(ParticleSmoke, TakesTheGamesSettingsAndDrawsOverRangeColoursAsWhite)
{
    RefPtr<ParticleSmoke> smoke(ParticleSmoke::create());
    smoke->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    smoke->setStartColor({255.0f, 255.0f, 255.0f, 255.0f});
    smoke->setEndColor({255.0f, 255.0f, 255.0f, 255.0f});
    smoke->setScale(2.0f);
    smoke->setSpeed(40.0f);
    // With both variations at zero, speed is the same for every puff. The length check below
    // covers puffs up to half a second old, so it also fails if some default acceleration changes
    // their velocity.
    smoke->setSpeedVar(0);
    smoke->setAngleVar(0);
    run(smoke.get(), 30);
    ASSERT_GT(smoke->getParticleCount(), 0);
    for (const auto& p : smoke->getParticles())
        EXPECT_FLOAT_EQ(p.dir.length(), 40.0f);

    rendertest::CapturingRenderer renderer;
    smoke->draw(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.batches.size(), 1u);
    EXPECT_EQ(renderer.batches[0].texture, smoke->getTexture());
    for (const auto& v : renderer.batches[0].vertices)
        EXPECT_EQ(v.color, engine::Color4B(255, 255, 255, 255));

    // Grouped: moving the emitter moves its puffs with it.
    const Vec2 before = smoke->getParticles().front().pos;
    smoke->setPosition(100, 100);
    // The stored position must not change when the emitter moves; the offset is applied on drawing
    // instead.
    EXPECT_EQ(smoke->getParticles().front().pos, before) << "kept in the emitter's own space";
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
