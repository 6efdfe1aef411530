#pragma once

namespace Dialog {

class VideoDialog;

// Builds the rewarded-video offer from "ccbItems/VideoDialog.ccbi". Main thread.
class VideoDialogCreator {
public:
    VideoDialogCreator() = delete;

    // The offer for a question of the open conversation (0 from the home screen), unattached
    // and autoreleased; null when the layout cannot be read.
    static VideoDialog* createDialog(int questionNo);
};

} // namespace Dialog
