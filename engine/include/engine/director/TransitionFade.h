#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// Fades the outgoing scene to a colour (black by default) during the first half of the
// duration, then the incoming scene up from it during the second half.
class TransitionFade : public TransitionScene {
public:
    // Autoreleased; null for a null scene.
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    // The cover's opacity now (0 to 255).
    std::uint8_t getCoverOpacity() const;

protected:
    TransitionFade();
    ~TransitionFade() override;
    void drawScenes(Renderer* renderer, const AffineTransform& transform) override;

    Color3B _color = Color3B::BLACK;
};

} // namespace engine
