/*
 * Creates the video offer and ties it to one question.
 */
#include "GameDialog/VideoDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/VideoDialog.h"

namespace Dialog {

VideoDialog* VideoDialogCreator::createDialog(int questionNo)
{
    VideoDialog* dialog = common::LayoutCreator::create<VideoDialog>("dialog", "ccbItems/VideoDialog.ccbi");
    if (!dialog)
        return nullptr;
    // __onShowVideo later compares this number with the character's current question.
    dialog->setQuestionNo(questionNo);
    return dialog;
}

} // namespace Dialog
