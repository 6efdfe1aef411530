/*
 * Calls a static method of the main activity only after checking that it exists, so a missing one
 * gives false.
 */
#include "PlatformBridges/ActivityBridge.h"

#include "Common/GameSettings.h"

namespace Ext {

bool ActivityBridge::callStaticVoid(const char* method, const char* signature,
                                    const engine::JavaBridge::Arguments& args)
{
    engine::JavaBridge& bridge = engine::JavaBridge::getInstance();
    if (!bridge.hasStaticMethod(GameSettings::kMainActivityClass, method, signature))
        return false;
    return bridge.callStaticVoidMethod(GameSettings::kMainActivityClass, method, signature, args);
}

std::string ActivityBridge::text(const char* s)
{
    // Building a std::string from a null pointer is undefined, hence the test.
    return s ? std::string(s) : std::string();
}

} // namespace Ext
