#pragma once

namespace ext {

// The share sheet of the activity ("showShareDialogJava", "showShareCharaDialogJava",
// "showShareStillDialogJava"). The target travels as its app's package text. A target other
// than the three below is not shared (one log line). Any thread; a missing method does nothing.
class AppShare {
public:
    enum ShareTarget { Twitter = 0, Facebook = 1, LINE = 2 };

    AppShare() = delete;

    // The flag is not used.
    static void showShareDialog(const char* text, int target, bool unused);
    static void showShareCharaDialog(const char* text, int target, const char* imagePath);
    static void showShareStillDialog(const char* text, int target, const char* imagePath);
    // "twitter.android", "facebook.katana", "line.android"; null for any other target.
    static const char* packageText(int target);
};

} // namespace ext
