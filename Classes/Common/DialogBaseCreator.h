#pragma once

#include <string>

namespace common {

class DialogBase;

// Builds the standard dialog from "ccbItems/DefaultDialog.ccbi". Main thread.
class DialogBaseCreator {
public:
    DialogBaseCreator() = delete;

    // A message with one closing button ("CommentTimeline"). Autoreleased: the host that adds
    // it to a container owns it. Null (with the layout reader's log line) when the layout
    // cannot be read.
    static DialogBase* createCommentLayer(const std::string& title, const std::string& comment);
    // A question with a confirm and a cancel button ("SelectionTimeline"); the same rules.
    static DialogBase* createSelectionLayer(const std::string& title, const std::string& comment);

private:
    static DialogBase* create(const std::string& title, const std::string& comment, const char* timeline);
};

} // namespace common
