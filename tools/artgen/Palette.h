#pragma once

#include "Color.h"

#include <string>

namespace artgen {

// The game's one palette (docs/art.md): soft pastels and a dark ink for lines and text.
class Palette {
public:
    static const Color pink, rose, cream, sky, blue, mint, green, lemon, gold, peach, lavender, grey, white, red,
        ink, shadow;

    // A palette name or "#rrggbb"; `fallback` when the text is neither.
    static Color parse(const std::string& text, const Color& fallback);
};

} // namespace artgen
