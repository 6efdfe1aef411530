/*
 * Builds both variants of the card through one helper, which copies the record and the mode flags
 * into it before returning. They are therefore in place when the card enters the stage, and the
 * caller's map need not outlive the call.
 */
#include "GameDialog/CharaDetailDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/CharaDetailDialog.h"

namespace Dialog {

namespace {

CharaDetailDialog* make(const engine::VariantMap& character, bool listMode, bool groupMode)
{
    CharaDetailDialog* card =
        common::LayoutCreator::create<CharaDetailDialog, CharaDetailDialogLoader>("dialog", "ccbItems/CharaDetailDialog.ccbi");
    if (!card)
        return nullptr;
    card->setCharaData(character);
    card->setListMode(listMode);
    card->setGroupMode(groupMode);
    return card;
}

} // namespace

common::PopupBase* CharaDetailDialogCreator::createLayer(const engine::VariantMap& character, bool listMode)
{
    return make(character, listMode, false);
}

common::PopupBase* CharaDetailDialogCreator::createLayerGroupChara(const engine::VariantMap& character)
{
    return make(character, false, true);
}

} // namespace Dialog
