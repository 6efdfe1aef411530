/*
 * Builds the sub header through the shared layout creator, then gives it its view number and title
 * picture; the one-argument form forwards to the other, so both take the same path.
 */
#include "GameItems/SubMenuHeaderItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/SubMenuHeaderItem.h"
#include "GameItems/SubMenuHeaderItemLoader.h"

namespace SubMenu {

SubMenuHeaderItem* SubMenuHeaderItemCreator::createUi(int nowView)
{
    return createUi(nowView, "");
}

SubMenuHeaderItem* SubMenuHeaderItemCreator::createUi(int nowView, const std::string& title)
{
    auto* header = common::LayoutCreator::create<SubMenuHeaderItem, SubMenuHeaderItemLoader>(
        "subHeaderNode", "ccbItems/MenuHeaderItem.ccbi");
    // The setters below need a header to act on.
    if (!header)
        return nullptr;
    header->setView(nowView);
    header->setTitleImageName(title);
    return header;
}

} // namespace SubMenu
