/*
 * Schedules and cancels notifications through the activity, with the id linking the two calls.
 */
#include "PlatformBridges/LocalNotification.h"

#include "PlatformBridges/ActivityBridge.h"

namespace Ext {

void LocalNotification::show(const char* text, int delaySeconds, int id)
{
    // Both ints share the type "I", so swapping delay and id would still match the signature.
    ActivityBridge::callStaticVoid("showLocalNotification", "(Ljava/lang/String;II)V",
                                   {ActivityBridge::text(text), delaySeconds, id});
}

void LocalNotification::cancel(int id)
{
    ActivityBridge::callStaticVoid("cancelLocalNotification", "(I)V", {id});
}

} // namespace Ext
