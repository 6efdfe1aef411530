#pragma once

#include <string>

namespace common {

// A character's talk-list preview of one question.
struct limeDateKey {
    std::string text;
    int time = 0; // Unix seconds shown as the row's time of day
    int num = 0;  // messages the row counts as unread
    int relationTag = 0;
    int questionNo = 0;
};

} // namespace common
