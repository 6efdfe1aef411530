#pragma once

namespace Lime {

class ChoiceAnswerItem;

// Builds the answer effect from "ccbItems/LimeTalkDetailChoiceAnswer.ccbi". Main thread.
class ChoiceAnswerItemCreator {
public:
    ChoiceAnswerItemCreator() = delete;

    // Autoreleased (the screen that adds it owns it); null, with the reader's log line, when
    // the layout cannot be read.
    static ChoiceAnswerItem* createItem();
};

} // namespace Lime
