/*
 * Loads the name dialog and sets its mode before it is attached, because entering the stage picks
 * the first timeline from it.
 */
#include "GameDialog/MyProfileDialogCreator.h"

#include "Common/LayoutCreator.h"
namespace Dialog {

MyProfileDialog* MyProfileDialogCreator::createLayer(MyProfileTimeline mode)
{
    MyProfileDialog* dialog = common::LayoutCreator::create<MyProfileDialog>("dialog", "ccbItems/MyProfileDialog.ccbi");
    if (!dialog)
        return nullptr;
    dialog->setEntryMode(mode);
    return dialog;
}

} // namespace Dialog
