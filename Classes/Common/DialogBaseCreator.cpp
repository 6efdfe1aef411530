/*
 * Reads one layout for both dialog forms; the timeline name passed to create is what separates
 * them.
 */
#include "Common/DialogBaseCreator.h"

#include "Common/DialogBase.h"
#include "Common/DialogBaseLoader.h"
#include "Common/LayoutCreator.h"

namespace common {

DialogBase* DialogBaseCreator::createCommentLayer(const std::string& title, const std::string& comment)
{
    return create(title, comment, "CommentTimeline");
}

DialogBase* DialogBaseCreator::createSelectionLayer(const std::string& title, const std::string& comment)
{
    return create(title, comment, "SelectionTimeline");
}

DialogBase* DialogBaseCreator::create(const std::string& title, const std::string& comment, const char* timeline)
{
    auto* dialog = LayoutCreator::create<DialogBase, DialogBaseLoader>("dialog", "ccbItems/DefaultDialog.ccbi", timeline);
    if (!dialog)
        return nullptr;
    // The texts are just stored here; DialogBase puts them on its labels in onEnter, so set them
    // before the dialog is hosted.
    dialog->setTitle(title);
    dialog->setComment(comment);
    return dialog;
}

} // namespace common
