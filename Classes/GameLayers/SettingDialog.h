#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

namespace Setting {

// The information popup of the settings screen; its one button "onClose" closes it. Layout
// "ccbItems/SettingDialog.ccbi", node name "dialog". Main thread.
class SettingDialog : public common::PopupBase, public common::LayoutBacked<SettingDialog> {
public:
    // Autoreleased, over the whole window; null on failure.
    static SettingDialog* create();

    bool init() override;
    static const Table& layoutTable();

    // The cancel sound, then hide().
    void __onClose(engine::Ref* sender, unsigned controlEvent);

private:
    SettingDialog() = default;
};

using SettingDialogLoader = common::LayoutLoader<SettingDialog>;

} // namespace Setting
