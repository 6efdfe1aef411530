#pragma once

#include "Canvas.h"
#include "Manifest.h"
#include "Studio.h"

namespace artgen {

// The interface pictures: panels, dialogs, buttons, tabs, icons, badges, number and title
// pictures, meters, bubbles, app icons and small effects.
class WidgetArt {
public:
    // Null-sized (1x1 clear) canvas never: every widget kind draws something; false when the
    // kind is not one of these.
    static bool draw(const Picture& p, Studio& studio, Canvas& out);
    // The pressed look of a button line.
    static Canvas pressedButton(const Picture& p, Studio& studio);
};

} // namespace artgen
