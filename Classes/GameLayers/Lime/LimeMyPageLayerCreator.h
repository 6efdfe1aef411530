#pragma once

namespace Lime {

class LimeMyPageLayerCcb;

// Builds the player's page from "ccbItems/LimeMyPage.ccbi". Main thread.
class LimeMyPageLayerCreator {
public:
    LimeMyPageLayerCreator() = delete;

    // The page, unattached and autoreleased; null when the layout cannot be read.
    static LimeMyPageLayerCcb* createItem();
};

} // namespace Lime
