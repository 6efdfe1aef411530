/*
 * Has the layout creator read the player's page and takes away its animation manager; a failed
 * read is passed on to the caller as null.
 */
#include "GameLayers/Lime/LimeMyPageLayerCreator.h"

#include "Common/LayoutCreator.h"
#include "GameLayers/Lime/LimeMyPageLayerCcb.h"
#include "GameLayers/Lime/LimeMyPageLayerLoader.h"

namespace Lime {

LimeMyPageLayerCcb* LimeMyPageLayerCreator::createItem()
{
    LimeMyPageLayerCcb* page =
        common::LayoutCreator::create<LimeMyPageLayerCcb, LimeMyPageLayerLoader>("LimeLayer", "ccbItems/LimeMyPage.ccbi");
    // The page plays no timeline.
    if (page)
        page->setAnimationManager(nullptr);
    return page;
}

} // namespace Lime
