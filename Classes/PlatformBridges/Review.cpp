/*
 * Forwards the popup request to a static method with no arguments or result.
 */
#include "PlatformBridges/Review.h"

#include "PlatformBridges/ActivityBridge.h"

namespace Ext {

void Review::popupShow()
{
    ActivityBridge::callStaticVoid("ReviewGoogleReview", "()V");
}

} // namespace Ext
