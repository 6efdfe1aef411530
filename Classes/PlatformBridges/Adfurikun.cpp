/*
 * Forwards each ad request to a static activity method by name, with the signature "()V"
 * throughout, so no argument reaches Java and no result comes back. The two load functions at the
 * end have empty bodies.
 */
#include "PlatformBridges/Adfurikun.h"

#include "PlatformBridges/ActivityBridge.h"

namespace Ads {

void Adfurikun::showIntersAd()
{
    Ext::ActivityBridge::callStaticVoid("showAdfurikunIntersAd", "()V");
}

// The coordinates are unnamed because the Java method takes none; a caller's position has no
// effect here or in loadIcon.
void Adfurikun::loadBanner(float, float)
{
    Ext::ActivityBridge::callStaticVoid("adfurikunLoadBanner", "()V");
}

void Adfurikun::showBanner()
{
    Ext::ActivityBridge::callStaticVoid("showAdfurikunBanner", "()V");
}

void Adfurikun::hideBanner()
{
    Ext::ActivityBridge::callStaticVoid("hideAdfurikunBanner", "()V");
}

void Adfurikun::loadIcon(float, float)
{
    Ext::ActivityBridge::callStaticVoid("adfurikunLoadIcon", "()V");
}

void Adfurikun::showIcon()
{
    Ext::ActivityBridge::callStaticVoid("showAdfurikunIcon", "()V");
}

void Adfurikun::hideIcon()
{
    Ext::ActivityBridge::callStaticVoid("hideAdfurikunIcon", "()V");
}

void Adfurikun::getNativeAd()
{
    Ext::ActivityBridge::callStaticVoid("getNativeAd", "()V");
}

void Adfurikun::clickNativeAd()
{
    Ext::ActivityBridge::callStaticVoid("clickNativeAd", "()V");
}

// Callers may run this before showIntersAd, but the order makes no difference.
void Adfurikun::loadIntersAd() {}

void Adfurikun::loadNativeAd() {}

} // namespace Ads
