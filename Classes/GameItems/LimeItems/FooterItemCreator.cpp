/*
 * Loads the tab bar from its layout and stores the starting view, for which the tabs are painted
 * when the bar enters the stage.
 */
#include "GameItems/LimeItems/FooterItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/FooterItem.h"
#include "GameItems/LimeItems/FooterItemLoader.h"

namespace Lime {

FooterItem* FooterItemCreator::createItem(int view)
{
    FooterItem* bar =
        common::LayoutCreator::create<FooterItem, FooterItemLoader>("limeFooterNode", "ccbItems/LimeFooterItem.ccbi");
    if (bar)
        bar->setNowView(view);
    return bar;
}

} // namespace Lime
