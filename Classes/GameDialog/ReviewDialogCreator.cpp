/*
 * Creates the review dialog and fixes its starting view.
 */
#include "GameDialog/ReviewDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/ReviewDialog.h"

namespace Dialog {

ReviewDialog* ReviewDialogCreator::createDialog(int entryView)
{
    ReviewDialog* dialog = common::LayoutCreator::create<ReviewDialog>("dialog", "ccbItems/ReviewDialog.ccbi");
    if (!dialog)
        return nullptr;
    // Must precede attaching the dialog, since onEnter draws the view stored here.
    dialog->setEntryView(entryView);
    return dialog;
}

} // namespace Dialog
