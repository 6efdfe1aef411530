#pragma once

#include "Canvas.h"
#include "Manifest.h"
#include "Studio.h"

#include <string>

namespace artgen {

// Scenes: backgrounds by time of day with simple scenery, story stills with the character in
// them, chat photos, conversation wallpapers and tint overlays.
class SceneArt {
public:
    // False when the kind is not one of these, or names an unknown scene or character.
    static bool draw(const Picture& p, Studio& studio, Canvas& out);
    // Paints a scene over the whole canvas; false for an unknown scene name.
    static bool scene(Canvas& c, const std::string& name, const std::string& time, unsigned seed);
};

} // namespace artgen
