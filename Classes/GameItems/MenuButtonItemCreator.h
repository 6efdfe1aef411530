#pragma once

namespace MainMenu {

class MenuButtonItem;

// Builds the home menu from "ccbItems/MainMenuLayer.ccbi". Main thread.
class MenuButtonItemCreator {
public:
    MenuButtonItemCreator() = delete;

    // Autoreleased (the screen that adds it owns it); null, with the reader's log line, when
    // the layout cannot be read.
    static MenuButtonItem* createUi();
};

} // namespace MainMenu
