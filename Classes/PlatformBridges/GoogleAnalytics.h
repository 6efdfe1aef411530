#pragma once

namespace Ext {

// Analytics through the activity's static methods "trackEvent" and "trackView".
// UTF-8 texts (null passes as ""); any thread; a missing method does nothing.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    // Sends category, action and label; the int is not passed on.
    static void trackEvent(const char* category, const char* action, const char* label, int value);
    static void trackView(const char* screen);
};

} // namespace Ext
