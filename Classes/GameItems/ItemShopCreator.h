#pragma once

#include "GameItems/itemShopCharaItemKey.h"

namespace ItemShop {

class ItemShopCharaItem;
class ItemShopItems;

// Builds the point shop's rows. Main thread.
class ItemShopCreator {
public:
    ItemShopCreator() = delete;

    // The item row from "ccbItems/Items.ccbi", autoreleased; null (with a log line) when the
    // layout cannot be read.
    static ItemShopItems* createItems();
    // A character row from "ccbItems/ItemsCharaChoiceItem.ccbi" holding a copy of the record,
    // autoreleased; null when the layout cannot be read.
    static ItemShopCharaItem* createCharaItem(const itemShopCharaItemKey& record);
};

} // namespace ItemShop
