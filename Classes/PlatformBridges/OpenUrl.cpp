/*
 * Asks the activity to open an address or a mail composer, passing only the texts that its Java
 * methods accept.
 */
#include "PlatformBridges/OpenUrl.h"

#include "PlatformBridges/ActivityBridge.h"

namespace Ext {

void OpenUrl::show(const char* url)
{
    ActivityBridge::callStaticVoid("showOpenUrl", "(Ljava/lang/String;)V", {ActivityBridge::text(url)});
}

void OpenUrl::showMail(const char* address, const char* subject, const char*, const char*)
{
    // Two String parameters, address then subject; swapping them would still match the signature.
    ActivityBridge::callStaticVoid("showOpenMail", "(Ljava/lang/String;Ljava/lang/String;)V",
                                   {ActivityBridge::text(address), ActivityBridge::text(subject)});
}

} // namespace Ext
