/*
 * Slides the incoming scene in from the left while it pushes the outgoing one off to the right.
 * Both positions derive from a single start offset, so its sign sets the direction.
 */
#include "engine/director/TransitionSlideInL.h"

#include <cmath>

namespace engine {

TransitionSlideInL::TransitionSlideInL() = default;

TransitionSlideInL::~TransitionSlideInL() = default;

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene)
{
    auto* transition = new TransitionSlideInL;
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

float TransitionSlideInL::startOffsetX() const
{
    return -_contentSize.width;
}

// Runs from the start offset to 0. At width 640 and progress 0.25 the eased value is 0.5, so the
// offset is -320.
float TransitionSlideInL::getInSceneOffsetX() const
{
    // Ease out: fast at first, slowing down at the end.
    const float eased = std::sqrt(progress());
    return startOffsetX() * (1.0f - eased);
}

void TransitionSlideInL::drawScenes(Renderer* renderer, const AffineTransform& transform)
{
    const float inOffset = getInSceneOffsetX();
    // Stays one width from the incoming scene, so the two touch without a gap: -320 gives 320.
    const float outOffset = inOffset - startOffsetX();
    AffineTransform shifted = transform;
    if (_outScene) {
        // The shift is multiplied by the transform's x axis, so it follows a scaled or rotated
        // parent.
        shifted.tx = transform.tx + transform.a * outOffset;
        shifted.ty = transform.ty + transform.b * outOffset;
        _outScene->visit(renderer, shifted);
    }
    if (_inScene) {
        shifted.tx = transform.tx + transform.a * inOffset;
        shifted.ty = transform.ty + transform.b * inOffset;
        _inScene->visit(renderer, shifted);
    }
}

} // namespace engine
