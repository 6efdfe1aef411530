/*
 * Loads a friend row from its layout and gives it the character's data before it is returned, so
 * the data is there when onEnter fills the row.
 */
#include "GameItems/LimeItems/FriendItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/FriendItem.h"
#include "GameItems/LimeItems/FriendItemLoader.h"

namespace Lime {

FriendItem* FriendItemCreator::createItem(const engine::VariantMap& characterEntry)
{
    FriendItem* row =
        common::LayoutCreator::create<FriendItem, FriendItemLoader>("listItemNode", "ccbItems/LimeFriendItem.ccbi");
    if (!row)
        return nullptr;
    row->setItemData(characterEntry);
    return row;
}

} // namespace Lime
