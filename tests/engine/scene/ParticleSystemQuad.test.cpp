/*
 * Steps seeded particle systems by hand and checks emission, ageing, placement and blending. The
 * tests start from one shared burst setup and override only what they need, mostly zeroing
 * variations so that results can be worked out on paper. Placement is read from captured vertices,
 * the rest from the particle list or the blend conversion itself.
 */
#include "engine/render/CapturingRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ParticleSystemQuad.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSystemQuad;
using engine::Vec2;

// Emits 60 particles a second with room for 30, so the system can fill up in half a second. Lives
// range from 0.5 to 1.5 seconds.
engine::RefPtr<ParticleSystemQuad> makeBurst(std::uint32_t seed)
{
    engine::RefPtr<ParticleSystemQuad> p(ParticleSystemQuad::createWithTotalParticles(30));
    p->setRandomSeed(seed);
    // The reset follows the seed so that the run starts from it. The settings after it still
    // count, since no particle is born before the first update.
    p->resetSystem();
    p->setEmissionRate(60);
    p->setLife(1);
    p->setLifeVar(0.5f);
    p->setSpeed(100);
    p->setSpeedVar(40);
    p->setAngle(90);
    p->setAngleVar(45);
    p->setGravity(Vec2(0, -50));
    p->setPosVar(Vec2(10, 0));
    p->setStartSize(20);
    p->setStartSizeVar(5);
    p->setEndSize(0);
    p->setStartColor({1, 0.5f, 0.5f, 1});
    p->setStartColorVar({0, 0.2f, 0.2f, 0});
    p->setEndColor({1, 1, 1, 0});
    return p;
}

void run(ParticleSystemQuad* p, int frames)
{
    for (int i = 0; i < frames; ++i)
        p->update(1.0f / 60.0f);
}

TEST(ParticleSystemQuad, TheSameSeedGivesTheSameParticles)
{
    auto a = makeBurst(7);
    auto b = makeBurst(7);
    auto c = makeBurst(8);
    run(a.get(), 40);
    run(b.get(), 40);
    run(c.get(), 40);
    ASSERT_GT(a->getParticleCount(), 10);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    bool differs = false;
    for (int i = 0; i < a->getParticleCount(); ++i) {
        EXPECT_EQ(a->getParticles()[std::size_t(i)].pos, b->getParticles()[std::size_t(i)].pos);
        EXPECT_EQ(a->getParticles()[std::size_t(i)].size, b->getParticles()[std::size_t(i)].size);
        // The two seeds may leave different numbers alive, so the index is checked against the
        // second list too. One differing position is enough.
        if (i < c->getParticleCount() && !(a->getParticles()[std::size_t(i)].pos == c->getParticles()[std::size_t(i)].pos))
            differs = true;
    }
    EXPECT_TRUE(differs);

    // A reset starts the same run again.
    const Vec2 first = a->getParticles()[0].pos;
    a->resetSystem();
    EXPECT_EQ(a->getParticleCount(), 0);
    run(a.get(), 40);
    EXPECT_EQ(a->getParticles()[0].pos, first);
}

TEST(ParticleSystemQuad, KeepsToItsTotalAndItsDuration)
{
    auto p = makeBurst(1);
    // Nothing can die within the two seconds run here. One second of emission would give 60
    // particles, so the count of 30 shows the cap, and the inactive state shows that the duration
    // ended.
    p->setLife(100);
    p->setLifeVar(0);
    p->setDuration(1);
    run(p.get(), 120);
    EXPECT_EQ(p->getParticleCount(), 30);
    EXPECT_FALSE(p->isActive());
    p->setLife(0.5f);
    p->resetSystem();
    // Half a second is less than the duration of 1, so emission is still on when it is stopped
    // below. The next 60 frames outlast the life of 0.5 seconds.
    run(p.get(), 30);
    const int alive = p->getParticleCount();
    EXPECT_GT(alive, 0);
    p->stopSystem();
    run(p.get(), 60);
    EXPECT_EQ(p->getParticleCount(), 0) << "a stopped system lets its particles die";
}

