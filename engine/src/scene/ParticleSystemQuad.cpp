/*
 * Simulates a pool of short-lived particles and draws them as one batch of textured quads. While
 * the node is on stage, the scheduled update spawns particles at the emission rate, ages and moves
 * the living ones and drops the expired; draw turns what is left into vertices. The position type
 * links the two halves: it picks the space in which positions are recorded at birth, and draw must
 * convert from that same space. Random values come from a seeded generator held by each emitter,
 * so a reset can replay its pattern.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr float DEG = 0.01745329252f;

// Read by the constructor, so a change affects only emitters made later.
std::atomic<std::uint32_t> defaultSeed{1};

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create()
{
    return createWithTotalParticles(100);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int totalParticles)
{
    auto* p = new ParticleSystemQuad();
    if (!p->initWithTotalParticles(totalParticles)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ParticleSystemQuad::initWithTotalParticles(int totalParticles)
{
    if (!Node::init())
        return false;
    // Out-of-range totals are clamped, not rejected: a request for 0 gives a pool of 1.
    setTotalParticles(totalParticles);
    setRandomSeed(_seed);
    return true;
}

void ParticleSystemQuad::setDefaultRandomSeed(std::uint32_t seed)
{
    defaultSeed = seed;
}

std::uint32_t ParticleSystemQuad::getDefaultRandomSeed()
{
    return defaultSeed;
}

ParticleSystemQuad::ParticleSystemQuad() : _seed(defaultSeed)
{
    _anchorPoint = Vec2(0.5f, 0.5f);
}

ParticleSystemQuad::~ParticleSystemQuad() = default;

void ParticleSystemQuad::setRandomSeed(std::uint32_t seed)
{
    _seed = seed;
    // The shift clears the lowest bit and the constant sets it, so the state is odd for every
    // seed. It must not be zero, because xorshift would then yield zero forever.
    _rng = (std::uint64_t(seed) << 1) ^ 0x9E3779B97F4A7C15ull;
    if (_rng == 0)
        _rng = 1;
}

// Advances the state and returns a value from -1 to 1, used to scale the variance settings. The
// top 53 bits become a fraction, as many as a double holds exactly: a fraction of 0.75 returns
// 0.5. Adding or reordering calls changes what a given seed produces.
float ParticleSystemQuad::random11()
{
    // xorshift64*: the same sequence on every machine for a seed.
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    std::uint64_t r = _rng * 0x2545F4914F6CDD1Dull;
    return float(double(r >> 11) / double(1ull << 53)) * 2.0f - 1.0f;
}

// Drops living particles at once and rewinds the generator to the stored seed, so a restart with
// unchanged settings draws the same random numbers.
void ParticleSystemQuad::resetSystem()
{
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
    setRandomSeed(_seed);
}

// Ends emission only; particles already alive keep moving in update until their time runs out.
void ParticleSystemQuad::stopSystem()
{
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystemQuad::setTexture(Texture2D* texture)
{
    _texture = texture;
    _textureRect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect)
{
    _texture = texture;
    _textureRect = rect;
}

void ParticleSystemQuad::setTotalParticles(int total)
{
    _totalParticles = std::clamp(total, 1, MAX_TOTAL_PARTICLES);
    // Shrinking cuts particles off the end of the pool. The reserve below then covers the whole
    // pool, so spawning up to the limit does not reallocate.
    if (int(_particles.size()) > _totalParticles)
        _particles.resize(std::size_t(_totalParticles));
    _particles.reserve(std::size_t(_totalParticles));
}

// Gives the emitter's origin in the space where its particles live: world for FREE, the parent's
// for RELATIVE, the node's own for GROUPED. A change here needs the matching change to toScreen in
// draw.
Vec2 ParticleSystemQuad::emitterPosition() const
{
    switch (_positionType) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2::ZERO);
    case PositionType::RELATIVE:
        return getNodeToParentTransform().apply(Vec2::ZERO);
    case PositionType::GROUPED:
        break;
    }
    return Vec2::ZERO;
}

void ParticleSystemQuad::addParticle()
{
    Particle p;
    p.timeToLive = std::max(0.0f, _life + _lifeVar * random11());
    const Vec2 origin = emitterPosition();
    p.origin = origin;
    p.pos = origin + Vec2(_sourcePosition.x + _posVar.x * random11(), _sourcePosition.y + _posVar.y * random11());

    ColorF start{clamp01(_startColor.r + _startColorVar.r * random11()),
                 clamp01(_startColor.g + _startColorVar.g * random11()),
                 clamp01(_startColor.b + _startColorVar.b * random11()),
                 clamp01(_startColor.a + _startColorVar.a * random11())};
    ColorF end{clamp01(_endColor.r + _endColorVar.r * random11()), clamp01(_endColor.g + _endColorVar.g * random11()),
               clamp01(_endColor.b + _endColorVar.b * random11()), clamp01(_endColor.a + _endColorVar.a * random11())};
    // Divisor for the per-second changes below. A particle born with no time left uses 1 to avoid
    // dividing by zero. Going from size 40 to 80 over 4 seconds gives a deltaSize of 10.
    const float ttl = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl, (end.a - start.a) / ttl};

    const float startSize = std::max(0.0f, _startSize + _startSizeVar * random11());
    p.size = startSize;
    // The marker value means constant size, and no random number is drawn for the end size.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.0f, _endSize + _endSizeVar * random11());
        p.deltaSize = (endSize - startSize) / ttl;
    }
    const float startSpin = _startSpin + _startSpinVar * random11();
    const float endSpin = _endSpin + _endSpinVar * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;

    const float angle = (_angle + _angleVar * random11()) * DEG;
    if (_mode == Mode::GRAVITY) {
        const float speed = _speed + _speedVar * random11();
        p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = _radialAccel + _radialAccelVar * random11();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * random11();
    } else {
        const float startRadius = _startRadius + _startRadiusVar * random11();
        const float endRadius =
            _endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? startRadius : _endRadius + _endRadiusVar * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / ttl;
        p.angle = angle;
        // Despite its name, the field holds radians per second once multiplied by DEG, matching
        // p.angle.
        p.degreesPerSecond = (_rotatePerSecond + _rotatePerSecondVar * random11()) * DEG;
        // Replaces the position computed earlier: in this mode the particle starts on a circle
        // around the origin, and the source position and its variance have no effect.
        p.pos = origin + Vec2(-std::cos(angle) * startRadius, -std::sin(angle) * startRadius);
    }
    _particles.push_back(p);
}

void ParticleSystemQuad::update(float dt)
{
    if (_active) {
        // With no explicit rate, the pool is spread over one mean lifetime; if life is not
        // positive either, nothing is emitted.
        const float rate = _emissionRate > 0 ? _emissionRate : (_life > 0 ? float(_totalParticles) / _life : 0);
        if (rate > 0) {
            const float interval = 1.0f / rate;
            // A frame that starts with a full pool adds no time, so waiting does not build up into
            // a burst once slots free up.
            if (int(_particles.size()) < _totalParticles)
                _emitCounter += dt;
            // Leftover time carries over to keep the rate steady across uneven frames. At 50 per
            // second the interval is 0.02, so a 0.05 second frame spawns two and keeps 0.01.
            while (int(_particles.size()) < _totalParticles && _emitCounter > interval) {
                addParticle();
                _emitCounter -= interval;
            }
        }
        _elapsed += dt;
        // Checked after spawning, so the frame that passes the duration still emits.
        if (_duration != DURATION_INFINITY && _duration < _elapsed)
            stopSystem();
    }
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which makes removal cheap but does not keep
            // particles in order of age. The index stays put so that the moved particle is updated
            // too.
            _particles[i] = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (_mode == Mode::GRAVITY) {
            Vec2 rel = p.pos - p.origin;
            float len = rel.length();
            // A particle exactly at its origin has no outward direction; zero avoids a division by
            // zero and leaves only gravity acting on it.
            Vec2 radial = len > 0 ? rel * (1.0f / len) : Vec2::ZERO;
            Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            Vec2 accel = radial * p.radialAccel + tangential + _gravity;
            // dir is a velocity, not a unit vector. It is updated first, so the move below already
            // uses the new speed.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = p.origin + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Kept as the last step because removal may release the final reference to this node, after
    // which no member may be touched.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& transform)
{
    if (!renderer || _particles.empty() || _displayedOpacity == 0)
        return;
    // Recorded positions are first brought back into node space, then taken through the given
    // transform. For FREE this cancels later movement of the node, so particles already emitted
    // stay where they were in the world. GROUPED positions are in node space already.
    AffineTransform toScreen = transform;
    if (_positionType == PositionType::FREE)
        toScreen = transform * getWorldToNodeTransform();
    else if (_positionType == PositionType::RELATIVE)
        toScreen = transform * getNodeToParentTransform().inverse();

    Vec2 uv0(0, 0), uv1(1, 1);
    if (_texture && _textureRect.size.width > 0 && _textureRect.size.height > 0) {
        const float tw = float(_texture->getPixelsWide()), th = float(_texture->getPixelsHigh());
        // Turns the rectangle into fractions of the texture: x = 32 and width 32 in a 128 pixel
        // wide texture give u from 0.25 to 0.5.
        uv0 = Vec2(_textureRect.origin.x / tw, _textureRect.origin.y / th);
        uv1 = Vec2((_textureRect.origin.x + _textureRect.size.width) / tw,
                   (_textureRect.origin.y + _textureRect.size.height) / th);
    }
    // Kept between calls to reuse their memory. The contents last only until the next draw on the
    // same thread, which clears them.
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const float opacity = float(_displayedOpacity) / 255.0f;
    for (const Particle& p : _particles) {
        const float h = p.size / 2;
        // Negated so that positive rotation turns clockwise with y pointing up.
        const float r = -p.rotation * DEG;
        const float c = std::cos(r), s = std::sin(r);
        auto corner = [&](float x, float y) { return toScreen.apply(p.pos + Vec2(x * c - y * s, x * s + y * c)); };
        // Node opacity scales alpha only: particle alpha 0.6 at opacity 128 gives 77.
        const Color4B color(std::uint8_t(std::lround(clamp01(p.color.r) * 255)),
                            std::uint8_t(std::lround(clamp01(p.color.g) * 255)),
                            std::uint8_t(std::lround(clamp01(p.color.b) * 255)),
                            std::uint8_t(std::lround(clamp01(p.color.a) * opacity * 255)));
        const int base = int(vertices.size());
        // The lower corners take the larger v, because v grows downwards in the picture while y
        // grows upwards.
        vertices.push_back({corner(-h, -h), color, Vec2(uv0.x, uv1.y)});
        vertices.push_back({corner(h, -h), color, Vec2(uv1.x, uv1.y)});
        vertices.push_back({corner(-h, h), color, Vec2(uv0.x, uv0.y)});
        vertices.push_back({corner(h, h), color, Vec2(uv1.x, uv0.y)});
        // Two triangles share the edge between corners 1 and 2; the second particle, with base 4,
        // gets 4, 5, 6, 6, 5, 7.
        for (int k : {0, 1, 2, 2, 1, 3})
            indices.push_back(base + k);
    }
    renderer->drawTriangles(_texture.get(), vertices.data(), int(vertices.size()), indices.data(), int(indices.size()),
                            _blendFunc.toMode());
}

std::string ParticleSystemQuad::describe() const
{
    std::string base = Node::describe();
    char extra[64];
    std::snprintf(extra, sizeof extra, " particles=%zu active=%d", _particles.size(), int(_active));
    return base + extra;
}

} // namespace engine
