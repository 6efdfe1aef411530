#pragma once

#include "GameDialog/MyProfileDialog.h"

namespace Dialog {

// Builds the name dialog from "ccbItems/MyProfileDialog.ccbi". Main thread.
class MyProfileDialogCreator {
public:
    MyProfileDialogCreator() = delete;

    // The dialog in the given mode (1 first entry, 2 change), unattached and autoreleased;
    // null when the layout cannot be read.
    static MyProfileDialog* createLayer(MyProfileTimeline mode);
};

} // namespace Dialog
