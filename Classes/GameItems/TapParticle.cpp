/*
 * Plays and stops a two-system particle burst whose parts come from a layout. create() makes a
 * bare node, and layoutTable() tells the layout reader which named element goes into which member.
 * Each step that touches the systems skips a member left null, so a layout lacking one still works
 * with the other.
 */
#include "GameItems/TapParticle.h"

#include "engine/render/BlendFunc.h"
#include "engine/scene/ParticleSystemQuad.h"

namespace Character {

TapParticle* TapParticle::create()
{
    auto* particle = new TapParticle;
    if (!particle->init()) {
        delete particle;
        return nullptr;
    }
    particle->autorelease();
    return particle;
}

const TapParticle::Table& TapParticle::layoutTable()
{
    static const Table table = Table()
                                   .member("tapParticle01", &TapParticle::_particle01)
                                   .member("tapParticle02", &TapParticle::_particle02);
    return table;
}

bool TapParticle::init()
{
    return engine::Node::init();
}

// The blend is set here and not in init(), because init() runs inside create(), before the layout
// has filled the members.
void TapParticle::onEnter()
{
    engine::Node::onEnter();
    for (auto* system : {_particle01.get(), _particle02.get()})
        if (system)
            system->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void TapParticle::startParticle()
{
    __startParticle();
}

void TapParticle::__startParticle()
{
    for (auto* system : {_particle01.get(), _particle02.get()})
        if (system)
            system->resetSystem();
}

void TapParticle::__stopParticle()
{
    for (auto* system : {_particle01.get(), _particle02.get()})
        if (system)
            system->stopSystem();
}

} // namespace Character
