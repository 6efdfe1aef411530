/*
 * Slides the incoming scene in from the right, by giving a start offset of one width to that side.
 */
#include "engine/director/TransitionSlideInR.h"

namespace engine {

TransitionSlideInR::TransitionSlideInR() = default;

TransitionSlideInR::~TransitionSlideInR() = default;

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene)
{
    auto* transition = new TransitionSlideInR;
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

// Positive, unlike in TransitionSlideInL: at 640, half eased, its formulas give 320 and -320.
float TransitionSlideInR::startOffsetX() const
{
    return _contentSize.width;
}

} // namespace engine
