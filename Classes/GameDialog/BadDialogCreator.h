#pragma once

namespace Dialog {

class BadDialog;

// Builds the end-of-route dialog from "ccbItems/BadDialog.ccbi". Main thread.
class BadDialogCreator {
public:
    BadDialogCreator() = delete;

    // The bad-end form for the character (relation id 1 to 8), unattached and autoreleased;
    // null when the layout cannot be read.
    static BadDialog* createBadDialog(int relation);
    // The happy-end form; the same otherwise.
    static BadDialog* createHappyDialog(int relation);
};

} // namespace Dialog
