#pragma once

namespace Dialog {

class DailyBonusDialog;

// Builds the daily scratch card from "ccbItems/ScratchDialog.ccbi". Main thread.
class DailyBonusDialogCreator {
public:
    DailyBonusDialogCreator() = delete;

    // Unattached and autoreleased; null when the layout cannot be read.
    static DailyBonusDialog* createLayer();
};

} // namespace Dialog
