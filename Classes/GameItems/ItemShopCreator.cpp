/*
 * Builds the shop's rows through LayoutCreator, pairing each row class with its loader, node name
 * and layout file.
 */
#include "GameItems/ItemShopCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/ItemShopCharaItem.h"
#include "GameItems/ItemShopCharaItemLoader.h"
#include "GameItems/ItemShopItems.h"
#include "GameItems/ItemShopItemsLoader.h"

namespace ItemShop {

ItemShopItems* ItemShopCreator::createItems()
{
    return common::LayoutCreator::create<ItemShopItems, ItemShopItemsLoader>("items", "ccbItems/Items.ccbi");
}

ItemShopCharaItem* ItemShopCreator::createCharaItem(const itemShopCharaItemKey& record)
{
    ItemShopCharaItem* row = common::LayoutCreator::create<ItemShopCharaItem, ItemShopCharaItemLoader>(
        "ChoiceItem", "ccbItems/ItemsCharaChoiceItem.ccbi");
    if (!row)
        return nullptr;
    // Given before the row is returned, so it is in place when the row first draws after its enter
    // transition.
    row->addRecord(record);
    return row;
}

} // namespace ItemShop
