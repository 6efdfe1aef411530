/*
 * Shifts a node's colour by signed amounts per channel over the duration. startWithTarget()
 * records the starting colour and update() works from that record, so rounding does not build up.
 */
#include "engine/actions/TintBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

TintBy* TintBy::create(float seconds, short deltaRed, short deltaGreen, short deltaBlue)
{
    auto* tint = new TintBy;
    tint->initWithDuration(seconds);
    tint->_deltaR = deltaRed;
    tint->_deltaG = deltaGreen;
    tint->_deltaB = deltaBlue;
    tint->autorelease();
    return tint;
}

TintBy* TintBy::clone() const
{
    return create(_duration, _deltaR, _deltaG, _deltaB);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t)
{
    if (!_target)
        return;
    const float p = std::min(t, 1.0f);
    auto add = [p](std::uint8_t from, short delta) {
        // Clamped before narrowing, or the sum would wrap: 200 + 100 at p = 1 gives 255, not 44.
        return static_cast<std::uint8_t>(std::lround(std::clamp(from + delta * p, 0.0f, 255.0f)));
    };
    _target->setColor(Color3B(add(_from.r, _deltaR), add(_from.g, _deltaG), add(_from.b, _deltaB)));
}

} // namespace engine
