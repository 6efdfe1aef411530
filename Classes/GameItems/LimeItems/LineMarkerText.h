#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

#include <string>

namespace LineStyle {

// A notice line of the conversation (a character left the talk): white text in
// "fonts/myFontCommon.fnt" at size 20 (scale 0.5), line height 30, on a grey half-transparent
// "talk_bg2.png" box hanging below and to the right of the node's origin. A text wider than
// 400 points shown wraps at 400 label units and counts as 400 wide. The box is w + 40 wide
// (w + 20 at exactly 400), at least 40, and h + 20 high, at least 40; it is the node's
// content size. Autoreleased from create; the caller's tree owns it. Main thread.
class LineMarkerText : public engine::Node {
public:
    // Null when the node cannot be made.
    static LineMarkerText* create(const std::string& text);

    ~LineMarkerText() override;

    // False only when the node cannot initialise; a font that cannot be read leaves the text
    // out (a log line) and the box at its least size.
    bool initAsLineMarker(const std::string& text);

    // The box for a shown text size (the width already set to 400 for a wrapped text).
    static engine::Size boxSize(float shownWidth, float shownHeight);

protected:
    LineMarkerText() = default;
};

} // namespace LineStyle
