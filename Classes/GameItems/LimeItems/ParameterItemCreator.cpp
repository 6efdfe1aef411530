/*
 * Loads the meter through the shared layout creator; the second overload adds a relation id to
 * what the first one made.
 */
#include "GameItems/LimeItems/ParameterItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/ParameterItem.h"
#include "GameItems/LimeItems/ParameterItemLoader.h"

namespace Lime {

ParameterItem* ParameterItemCreator::createItem()
{
    return common::LayoutCreator::create<ParameterItem, ParameterItemLoader>("paramNode",
                                                                             "ccbItems/LimeTalkDetailParameter.ccbi");
}

ParameterItem* ParameterItemCreator::createItem(int relationId)
{
    ParameterItem* item = createItem();
    // A layout that failed to load passes through as null.
    if (item)
        item->setRelationId(relationId);
    return item;
}

} // namespace Lime
