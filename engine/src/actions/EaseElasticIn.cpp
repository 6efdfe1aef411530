/*
 * Runs an inner action on easing::elasticIn progress, which swings ever wider around 0; clones
 * must carry _period along.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    auto* ease = new EaseElasticIn;
    ease->_period = period;
    return wrap(ease, action);
}

EaseElasticIn* EaseElasticIn::clone() const
{
    return create(cloneInner(), _period);
}

float EaseElasticIn::ease(float t) const
{
    return easing::elasticIn(t, _period);
}

} // namespace engine