TEST(ParticleSystemQuad, ParticlesFadeToTheEndColourAndSize)
{
    auto p = makeBurst(3);
    p->setLifeVar(0);
    p->setStartSizeVar(0);
    p->setStartColorVar({0, 0, 0, 0});
    // The interval between births is 1/60 second. The small extra keeps rounding from putting off
    // the first birth, and is far too short for a second one.
    p->update(1.0f / 60.0f + 1e-4f);
    ASSERT_EQ(p->getParticleCount(), 1);
    run(p.get(), 29); // about half of its life
    // The first particle is now nearly half a second old with a life of 1: size 20 to 0 gives 10,
    // alpha 1 to 0 gives 0.5, green 0.5 to 1 gives 0.75.
    const auto& part = p->getParticles()[0];
    EXPECT_NEAR(part.size, 10, 1.0);
    EXPECT_NEAR(part.color.a, 0.5, 0.05);
    EXPECT_NEAR(part.color.g, 0.75, 0.05);
}

TEST(ParticleSystemQuad, FreeParticlesStayWhereTheyWereBornGroupedOnesFollow)
{
    for (auto type : {ParticleSystemQuad::PositionType::FREE, ParticleSystemQuad::PositionType::GROUPED}) {
        auto p = makeBurst(5);
        // Without speed, gravity or spread, the particle's drawn place depends only on where the
        // emitter was or is.
        p->setSpeed(0);
        p->setSpeedVar(0);
        p->setGravity(Vec2::ZERO);
        p->setPosVar(Vec2::ZERO);
        p->setLifeVar(0);
        p->setPositionType(type);
        p->setAnchorPoint(Vec2(0, 0));
        p->setPosition(100, 100);
        p->update(1.0f / 60.0f + 1e-4f);
        ASSERT_EQ(p->getParticleCount(), 1);
        p->setPosition(300, 100);
        rendertest::CapturingRenderer renderer;
        p->visit(&renderer, engine::AffineTransform::IDENTITY);
        ASSERT_EQ(renderer.batches.size(), 1u);
        const auto& v = renderer.batches[0].vertices;
        // Vertices 0 and 3 are opposite corners of the quad, so their mean is its centre whatever
        // the size.
        const float centreX = (v[0].position.x + v[3].position.x) / 2;
        EXPECT_NEAR(centreX, type == ParticleSystemQuad::PositionType::FREE ? 100 : 300, 1e-3);
        EXPECT_EQ(renderer.batches[0].blend, engine::BlendMode::Alpha);
    }
}

TEST(ParticleSystemQuad, BlendFunctionNumbers)
{
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((engine::BlendFunc{770, 771}.toMode()), engine::BlendMode::Alpha);
    EXPECT_EQ((engine::BlendFunc{770, 1}.toMode()), engine::BlendMode::Additive);
    EXPECT_EQ((engine::BlendFunc{1, 0}.toMode()), engine::BlendMode::None);
}

TEST(ParticleSystemQuad, RadiusModeCirclesTheEmitter)
{
    auto p = makeBurst(9);
    p->setEmitterMode(ParticleSystemQuad::Mode::RADIUS);
    p->setPositionType(ParticleSystemQuad::PositionType::GROUPED);
    p->setStartRadius(50);
    p->setStartRadiusVar(0);
    // This constant makes the end radius follow the start radius, so particles turn at a steady
    // 50.
    p->setEndRadius(ParticleSystemQuad::START_RADIUS_EQUAL_TO_END_RADIUS);
    p->setRotatePerSecond(90);
    // With no spread and grouped positions, the length of a particle's position is its distance
    // from the emitter.
    p->setPosVar(Vec2::ZERO);
    run(p.get(), 20);
    ASSERT_GT(p->getParticleCount(), 0);
    for (const auto& part : p->getParticles())
        EXPECT_NEAR(part.pos.length(), 50, 1e-3);
}

} // namespace
