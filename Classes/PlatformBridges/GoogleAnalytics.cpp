/*
 * Passes analytics events and screen views on as static activity calls, turning each C string into
 * an argument with ActivityBridge::text.
 */
#include "PlatformBridges/GoogleAnalytics.h"

#include "PlatformBridges/ActivityBridge.h"

namespace Ext {

void GoogleAnalytics::trackEvent(const char* category, const char* action, const char* label, int)
{
    // Three String parameters match the three texts; sending the int would need an "I" here and in
    // the Java method.
    ActivityBridge::callStaticVoid("trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                   {ActivityBridge::text(category), ActivityBridge::text(action),
                                    ActivityBridge::text(label)});
}

void GoogleAnalytics::trackView(const char* screen)
{
    ActivityBridge::callStaticVoid("trackView", "(Ljava/lang/String;)V", {ActivityBridge::text(screen)});
}

} // namespace Ext
