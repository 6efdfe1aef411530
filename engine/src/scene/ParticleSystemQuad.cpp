#include "engine/scene/ParticleSystemQuad.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create() { return createWithTotalParticles(100); }
ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int total)
{
    auto* p = new ParticleSystemQuad();
    if (!p->initWithTotalParticles(total)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}
bool ParticleSystemQuad::initWithTotalParticles(int total)
{
    _totalParticles = total < 1 ? 1 : total;
    return Node::init();
}
ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;
void ParticleSystemQuad::resetSystem() { _active = true; _particles.clear(); }
void ParticleSystemQuad::stopSystem() { _active = false; }
void ParticleSystemQuad::setRandomSeed(std::uint32_t seed) { _seed = seed; }
void ParticleSystemQuad::setTexture(Texture2D* t) { _texture = t; }
void ParticleSystemQuad::setTextureWithRect(Texture2D* t, const Rect& r) { _texture = t; _textureRect = r; }
void ParticleSystemQuad::setTotalParticles(int total) { _totalParticles = total < 1 ? 1 : total; }
void ParticleSystemQuad::update(float) {}
void ParticleSystemQuad::onEnter() { Node::onEnter(); }
void ParticleSystemQuad::onExit() { Node::onExit(); }
void ParticleSystemQuad::draw(Renderer*, const AffineTransform&) {}
std::string ParticleSystemQuad::describe() const { return Node::describe(); }
float ParticleSystemQuad::random11() { return 0; }
void ParticleSystemQuad::addParticle() {}
Vec2 ParticleSystemQuad::emitterPosition() const { return Vec2::ZERO; }

} // namespace engine
