#pragma once

namespace Ext {

// The native methods the activity calls, registered with engine::JavaBridge:
// "getNativeCallBack" (link address, image address, title, text: a native ad for the talk
// list) and "postShareNotification" (the player came back from the share sheet). Each runs on
// the activity's calling thread.
class JavaNativeMethods {
public:
    JavaNativeMethods() = delete;

    // The host calls it once at start, before the activity may call back. Registering again
    // replaces the earlier registration.
    static void registerAll();
};

} // namespace Ext
