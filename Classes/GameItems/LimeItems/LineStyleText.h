#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

#include <string>

namespace LineStyle {

// A chat bubble: a stretched "talk_bg.png" (sheet "ccbResources/Menu/Lime/LimeTalk.plist")
// behind the text in "fonts/myFontCommon.fnt" at size 24 (scale 0.6), line height 48.
// The text wraps when it is wider than 384 points shown, at 384 label units. The bubble is
// (w + 63) x (h + 28) for the shown text size w x h, at least 63 x 56, and hangs below and to
// one side of the node's origin: to the right on the character's side, mirrored to the left
// on the player's side. The node's own content size stays zero; the bubble's size is the line
// content size. Autoreleased from create; the caller's tree owns it. Main thread.
class LineStyleText : public engine::Node {
public:
    // Character's side, black text on a white bubble.
    static LineStyleText* create(const std::string& text);
    // characterSide true: the character's side (grows right), false: the player's (grows left).
    static LineStyleText* create(const std::string& text, bool characterSide);
    static LineStyleText* create(const std::string& text, bool characterSide, const engine::Color3B& textColor);
    // Null when the node cannot be made.
    static LineStyleText* create(const std::string& text, bool characterSide, const engine::Color3B& textColor,
                                 const engine::Color3B& bubbleColor);

    ~LineStyleText() override;

    // Builds the picture and the text; false only when the node cannot initialise. A font
    // that cannot be read leaves the text out (a log line) and the bubble at its least size.
    bool initAsLineStyle(const std::string& text, bool characterSide, const engine::Color3B& textColor,
                         const engine::Color3B& bubbleColor);

    // The bubble's size in points.
    const engine::Size& getLineContentSize() const { return _lineContentSize; }
    float getLineContentSizeWidth() const { return _lineContentSize.width; }
    float getLineContentSizeHeight() const { return _lineContentSize.height; }

    // The sizes of the rules above, for a shown text size.
    static engine::Size bubbleSize(float shownWidth, float shownHeight);

protected:
    LineStyleText() = default;

private:
    engine::Size _lineContentSize;
};

} // namespace LineStyle
