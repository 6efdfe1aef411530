#pragma once

#include "engine/director/TransitionSlideInL.h"

namespace engine {

// The incoming scene slides in from the right edge while the outgoing one slides out to the
// left, easing out.
class TransitionSlideInR : public TransitionSlideInL {
public:
    // Autoreleased; null for a null scene.
    static TransitionSlideInR* create(float duration, Scene* scene);

protected:
    TransitionSlideInR();
    ~TransitionSlideInR() override;
    float startOffsetX() const override;
};

} // namespace engine
