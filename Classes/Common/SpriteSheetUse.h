#pragma once

#include <string>

namespace common {

// Counted use of a sprite sheet that screens load for a while and unload when done (the
// character card's profile sheet, and whatever shows those pictures while a card is open).
// acquire loads the sheet into the sprite-frame cache and counts one use; release counts it
// off, and the last release unloads the sheet's frames, unless the sheet was already loaded by
// someone else before its first acquire (then it stays). So no user unloads frames another
// one still shows. Main thread.
class SpriteSheetUse {
public:
    SpriteSheetUse() = delete;

    // False (and one log line) for an empty name or a sheet that cannot be read; nothing is
    // counted then.
    static bool acquire(const std::string& plist);
    // A release without an acquire does nothing (one log line).
    static void release(const std::string& plist);
    // The uses counted now.
    static int count(const std::string& plist);
};

} // namespace common
