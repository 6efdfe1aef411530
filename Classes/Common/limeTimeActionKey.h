#pragma once

namespace common {

// One entry of the message schedule's read-time or push-time list.
struct limeTimeActionKey {
    bool isSet = false;  // true for every queued entry
    int relationTag = 0; // character, 1 to 8
    int questionNo = 0;
    int time = 0;        // due time, Unix seconds
};

// Which list: the read-time list (the character reads the player's answer) or the push-time
// list (the character's next message arrives).
enum limeTime { READ_TIME = 0, PUSH_TIME = 1 };

// What a due entry means.
enum dataStatus { STATUS_READ = 0, STATUS_PUSH = 1 };

} // namespace common
