#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// The incoming scene slides in from the left edge while the outgoing one slides out to the
// right, easing out. Positions are applied while drawing only: the scenes' own positions do
// not change.
class TransitionSlideInL : public TransitionScene {
public:
    // Autoreleased; null for a null scene.
    static TransitionSlideInL* create(float duration, Scene* scene);

    // The incoming scene's horizontal offset now (design points; 0 at the end).
    float getInSceneOffsetX() const;

protected:
    TransitionSlideInL();
    ~TransitionSlideInL() override;
    void drawScenes(Renderer* renderer, const AffineTransform& transform) override;
    // The incoming scene's offset at the start: minus the window width from the left.
    virtual float startOffsetX() const;
};

} // namespace engine
