#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ParticleSystemQuad" entries; each emitter setting is a property of the same name
// as its setter without "set" and in lower camel case ("totalParticles", "duration",
// "emissionRate", "life", "lifeVar", "angle", "gravity", "speed", "startSize",
// "startColor", ...). Also "texture" (an image file), "textureFrame" (a sprite frame),
// "mode" ("gravity", "radius"), "positionType" ("free", "relative", "grouped"), "blend"
// (as SpriteLoader reads it), "randomSeed", "autoRemoveOnFinish" and "active" (false stops
// the emitter). Colours are [r, g, b, a] from 0 to 1.
class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    ParticleSystemQuadLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
