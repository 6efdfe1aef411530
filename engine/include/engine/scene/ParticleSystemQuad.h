#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace engine {

// A particle emitter drawing each particle as a textured, tinted, turned square. Particles
// are born at the emitter (plus a position variance), move in gravity mode (speed at an
// angle, gravity, radial and tangential acceleration) or radius mode (circling the emitter
// from a start to an end radius), and fade from the start to the end colour and size over
// their life. Variances are +/- ranges drawn from the system's own seeded generator, so a
// run is the same every time for the same seed. Sizes in points, angles in degrees (0 =
// right, anticlockwise), times in seconds. Advances on its per-frame update while running.
// Main thread.
class ParticleSystemQuad : public Node {
public:
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    enum class Mode { GRAVITY, RADIUS };
    // FREE: particles stay where they were born in the world when the emitter moves.
    // RELATIVE: they follow the emitter's parent but not the emitter. GROUPED: they follow
    // the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };

    struct ColorF {
        float r = 1, g = 1, b = 1, a = 1;
    };

    // Room for particles and particles emitted per second are kept within these: each particle
    // is kept, moved and drawn every frame. The game's emitters use a few hundred.
    static constexpr int MAX_TOTAL_PARTICLES = 10000;
    static constexpr float MAX_EMISSION_RATE = 100000.0f;

    // Autoreleased; an emitter with room for totalParticles (1 to MAX_TOTAL_PARTICLES), active
    // at once.
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* createWithTotalParticles(int totalParticles);
    bool initWithTotalParticles(int totalParticles);

    // Restarts emission from no particles (and the generator from its seed).
    void resetSystem();
    // Stops emitting; live particles run out their life.
    void stopSystem();
    bool isActive() const { return _active; }
    int getParticleCount() const { return int(_particles.size()); }
    // Removes the emitter from its parent once stopped and empty.
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setRandomSeed(std::uint32_t seed);
    std::uint32_t getRandomSeed() const { return _seed; }
    // The seed systems made from now on start with (1 at first); any thread.
    static void setDefaultRandomSeed(std::uint32_t seed);
    static std::uint32_t getDefaultRandomSeed();

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    // A part of the texture, in pixels from its top-left.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void setEmitterMode(Mode mode) { _mode = mode; }
    Mode getEmitterMode() const { return _mode; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }

    // Kept within 1 and MAX_TOTAL_PARTICLES.
    void setTotalParticles(int total);
    int getTotalParticles() const { return _totalParticles; }
    // Seconds of emission; DURATION_INFINITY emits until stopped.
    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    // Particles per second (0: totalParticles / life); kept within MAX_EMISSION_RATE.
    void setEmissionRate(float rate) { _emissionRate = rate > MAX_EMISSION_RATE ? MAX_EMISSION_RATE : rate; }
    float getEmissionRate() const { return _emissionRate; }

    void setSourcePosition(const Vec2& pos) { _sourcePosition = pos; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setPosVar(const Vec2& var) { _posVar = var; }
    const Vec2& getPosVar() const { return _posVar; }
    void setLife(float life) { _life = life; }
    float getLife() const { return _life; }
    void setLifeVar(float var) { _lifeVar = var; }
    float getLifeVar() const { return _lifeVar; }
    void setAngle(float angle) { _angle = angle; }
    float getAngle() const { return _angle; }
    void setAngleVar(float var) { _angleVar = var; }
    float getAngleVar() const { return _angleVar; }

    // Gravity mode.
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float var) { _speedVar = var; }
    float getSpeedVar() const { return _speedVar; }
    void setTangentialAccel(float a) { _tangentialAccel = a; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccelVar(float var) { _tangentialAccelVar = var; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setRadialAccel(float a) { _radialAccel = a; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccelVar(float var) { _radialAccelVar = var; }
    float getRadialAccelVar() const { return _radialAccelVar; }

    // Radius mode.
    void setStartRadius(float r) { _startRadius = r; }
    float getStartRadius() const { return _startRadius; }
    void setStartRadiusVar(float var) { _startRadiusVar = var; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setEndRadius(float r) { _endRadius = r; }
    float getEndRadius() const { return _endRadius; }
    void setEndRadiusVar(float var) { _endRadiusVar = var; }
    float getEndRadiusVar() const { return _endRadiusVar; }
    void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return _rotatePerSecond; }
    void setRotatePerSecondVar(float var) { _rotatePerSecondVar = var; }
    float getRotatePerSecondVar() const { return _rotatePerSecondVar; }

    void setStartSize(float size) { _startSize = size; }
    float getStartSize() const { return _startSize; }
    void setStartSizeVar(float var) { _startSizeVar = var; }
    float getStartSizeVar() const { return _startSizeVar; }
    // START_SIZE_EQUAL_TO_END_SIZE keeps the start size.
    void setEndSize(float size) { _endSize = size; }
    float getEndSize() const { return _endSize; }
    void setEndSizeVar(float var) { _endSizeVar = var; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpinVar(float var) { _startSpinVar = var; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpinVar(float var) { _endSpinVar = var; }
    float getEndSpinVar() const { return _endSpinVar; }

    // Components 0 to 1.
    void setStartColor(const ColorF& c) { _startColor = c; }
    const ColorF& getStartColor() const { return _startColor; }
    void setStartColorVar(const ColorF& c) { _startColorVar = c; }
    const ColorF& getStartColorVar() const { return _startColorVar; }
    void setEndColor(const ColorF& c) { _endColor = c; }
    const ColorF& getEndColor() const { return _endColor; }
    void setEndColorVar(const ColorF& c) { _endColorVar = c; }
    const ColorF& getEndColorVar() const { return _endColorVar; }

    // One simulation step (called by the per-frame update while running; tests may call it).
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string describe() const override;

    struct Particle {
        Vec2 pos; // FREE: world; RELATIVE: parent space; GROUPED: node space
        ColorF color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        Vec2 origin; // where the emitter was (same space as pos), for radial directions
        // Radius mode.
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& getParticles() const { return _particles; }

protected:
    ParticleSystemQuad();
    ~ParticleSystemQuad() override;

    float random11();
    void addParticle();
    Vec2 emitterPosition() const;

    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    BlendFunc _blendFunc;
    Mode _mode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    int _totalParticles = 0;
    float _duration = DURATION_INFINITY;
    float _emissionRate = 0;
    Vec2 _sourcePosition;
    Vec2 _posVar;
    float _life = 1, _lifeVar = 0;
    float _angle = 90, _angleVar = 0;
    Vec2 _gravity;
    float _speed = 0, _speedVar = 0;
    float _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _radialAccel = 0, _radialAccelVar = 0;
    float _startRadius = 0, _startRadiusVar = 0, _endRadius = 0, _endRadiusVar = 0;
    float _rotatePerSecond = 0, _rotatePerSecondVar = 0;
    float _startSize = 16, _startSizeVar = 0, _endSize = START_SIZE_EQUAL_TO_END_SIZE, _endSizeVar = 0;
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    ColorF _startColor, _startColorVar{0, 0, 0, 0}, _endColor, _endColorVar{0, 0, 0, 0};

    std::vector<Particle> _particles;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    float _elapsed = 0;
    float _emitCounter = 0;
    std::uint32_t _seed = 1;
    std::uint64_t _rng = 1;
};

} // namespace engine
