#pragma once

namespace Lime {

class ParameterItem;

// Builds the affection meter from "ccbItems/LimeTalkDetailParameter.ccbi". Main thread.
class ParameterItemCreator {
public:
    ParameterItemCreator() = delete;

    // Autoreleased (the header that adds it owns it); null, with the reader's log line, when
    // the layout cannot be read.
    static ParameterItem* createItem();
    // The same, keeping the character without drawing.
    static ParameterItem* createItem(int relationId);
};

} // namespace Lime
