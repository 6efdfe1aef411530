#pragma once

#include "engine/base/VariantValue.h"

namespace Lime {

class TalkDetailFooter;

// Builds the answer bar from "ccbItems/LimeTalkDetailFooter.ccbi". Main thread.
class TalkDetailFooterCreator {
public:
    TalkDetailFooterCreator() = delete;

    // Closed, autoreleased (the screen that adds it owns it); null, with the reader's log
    // line, when the layout cannot be read.
    static TalkDetailFooter* createItem();
    // The same, keeping the character's scenario and relation id (no reveal step).
    static TalkDetailFooter* createItem(const engine::VariantMap& record, int relationId);
};

} // namespace Lime
