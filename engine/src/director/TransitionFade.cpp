/*
 * Fades to a plain color and back out to the incoming scene. The cover's opacity follows the base
 * class's progress, and the scenes are swapped at the halfway point, where the full cover hides
 * the change.
 */
#include "engine/director/TransitionFade.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

TransitionFade::TransitionFade() = default;

TransitionFade::~TransitionFade() = default;

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* transition = new TransitionFade;
    if (!transition->initWithDuration(duration, scene, color)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    if (!TransitionScene::initWithDuration(duration, scene))
        return false;
    _color = color;
    return true;
}

// Rises to full at half time and falls again: progress 0.1 gives 51, 0.5 gives 255 and 1 gives 0.
// Progress lies within 0 and 1, so the result fits the byte.
std::uint8_t TransitionFade::getCoverOpacity() const
{
    const float p = progress();
    const float cover = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
    return static_cast<std::uint8_t>(std::lround(cover * 255.0f));
}

void TransitionFade::drawScenes(Renderer* renderer, const AffineTransform& transform)
{
    // The outgoing scene until the cover is full, the incoming one after.
    Scene* shown = progress() < 0.5f ? _outScene.get() : _inScene.get();
    if (shown)
        shown->visit(renderer, transform);
    const std::uint8_t opacity = getCoverOpacity();
    if (opacity == 0)
        return;
    renderer->fillRect(transform, _contentSize, Color4B(_color, opacity));
}

} // namespace engine
