#pragma once

#include "Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace artgen {

// Packs named pictures into one texture and writes it with its property list:
// {"texture": "<stem>.png", "frames": {name: {"x", "y", "w", "h"}}} with x and y from the
// texture's top-left. Frames are packed in rows, tallest first, 2 pixels apart.
class SheetWriter {
public:
    void add(const std::string& frameName, Canvas picture);
    // plistPath ends in ".plist"; the texture is written beside it. False on a write failure
    // or when the frames do not fit a 4096-pixel-wide texture.
    bool write(const std::string& plistPath) const;

private:
    std::vector<std::pair<std::string, Canvas>> _frames;
};

} // namespace artgen
