/*
 * Fades a node's colour from whatever it is at the start to a fixed one. startWithTarget()
 * captures the starting colour and update() mixes the two.
 */
#include "engine/actions/TintTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

TintTo* TintTo::create(float seconds, const Color3B& color)
{
    auto* tint = new TintTo;
    tint->initWithDuration(seconds);
    tint->_to = color;
    tint->autorelease();
    return tint;
}

TintTo* TintTo::create(float seconds, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return create(seconds, Color3B(red, green, blue));
}

TintTo* TintTo::clone() const
{
    return create(_duration, _to);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (!_target)
        return;
    // Sets the end colour exactly, and keeps a t above 1 from overshooting it.
    if (t >= 1.0f) {
        _target->setColor(_to);
        return;
    }
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        // The difference may be negative: from 200 to 100 at t = 0.25 gives 175.
        const float v = a + (static_cast<float>(b) - a) * t;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    _target->setColor(Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
}

} // namespace engine
