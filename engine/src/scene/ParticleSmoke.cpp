/*
 * Presets the general quad emitter to look like a rising smoke plume and supplies a soft round
 * picture drawn in memory. Creation runs the base initialiser first and then overwrites its
 * settings, so callers can still change them afterwards. The picture is kept in the shared texture
 * cache under one key, which lets emitters reuse it instead of drawing their own.
 */
#include "engine/scene/ParticleSmoke.h"

#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kPuffSide = 32;

Image* makePuffImage()
{
    std::vector<std::uint8_t> rgba(std::size_t(kPuffSide) * kPuffSide * 4, 255);
    const float centre = (kPuffSide - 1) / 2.0f;
    for (int y = 0; y < kPuffSide; ++y) {
        for (int x = 0; x < kPuffSide; ++x) {
            // Distance is counted in half sides, so 1 is the rim, and squaring the falloff softens
            // the edge. Pixel (15, 15) has d = 0.71 / 16 = 0.04 and gets alpha 233; a corner has d
            // = 1.37 and clamps to 0.
            const float d = std::hypot(float(x) - centre, float(y) - centre) / (kPuffSide / 2.0f);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            rgba[(std::size_t(y) * kPuffSide + std::size_t(x)) * 4 + 3] = std::uint8_t(std::lround(a * a * 255.0f));
        }
    }
    Image* image = Image::create();
    if (!image->initWithRawData(std::move(rgba), kPuffSide, kPuffSide))
        return nullptr;
    return image;
}

} // namespace

ParticleSmoke* ParticleSmoke::create()
{
    return createWithTotalParticles(DEFAULT_TOTAL_PARTICLES);
}

ParticleSmoke* ParticleSmoke::createWithTotalParticles(int totalParticles)
{
    auto* p = new ParticleSmoke();
    if (!p->initWithTotalParticles(totalParticles)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ParticleSmoke::initWithTotalParticles(int totalParticles)
{
    if (!ParticleSystemQuad::initWithTotalParticles(totalParticles))
        return false;
    setDuration(DURATION_INFINITY);
    setEmitterMode(Mode::GRAVITY);
    setPositionType(PositionType::FREE);
    setGravity(Vec2::ZERO);
    setAngle(90);
    setAngleVar(5);
    setSpeed(25);
    setSpeedVar(10);
    setRadialAccel(0);
    setRadialAccelVar(0);
    setTangentialAccel(0);
    setTangentialAccelVar(0);
    setPosVar(Vec2(20, 0));
    setLife(4);
    setLifeVar(1);
    setStartSize(40);
    setStartSizeVar(10);
    setEndSize(80);
    setEndSizeVar(15);
    setStartSpin(0);
    setStartSpinVar(30);
    setEndSpin(0);
    setEndSpinVar(30);
    setStartColor({0.8f, 0.8f, 0.8f, 0.6f});
    setStartColorVar({0.05f, 0.05f, 0.05f, 0.1f});
    setEndColor({0.5f, 0.5f, 0.5f, 0.0f});
    setEndColorVar({0, 0, 0, 0});
    // Must follow setLife and uses the total after clamping: 200 particles with life 4 give 50 per
    // second, so the pool refills about as fast as it expires.
    setEmissionRate(float(getTotalParticles()) / getLife());
    // The puff is white at every pixel and varies only in alpha, so its colour is not
    // premultiplied.
    setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // Without a picture the emitter still counts as initialised.
    if (Texture2D* puff = getPuffTexture())
        setTexture(puff);
    return true;
}

Texture2D* ParticleSmoke::getPuffTexture()
{
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* cached = cache->getTextureForKey(PUFF_TEXTURE_KEY))
        return cached;
    Image* image = makePuffImage();
    if (!image) {
        log("ParticleSmoke: the puff picture could not be made");
        return nullptr;
    }
    return cache->addImage(image, PUFF_TEXTURE_KEY);
}

} // namespace engine
