#pragma once

namespace Setting {

class SettingDialog;

// Builds the information popup from "ccbItems/SettingDialog.ccbi". Main thread.
class SettingDialogCreator {
public:
    SettingDialogCreator() = delete;

    // Unattached and autoreleased; null when the layout cannot be read.
    static SettingDialog* createDialog();
};

} // namespace Setting
