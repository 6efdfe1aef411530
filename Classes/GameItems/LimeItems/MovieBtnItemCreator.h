#pragma once

namespace Lime {

class MovieBtnItem;

// Builds the conversation's video offer button from "ccbItems/LimeTalkDetailMovieBtn.ccbi".
// Main thread.
class MovieBtnItemCreator {
public:
    MovieBtnItemCreator() = delete;

    // Out of sight, autoreleased (the screen that adds it owns it); null, with the reader's
    // log line, when the layout cannot be read.
    static MovieBtnItem* createItem();
};

} // namespace Lime
