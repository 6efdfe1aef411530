#pragma once

namespace Ext {

// Addresses and mail opened by the activity ("showOpenUrl", "showOpenMail").
// Any thread; a missing method does nothing.
class OpenUrl {
public:
    OpenUrl() = delete;

    // Opens the address in the device's browser or store app.
    static void show(const char* url);
    // Opens the mail composer with the address and subject; the last two texts are not passed on.
    static void showMail(const char* address, const char* subject, const char* unused1, const char* unused2);
};

} // namespace Ext
