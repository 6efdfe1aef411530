/*
 * Loads the stamina item dialog from its layout and passes the loader's result, null included,
 * straight on.
 */
#include "GameDialog/MainUseItemDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/MainUseItemDialog.h"

namespace Dialog {

MainUseItemDialog* MainUseItemDialogCreator::createLayer()
{
    return common::LayoutCreator::create<MainUseItemDialog>("dialog", "ccbItems/MainUseItemDialog.ccbi");
}

} // namespace Dialog
