/*
 * Maps a share target number to a package text and passes it with the message to one of three
 * activity methods. Each share function first goes through checkedPackage, which asks packageText
 * and logs a miss; a null result ends the call before Java is reached. No state is kept between
 * calls.
 */
#include "PlatformBridges/AppShare.h"

#include "PlatformBridges/ActivityBridge.h"
#include "engine/base/Log.h"

namespace ext {

namespace {

// The count and order of the strings in each signature must match the argument list passed with
// it: message, package and, in the longer one, image path.
constexpr const char* kTextTargetSignature = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTextTargetImageSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

const char* checkedPackage(int target)
{
    const char* package = AppShare::packageText(target);
    if (!package)
        engine::log("AppShare: unknown share target %d", target);
    return package;
}

} // namespace

const char* AppShare::packageText(int target)
{
    // The target arrives as a plain int, so values outside the enum are possible: 3 falls to the
    // default and gives null.
    switch (target) {
    case Twitter:
        return "twitter.android";
    case Facebook:
        return "facebook.katana";
    case LINE:
        return "line.android";
    default:
        return nullptr;
    }
}

void AppShare::showShareDialog(const char* text, int target, bool)
{
    const char* package = checkedPackage(target);
    if (!package)
        return;
    // Building a std::string from a null pointer is undefined, so the package is wrapped only
    // after the check above.
    Ext::ActivityBridge::callStaticVoid("showShareDialogJava", kTextTargetSignature,
                                        {Ext::ActivityBridge::text(text), std::string(package)});
}

void AppShare::showShareCharaDialog(const char* text, int target, const char* imagePath)
{
    const char* package = checkedPackage(target);
    if (!package)
        return;
    Ext::ActivityBridge::callStaticVoid("showShareCharaDialogJava", kTextTargetImageSignature,
                                        {Ext::ActivityBridge::text(text), std::string(package),
                                         Ext::ActivityBridge::text(imagePath)});
}

void AppShare::showShareStillDialog(const char* text, int target, const char* imagePath)
{
    const char* package = checkedPackage(target);
    if (!package)
        return;
    Ext::ActivityBridge::callStaticVoid("showShareStillDialogJava", kTextTargetImageSignature,
                                        {Ext::ActivityBridge::text(text), std::string(package),
                                         Ext::ActivityBridge::text(imagePath)});
}

} // namespace ext
