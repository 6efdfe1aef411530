#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static Color hex(std::uint32_t rgb, float alpha = 1)
    {
        return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
    }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Mixed towards `other` by t (0 keeps this colour).
    Color mix(const Color& other, float t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    Color lighter(float t) const { return mix(Color{1, 1, 1, a}, t); }
    Color darker(float t) const { return mix(Color{0, 0, 0, a}, t); }
    float luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

} // namespace artgen
