#pragma once

#include "engine/scene/ParticleSystemQuad.h"

namespace engine {

// A ready-made emitter of smoke: soft grey puffs that rise from a band 40 points wide around
// the emitter, grow and fade out over about four seconds, emitting until stopped. Particles
// stay where they were born (free positions) and blend by alpha. The puff picture is made
// once and kept in the texture cache under PUFF_TEXTURE_KEY. Every setting can be changed
// afterwards like any emitter's. Main thread.
class ParticleSmoke : public ParticleSystemQuad {
public:
    static constexpr int DEFAULT_TOTAL_PARTICLES = 200;
    static constexpr const char* PUFF_TEXTURE_KEY = "engine:particle-puff";

    // Autoreleased; null when init fails.
    static ParticleSmoke* create();
    static ParticleSmoke* createWithTotalParticles(int totalParticles);
    bool initWithTotalParticles(int totalParticles);

    // The shared puff picture (32 x 32, white with a round soft edge), made on first use;
    // null (and a log line) when it cannot be made.
    static Texture2D* getPuffTexture();

protected:
    ParticleSmoke() = default;
    ~ParticleSmoke() override = default;
};

} // namespace engine
