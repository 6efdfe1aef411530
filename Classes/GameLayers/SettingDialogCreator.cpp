/*
 * Asks LayoutCreator for the dialog, naming the node "dialog" and the layout file.
 */
#include "GameLayers/SettingDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameLayers/SettingDialog.h"

namespace Setting {

SettingDialog* SettingDialogCreator::createDialog()
{
    return common::LayoutCreator::create<SettingDialog>("dialog", "ccbItems/SettingDialog.ccbi");
}

} // namespace Setting
