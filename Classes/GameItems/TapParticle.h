#pragma once

#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleSystemQuad;
}

namespace Character {

// The small burst over a photo card at a counted tap, read from "ccbItems/TapParticle.ccbi"
// (node name "tapNode"): two particle systems that blend with standard alpha. Main thread.
class TapParticle : public engine::Node, public common::LayoutBacked<TapParticle> {
public:
    // Autoreleased, with no members yet; null when the node cannot be made.
    static TapParticle* create();
    static const Table& layoutTable();

    bool init() override;
    // Both systems blend source alpha, one minus source alpha.
    void onEnter() override;

    // Restarts both systems.
    void startParticle();
    void __startParticle();
    // Stops both systems.
    void __stopParticle();

    engine::ParticleSystemQuad* getParticle01() const { return _particle01.get(); }
    engine::ParticleSystemQuad* getParticle02() const { return _particle02.get(); }

protected:
    TapParticle() = default;

private:
    engine::RefPtr<engine::ParticleSystemQuad> _particle01;
    engine::RefPtr<engine::ParticleSystemQuad> _particle02;
};

} // namespace Character
