#pragma once

namespace MainMenu {

class MenuHeaderItem;

// Builds the home header from "ccbItems/MainHeaderItem.ccbi". Main thread.
class MenuHeaderItemCreator {
public:
    MenuHeaderItemCreator() = delete;

    // Autoreleased (the screen that adds it owns it); null, with the reader's log line, when
    // the layout cannot be read.
    static MenuHeaderItem* createUi();
};

} // namespace MainMenu
