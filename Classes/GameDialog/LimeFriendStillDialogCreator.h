#pragma once

namespace Dialog {

class LimeFriendStillDialog;

// Builds the still viewer from "ccbItems/LimeFriendStillItem.ccbi". Main thread.
class LimeFriendStillDialogCreator {
public:
    LimeFriendStillDialogCreator() = delete;

    // The viewer of the character's stills (relation id 1 to 8), unattached and autoreleased;
    // null when the layout cannot be read.
    static LimeFriendStillDialog* createLayer(int relation);
};

} // namespace Dialog
