/*
 * Reads the row layout and then stores kind, record and relation id on the new row, which draws
 * nothing until it comes on stage.
 */
#include "GameItems/LimeItems/ListItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/ListItem.h"
#include "GameItems/LimeItems/ListItemLoader.h"

namespace Lime {

namespace {

ListItem* read(int itemType, const engine::VariantMap& data, int relationTag)
{
    ListItem* item = common::LayoutCreator::create<ListItem, ListItemLoader>("listItemNode", "ccbItems/LimeTalkItem.ccbi");
    // A layout that could not be read gives null, which is passed on to the caller.
    if (item)
        item->setItem(itemType, data, relationTag);
    return item;
}

} // namespace

ListItem* ListItemCreator::createCharaItem(const engine::VariantMap& character, int relationTag)
{
    return read(ListItem::kCharaItem, character, relationTag);
}

ListItem* ListItemCreator::createZedeVuvItem(const engine::VariantMap& entry)
{
    // Advertising rows belong to no character, so their relation id is 0.
    return read(ListItem::kZedeVuvItem, entry, 0);
}

ListItem* ListItemCreator::createAdsItem(const engine::VariantMap& record)
{
    return read(ListItem::kAdsItem, record, 0);
}

} // namespace Lime
