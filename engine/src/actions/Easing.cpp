/*
 * Maps linear progress to shaped progress with stateless functions. Each public curve passes its
 * formula to pinned, which handles t outside 0 to 1, so formulas only see values strictly between.
 * Results may leave that range in the back and elastic curves.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;

// Endpoints are pinned so every curve starts at 0 and ends at exactly 1.
template <typename F>
float pinned(float t, F curve)
{
    // Some formulas miss their endpoints: exponentialIn would give 2^-10, about 0.001, at t = 0.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return curve(t);
}

// Four parabolas of the same steepness. The first rises to 1 at t = 1/2.75; the others dip to
// 0.75, 0.9375 and 0.984375, and each is shifted so that its lowest point lies at t = 0.
float rawBounceOut(float t)
{
    if (t < 1.0f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

float linear(float t)
{
    return pinned(t, [](float x) { return x; });
}

float in(float t, float rate)
{
    return pinned(t, [rate](float x) { return std::pow(x, rate); });
}

float out(float t, float rate)
{
    // The inverse of in for the same rate, which must not be 0: with rate 2, 0.25 gives 0.5.
    return pinned(t, [rate](float x) { return std::pow(x, 1.0f / rate); });
}

float inOut(float t, float rate)
{
    return pinned(t, [rate](float x) {
        // Each half gets its own 0 to 1 range. With rate 2, t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        x *= 2.0f;
        if (x < 1.0f)
            return 0.5f * std::pow(x, rate);
        return 1.0f - 0.5f * std::pow(2.0f - x, rate);
    });
}

float sineIn(float t)
{
    return pinned(t, [](float x) { return 1.0f - std::cos(x * PI / 2.0f); });
}

float sineOut(float t)
{
    return pinned(t, [](float x) { return std::sin(x * PI / 2.0f); });
}

float sineInOut(float t)
{
    return pinned(t, [](float x) { return -0.5f * (std::cos(PI * x) - 1.0f); });
}

float exponentialIn(float t)
{
    return pinned(t, [](float x) { return std::pow(2.0f, 10.0f * (x - 1.0f)); });
}

float exponentialOut(float t)
{
    return pinned(t, [](float x) { return 1.0f - std::pow(2.0f, -10.0f * x); });
}

float exponentialInOut(float t)
{
    return pinned(t, [](float x) {
        // Both halves give 0.5 at the middle, so the curve has no jump there.
        if (x < 0.5f)
            return 0.5f * std::pow(2.0f, 10.0f * (2.0f * x - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * x - 1.0f)));
    });
}

float backIn(float t)
{
    // Negative while x is below BACK / (BACK + 1), about 0.63, with a low of about -0.1.
    return pinned(t, [](float x) { return x * x * ((BACK + 1.0f) * x - BACK); });
}

float backOut(float t)
{
    return pinned(t, [](float x) {
        x -= 1.0f;
        return x * x * ((BACK + 1.0f) * x + BACK) + 1.0f;
    });
}

float backInOut(float t)
{
    return pinned(t, [](float x) {
        // The larger factor makes up for halving the curve, which keeps the overshoot near 0.1.
        const float o = BACK * 1.525f;
        x *= 2.0f;
        if (x < 1.0f)
            return x * x * ((o + 1.0f) * x - o) / 2.0f;
        x -= 2.0f;
        return x * x * ((o + 1.0f) * x + o) / 2.0f + 1.0f;
    });
}

float bounceIn(float t)
{
    // bounceOut turned round in both time and value.
    return pinned(t, [](float x) { return 1.0f - rawBounceOut(1.0f - x); });
}

float bounceOut(float t)
{
    return pinned(t, rawBounceOut);
}

float bounceInOut(float t)
{
    return pinned(t, [](float x) {
        if (x < 0.5f)
            return (1.0f - rawBounceOut(1.0f - 2.0f * x)) * 0.5f;
        return rawBounceOut(2.0f * x - 1.0f) * 0.5f + 0.5f;
    });
}

float elasticIn(float t, float period)
{
    return pinned(t, [period](float x) {
        // The quarter-period shift makes the sine -1 where the shifted x is 0, so the curve meets
        // 1 at the end. period divides, so it must not be 0.
        const float s = period / 4.0f;
        x -= 1.0f;
        return -std::pow(2.0f, 10.0f * x) * std::sin((x - s) * 2.0f * PI / period);
    });
}

float elasticOut(float t, float period)
{
    return pinned(t, [period](float x) {
        const float s = period / 4.0f;
        return std::pow(2.0f, -10.0f * x) * std::sin((x - s) * 2.0f * PI / period) + 1.0f;
    });
}

float elasticInOut(float t, float period)
{
    return pinned(t, [period](float x) {
        const float s = period / 4.0f;
        // x now runs from -1 to 1, and both branches give 0.5 at 0. A full swing therefore takes
        // period / 2 of t.
        x = 2.0f * x - 1.0f;
        if (x < 0.0f)
            return -0.5f * std::pow(2.0f, 10.0f * x) * std::sin((x - s) * 2.0f * PI / period);
        return std::pow(2.0f, -10.0f * x) * std::sin((x - s) * 2.0f * PI / period) * 0.5f + 1.0f;
    });
}

} // namespace engine::easing
