#pragma once

namespace MainMenu {

class MainMovieBtnItem;

// Builds the home video button from "ccbItems/MainMovieBtn.ccbi". Main thread.
class MainMovieBtnItemCreator {
public:
    MainMovieBtnItemCreator() = delete;

    // Out of sight, autoreleased (the screen that adds it owns it); null, with the reader's
    // log line, when the layout cannot be read.
    static MainMovieBtnItem* createItem();
};

} // namespace MainMenu
