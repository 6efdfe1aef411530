/*
 * Hands the shared layout creator the node name, file and loader type from which it builds the
 * home menu, and returns the result unchanged.
 */
#include "GameItems/MenuButtonItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/MenuButtonItem.h"
#include "GameItems/MenuButtonItemLoader.h"

namespace MainMenu {

MenuButtonItem* MenuButtonItemCreator::createUi()
{
    return common::LayoutCreator::create<MenuButtonItem, MenuButtonItemLoader>("MenuLayer",
                                                                               "ccbItems/MainMenuLayer.ccbi");
}

} // namespace MainMenu
