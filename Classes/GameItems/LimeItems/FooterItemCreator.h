#pragma once

namespace Lime {

class FooterItem;

// Builds the messenger's tab bar from "ccbItems/LimeFooterItem.ccbi". Main thread.
class FooterItemCreator {
public:
    FooterItemCreator() = delete;

    // The bar with its current view; autoreleased (whoever adds it owns it), or null with
    // the reader's log line when the layout cannot be read.
    static FooterItem* createItem(int view);
};

} // namespace Lime
