/*
 * Registers desktop handlers for the Java static methods that native code calls by class, name and
 * signature. A table drives the void methods, which share one logging handler; the two string
 * methods return fixed texts, and the remaining registrations are left to Ext::JavaNativeMethods.
 */
#include "DesktopActivity.h"

#include "Common/GameSettings.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/JavaNativeMethods.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

#include <string>
#include <variant>

namespace {

// Joins the arguments for the log, quoting strings and leaving numbers bare: the text hi with 60
// and 3 becomes "hi", 60, 3.
std::string describe(const engine::JavaBridge::Arguments& args)
{
    std::string out;
    for (const auto& a : args) {
        // Even an empty first string adds its two quotes, so this test is false only before the
        // first argument.
        if (!out.empty())
            out += ", ";
        // Anything that isn't a string is read as an int, and std::get throws on another
        // alternative, so a new argument type needs its own branch here.
        if (const auto* s = std::get_if<std::string>(&a))
            out += "\"" + *s + "\"";
        else
            out += std::to_string(std::get<int>(a));
    }
    return out;
}

// One row per void method, and install registers whatever rows exist. The signature is in JNI
// form: (Ljava/lang/String;II)V takes a string and two ints and returns nothing. The meaning is
// used only in the log line.
struct Method {
    const char* name;
    const char* signature;
    const char* meaning;
};

// The activity's static void methods and what the phone does for each.
const Method kMethods[] = {
    {"trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "analytics event"},
    {"trackView", "(Ljava/lang/String;)V", "analytics screen"},
    {"showLocalNotification", "(Ljava/lang/String;II)V", "schedule local notification (text, seconds, id)"},
    {"cancelLocalNotification", "(I)V", "cancel local notification"},
    {"showOpenUrl", "(Ljava/lang/String;)V", "open address (not opened on the desktop)"},
    {"showOpenMail", "(Ljava/lang/String;Ljava/lang/String;)V", "write mail (not opened on the desktop)"},
    {"ReviewGoogleReview", "()V", "store review"},
    {"showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V", "share sheet"},
    {"showShareCharaDialogJava", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "share sheet with picture"},
    {"showShareStillDialogJava", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "share sheet with picture"},
    {"showAdfurikunIntersAd", "()V", "second network: interstitial"},
    {"adfurikunLoadBanner", "()V", "second network: load banner"},
    {"showAdfurikunBanner", "()V", "second network: show banner"},
    {"hideAdfurikunBanner", "()V", "second network: hide banner"},
    {"adfurikunLoadIcon", "()V", "second network: load icon"},
    {"showAdfurikunIcon", "()V", "second network: show icon"},
    {"hideAdfurikunIcon", "()V", "second network: hide icon"},
    {"getNativeAd", "()V", "second network: native ad"},
    {"clickNativeAd", "()V", "second network: native ad tapped"},
};

} // namespace

void DesktopActivity::install()
{
    auto& bridge = engine::JavaBridge::getInstance();
    for (const Method& m : kMethods) {
        // The handler captures these strings by value, so it has its own copies when it is called
        // after install has returned.
        const std::string name = m.name;
        const std::string meaning = m.meaning;
        bridge.registerStaticMethod(GameSettings::kMainActivityClass, m.name, m.signature,
                                    [name, meaning](const engine::JavaBridge::Arguments& args) {
                                        engine::log("[activity] %s: %s(%s)", meaning.c_str(), name.c_str(),
                                                    describe(args).c_str());
                                    });
    }
    // The ad-configuration class's device texts.
    bridge.registerStaticStringMethod(AdSettings::kPlavioJavaClass, "getUniqueId", "()Ljava/lang/String;",
                                      [](const engine::JavaBridge::Arguments&) { return std::string("desktop"); });
    bridge.registerStaticStringMethod(AdSettings::kPlavioJavaClass, "getVersionNo", "()Ljava/lang/String;",
                                      [](const engine::JavaBridge::Arguments&) { return std::string("1.0"); });
    Ext::JavaNativeMethods::registerAll();
}
