/*
 * Builds both forms through one helper that differs only in the bad-end flag, and sets it before
 * the caller can attach the dialog, which picks its timeline on entering the stage.
 */
#include "GameDialog/BadDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/BadDialog.h"

namespace Dialog {

namespace {

BadDialog* make(int relation, bool badEnd)
{
    BadDialog* dialog = common::LayoutCreator::create<BadDialog>("dialog", "ccbItems/BadDialog.ccbi");
    if (!dialog)
        return nullptr;
    dialog->setRelationId(relation);
    dialog->setBadEnd(badEnd);
    return dialog;
}

} // namespace

BadDialog* BadDialogCreator::createBadDialog(int relation)
{
    return make(relation, true);
}

BadDialog* BadDialogCreator::createHappyDialog(int relation)
{
    return make(relation, false);
}

} // namespace Dialog
