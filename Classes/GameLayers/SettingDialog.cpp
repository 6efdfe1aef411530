/*
 * Sets up a window-sized popup and ties the layout's "onClose" control to a handler that leaves
 * the closing to DialogFrame::plainClose.
 */
#include "GameLayers/SettingDialog.h"

#include "GameDialog/DialogFrame.h"

#include "engine/director/Director.h"

namespace Setting {

namespace {
constexpr int kPriority = -162;
} // namespace

SettingDialog* SettingDialog::create()
{
    auto* dialog = new SettingDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SettingDialog::init()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return PopupBase::init(kPriority, win.width, win.height, false);
}

const SettingDialog::Table& SettingDialog::layoutTable()
{
    // Built on the first call and shared by later ones; the string must match the control's name
    // in the layout.
    static const Table table = Table().control("onClose", &SettingDialog::__onClose);
    return table;
}

void SettingDialog::__onClose(engine::Ref*, unsigned)
{
    Dialog::DialogFrame::plainClose(this);
}

} // namespace Setting
