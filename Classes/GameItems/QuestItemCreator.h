#pragma once

#include "GameItems/questItemKey.h"

namespace Quest {

class QuestItem;

// Builds quest rows. Main thread.
class QuestItemCreator {
public:
    QuestItemCreator() = delete;

    // A row from "ccbItems/QuestItem.ccbi" holding a copy of the record, autoreleased; null
    // (with a log line) when the layout cannot be read.
    static QuestItem* createItem(const questItemKey& key);
};

} // namespace Quest
