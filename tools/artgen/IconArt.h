#pragma once

#include "Canvas.h"

#include <string>

namespace artgen {

// Flat symbols (star, heart, gear, arrows...) drawn in one colour, centred on a point and
// fitting a square of `size` pixels.
class IconArt {
public:
    // False when the name is no known icon (nothing is drawn).
    static bool draw(Canvas& canvas, const std::string& name, float cx, float cy, float size, const Color& color);
    static bool isKnown(const std::string& name);
};

} // namespace artgen
