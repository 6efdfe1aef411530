#pragma once

#include "GameDialog/itemBuyAndUseKey.h"

namespace ItemShop {

class ItemDialog;

// Builds the item dialog. Main thread.
class ItemDialogCreator {
public:
    ItemDialogCreator() = delete;

    // The dialog from "ccbItems/ItemDialog.ccbi" with a copy of the record, autoreleased and
    // not yet on screen; null (with a log line) when the layout cannot be read.
    static ItemDialog* createLayer(const itemBuyAndUseKey& record);
};

} // namespace ItemShop
