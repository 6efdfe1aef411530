/*
 * Builds the item dialog and gives it its record before returning it, so that onEnter() has the
 * record once the dialog is shown.
 */
#include "GameDialog/ItemDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/ItemDialog.h"

namespace ItemShop {

ItemDialog* ItemDialogCreator::createLayer(const itemBuyAndUseKey& record)
{
    ItemDialog* dialog = common::LayoutCreator::create<ItemDialog, ItemDialogLoader>("dialog", "ccbItems/ItemDialog.ccbi");
    if (!dialog)
        return nullptr;
    dialog->setRecord(record);
    return dialog;
}

} // namespace ItemShop
