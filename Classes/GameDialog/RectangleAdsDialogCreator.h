#pragma once

namespace Dialog {

class RectangleAdsDialog;

// Builds the rectangle-ad frame from "ccbItems/AdsRectangle.ccbi". Main thread.
class RectangleAdsDialogCreator {
public:
    RectangleAdsDialogCreator() = delete;

    // The frame, unattached and autoreleased; null (with the reader's log line) when the
    // layout cannot be read.
    static RectangleAdsDialog* createLayer();
};

} // namespace Dialog
