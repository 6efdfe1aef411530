#pragma once

#include <string>

namespace Dialog {

// The text a character's share buttons hand to the share sheet. Pure functions on strings;
// any thread.
class ShareText {
public:
    ShareText() = delete;

    // `pattern` is data, never used as a format itself: its first "%s" takes the footer and
    // "%%" is one '%'; anything else stays as written. The footer is the game's heading and
    // store link, followed by `tags` for target 1 (the one that takes hashtags); targets 2
    // and 3 get no tags. Any other target gives "".
    static std::string compose(const std::string& pattern, int target, const char* tags);
};

} // namespace Dialog
