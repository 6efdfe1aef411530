/*
 * Runs an inner action on easing::elasticOut progress, which overshoots 1 and swings ever less
 * around it; clones carry _period along.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    auto* ease = new EaseElasticOut;
    ease->_period = period;
    return wrap(ease, action);
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(cloneInner(), _period);
}

float EaseElasticOut::ease(float t) const
{
    return easing::elasticOut(t, _period);
}

} // namespace engine
