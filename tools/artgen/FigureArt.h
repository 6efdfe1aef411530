#pragma once

#include "Canvas.h"
#include "Cast.h"
#include "Manifest.h"
#include "Studio.h"

#include <string>

namespace artgen {

// Where a figure lands: design coordinates of a 480x920 bust, scaled by s, then moved.
struct Placement {
    float x = 0, y = 0, s = 1;
    Point operator()(float px, float py) const { return {x + px * s, y + py * s}; }
};

// Which face parts a drawn face uses (docs/art.md: eyes open/smile/wide, brows
// relaxed/worried, mouth closed/smile/open).
struct Expression {
    std::string eyes = "open", brows = "relaxed", mouth = "smile";
};

// Character pictures: busts on transparent ground, face parts, round avatars and portraits.
class FigureArt {
public:
    // False when the kind is not one of these or names an unknown character.
    static bool draw(const Picture& p, Studio& studio, Canvas& out);

    // The bust of a character at a placement; with a face when `face` is given.
    static void figure(Canvas& c, const Placement& at, const Look& look, bool school, const Expression* face);
    static void eyes(Canvas& c, const Placement& at, const Look& look, const std::string& kind);
    static void brows(Canvas& c, const Placement& at, const Look& look, const std::string& kind);
    static void mouth(Canvas& c, const Placement& at, const Look& look, const std::string& kind);
};

} // namespace artgen
