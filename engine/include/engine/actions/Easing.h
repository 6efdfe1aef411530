#pragma once

namespace engine::easing {

// Easing curves from progress t in [0, 1] to eased progress; f(0) = 0 and f(1) = 1.
// Also for keyframe interpolation outside actions.
float linear(float t);
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

} // namespace engine::easing
