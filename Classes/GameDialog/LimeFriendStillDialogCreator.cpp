/*
 * Loads the viewer's layout and hands the relation id over before the caller can attach the
 * dialog, since the viewer reads that id when its entry transition ends.
 */
#include "GameDialog/LimeFriendStillDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/LimeFriendStillDialog.h"

namespace Dialog {

LimeFriendStillDialog* LimeFriendStillDialogCreator::createLayer(int relation)
{
    LimeFriendStillDialog* dialog =
        common::LayoutCreator::create<LimeFriendStillDialog>("itemNode", "ccbItems/LimeFriendStillItem.ccbi");
    if (!dialog)
        return nullptr;
    // The viewer keeps no animation manager.
    dialog->setAnimationManager(nullptr);
    dialog->setRelationId(relation);
    return dialog;
}

} // namespace Dialog
