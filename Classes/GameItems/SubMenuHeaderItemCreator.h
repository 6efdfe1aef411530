#pragma once

#include <string>

namespace SubMenu {

class SubMenuHeaderItem;

// Builds the sub header from "ccbItems/MenuHeaderItem.ccbi". Main thread.
class SubMenuHeaderItemCreator {
public:
    SubMenuHeaderItemCreator() = delete;

    // The header for the view, keeping the title picture of the layout. Autoreleased (the
    // screen that adds it owns it); null, with the reader's log line, when the layout cannot
    // be read.
    static SubMenuHeaderItem* createUi(int nowView);
    // The same with a title picture (a sprite-frame name such as "title_setting.png").
    static SubMenuHeaderItem* createUi(int nowView, const std::string& title);
};

} // namespace SubMenu
