#pragma once

namespace Dialog {

class ReviewDialog;

// Builds the review dialog from "ccbItems/ReviewDialog.ccbi". Main thread.
class ReviewDialogCreator {
public:
    ReviewDialogCreator() = delete;

    // The dialog on its entry view (0 the enjoy question, 4 the settings entry), unattached
    // and autoreleased; null when the layout cannot be read.
    static ReviewDialog* createDialog(int entryView);
};

} // namespace Dialog
