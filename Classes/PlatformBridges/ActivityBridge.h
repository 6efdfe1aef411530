#pragma once

#include "engine/platform/JavaBridge.h"

#include <string>

namespace Ext {

// The one calling pattern of the wrappers: a static void method of the app's main activity,
// looked up by name and JNI signature through engine::JavaBridge. A method that cannot be
// found is not called and nothing else happens. Runs on the caller's thread.
class ActivityBridge {
public:
    ActivityBridge() = delete;

    // False when the method was not found.
    static bool callStaticVoid(const char* method, const char* signature,
                               const engine::JavaBridge::Arguments& args = {});
    // A C string as the text argument ("" for null).
    static std::string text(const char* s);
};

} // namespace Ext
