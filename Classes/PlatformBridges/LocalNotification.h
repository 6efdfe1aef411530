#pragma once

namespace Ext {

// Local notifications scheduled by the activity ("showLocalNotification",
// "cancelLocalNotification"). Ids: 100 the daily reminder, 1 to 8 a character's message.
// Any thread; a missing method does nothing.
class LocalNotification {
public:
    LocalNotification() = delete;

    // The text, due delaySeconds from now, under the id.
    static void show(const char* text, int delaySeconds, int id);
    static void cancel(int id);
};

} // namespace Ext
