#include "Common/DialogBaseCreator.h"

#include "Common/DialogBase.h"
#include "Common/DialogBaseLoader.h"
#include "Common/LayoutBinding.h"

#include "engine/layout/AnimationManager.h"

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
    auto* dialog = LayoutBinding::read<DialogBase, DialogBaseLoader>("dialog", "ccbItems/DefaultDialog.ccbi");
    if (!dialog)
        return nullptr;
    dialog->setAnimationManager(engine::AnimationManager::getFromNode(dialog));
    dialog->setTitle(title);
    dialog->setComment(comment);
    if (auto* manager = dialog->getAnimationManager())
        manager->runAnimationsForSequenceNamed(timeline);
    return dialog;
}

} // namespace common
