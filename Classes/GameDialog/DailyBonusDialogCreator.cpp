/*
 * Hands the shared layout creator the root node name and the path it needs to build the scratch
 * card.
 */
#include "GameDialog/DailyBonusDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/DailyBonusDialog.h"

namespace Dialog {

DailyBonusDialog* DailyBonusDialogCreator::createLayer()
{
    return common::LayoutCreator::create<DailyBonusDialog>("dialog", "ccbItems/ScratchDialog.ccbi");
}

} // namespace Dialog
