#pragma once

#include "Color.h"

#include <vector>

namespace artgen {

// What a shape is filled with: one colour, or a linear or radial gradient through colour stops.
// Coordinates are canvas pixels.
class Paint {
public:
    Paint(const Color& c = Color{}) : _stops{{0.f, c}} {}

    // From (x0, y0) in c0 to (x1, y1) in c1.
    static Paint linear(float x0, float y0, const Color& c0, float x1, float y1, const Color& c1);
    // From the centre in c0 to radius r in c1.
    static Paint radial(float cx, float cy, float r, const Color& c0, const Color& c1);
    // Adds a stop at t (0 to 1) between the two ends; stops are kept in order.
    Paint& stop(float t, const Color& c);

    Color at(float x, float y) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Kind _kind = Kind::Solid;
    float _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0, _r = 1;
    std::vector<std::pair<float, Color>> _stops;
};

} // namespace artgen
