#pragma once

#include "Common/CallBackHandler.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

#include <string>

namespace Typewriter {

// The typed text of the scenario player: holds the script's lines ("1" to "n") and types the
// next one glyph by glyph into a black bitmap-font label (size 26, line height 54) in its
// child tagged 200. Typing shows the label 0.1 s after it starts and each glyph i at
// 0.1 + i x 0.15 s; the line ends at the time of its last character (at 0.1 s when it has
// none), whether or not that character has a glyph. "●●●" is the player's name.
// The handlers' target is the owner (not retained: the owner is the node's ancestor).
// Main thread.
class TypewriterNode : public engine::Node {
public:
    static constexpr int kHolderTag = 200;

    // lines: the script's "serifDic" (copied); the count is its number of entries.
    // Autoreleased; null when the node cannot be made.
    static TypewriterNode* create(engine::Ref* owner, const engine::VariantMap& lines);
    using engine::Node::init;
    bool init(engine::Ref* owner, const engine::VariantMap& lines);

    // Types the next line; past the last one it only marks everything typed.
    void loadText();
    // Shows the line being typed whole at once and ends it; nothing when no line is left.
    void textSkip();

    template <typename T>
    void setTextLoadStartHandler(void (T::*handler)(engine::Ref*)) { _startHandler = CallBackHandler(static_cast<T*>(_owner), handler); }
    template <typename T>
    void setTextLoadEndHandler(void (T::*handler)(engine::Ref*)) { _endHandler = CallBackHandler(static_cast<T*>(_owner), handler); }

    // Whether the current line is shown whole.
    bool getLoadTextLineEndFlag() const { return _lineTyped; }
    // Both set and return whether the next line number is past the last line.
    bool getloadTextEndFlag();
    bool __getTextFlag();

    // The number of the next line to type (from 1), and the number of lines.
    int getNextLine() const { return _next; }
    // The player moves the node to the line it applies next (a timeline that skips a line).
    void setNextLine(int line) { _next = line; }
    int getLineCount() const { return _count; }
    // Whether a line is being typed (started and not ended).
    bool isTyping() const { return _typing; }
    // The label of the current line; null before the first.
    engine::Label* getLabel() const { return _label.get(); }

    // The text of a line with "●●●" replaced by the player's name; "" for a missing line or text.
    std::string lineText(int line) const;

protected:
    TypewriterNode() = default;

private:
    engine::Label* __makeLabel(const std::string& text);
    void __revealStart();
    void __endLine();

    engine::Ref* _owner = nullptr;
    engine::VariantMap _lines;
    int _next = 1;
    int _count = 0;
    bool _lineTyped = false;
    bool _allTyped = false;
    bool _typing = false;
    engine::Node* _holder = nullptr;
    engine::RefPtr<engine::Label> _label;
    CallBackHandler _startHandler;
    CallBackHandler _endHandler;
};

} // namespace Typewriter
