#pragma once

namespace Dialog {

class MainUseItemDialog;

// Builds the stamina item dialog from "ccbItems/MainUseItemDialog.ccbi"; the dialog is its
// layout's timeline delegate. Main thread.
class MainUseItemDialogCreator {
public:
    MainUseItemDialogCreator() = delete;

    // Unattached and autoreleased; null when the layout cannot be read.
    static MainUseItemDialog* createLayer();
};

} // namespace Dialog
