/*
 * Passes the header's node name, layout file and loader type to the shared layout creator and
 * returns its result, null included, unchanged.
 */
#include "GameItems/MenuHeaderItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/MenuHeaderItem.h"
#include "GameItems/MenuHeaderItemLoader.h"

namespace MainMenu {

MenuHeaderItem* MenuHeaderItemCreator::createUi()
{
    return common::LayoutCreator::create<MenuHeaderItem, MenuHeaderItemLoader>("MenuHeaderItem",
                                                                               "ccbItems/MainHeaderItem.ccbi");
}

} // namespace MainMenu
