#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace artgen {

// One picture of a manifest line: "<name> <width>x<height> [<colour>] <caption>".
// A name "sheet.plist:frame.png" is a frame of that sprite sheet; any other name is a picture
// file. The colour is "#rrggbb" or "transparent" (an outline only); without one the colour
// comes from the name and an empty caption shows the file name. Lines starting with "#" and
// empty lines are skipped.
struct Picture {
    std::string name;
    std::string sheet; // empty for a picture file
    std::string frame;
    int width = 0;
    int height = 0;
    bool hasColor = false;
    bool transparent = false;
    Rgba color;
    std::string caption;
};

// Appends the pictures of a manifest file; false (with the file and line on stderr) on a
// malformed line or an unreadable file.
bool readManifest(const std::string& path, std::vector<Picture>& out);

} // namespace artgen
