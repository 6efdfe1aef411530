/*
 * Runs the platform wrappers against a recorder that takes the place of the Java activity, and
 * compares what reaches it with a table of expected calls. The table from wrapperCases() serves
 * three tests: registered correctly, each wrapper must make exactly one call; registered under a
 * wrong signature, none; and with all registered, two load operations must still stay silent. The
 * last three tests go the other way: they register the native methods, invoke them by name through
 * the bridge as Java would, and read the outcome from the game's managers.
 */
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "PlatformBridges/Adfurikun.h"
#include "PlatformBridges/AppShare.h"
#include "PlatformBridges/GoogleAnalytics.h"
#include "PlatformBridges/JavaNativeMethods.h"
#include "PlatformBridges/LocalNotification.h"
#include "PlatformBridges/OpenUrl.h"
#include "PlatformBridges/Review.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Args = engine::JavaBridge::Arguments;

// JNI signatures: the parameter types stand in the parentheses and the final V means a void
// return. Each S in a name is one String parameter, so kSSS takes three strings and kV takes
// nothing.
constexpr const char* kS = "(Ljava/lang/String;)V";
constexpr const char* kSS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kSSS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kV = "()V";

// One row of the table: call runs the wrapper, and the other fields say what must arrive in the
// activity. The signature matters as much as the method name, since a method known under another
// signature must not be called. The text in what only labels failures.
struct WrapperCase {
    const char* what;
    std::function<void()> call;
    const char* method;
    const char* signature;
    Args args;
};

// The rows are built once, on the first call, and shared by reference, so tests must not depend on
// changing them. Several rows pin a conversion: trackEvent is given 9 but only its three strings
// arrive, a null label arrives as an empty string, and share target 2 becomes "line.android" while
// 0 becomes "twitter.android".
const std::vector<WrapperCase>& wrapperCases()
{
    static const std::vector<WrapperCase> cases = {
        {"trackEvent drops its int", [] { Ext::GoogleAnalytics::trackEvent("Quest", "QuestPresentReceived", "APP_LAUNCH_3", 9); },
         "trackEvent", kSSS, {std::string("Quest"), std::string("QuestPresentReceived"), std::string("APP_LAUNCH_3")}},
        {"trackEvent with an empty label", [] { Ext::GoogleAnalytics::trackEvent("Video", "View", "", 0); }, "trackEvent",
         kSSS, {std::string("Video"), std::string("View"), std::string("")}},
        {"trackEvent with a null label", [] { Ext::GoogleAnalytics::trackEvent("Video", "View", nullptr, 0); },
         "trackEvent", kSSS, {std::string("Video"), std::string("View"), std::string("")}},
        {"trackView", [] { Ext::GoogleAnalytics::trackView("Home"); }, "trackView", kS, {std::string("Home")}},
        {"local notification", [] { Ext::LocalNotification::show("有新信息。", 120, 3); }, "showLocalNotification",
         "(Ljava/lang/String;II)V", {std::string("有新信息。"), 120, 3}},
        {"cancel notification", [] { Ext::LocalNotification::cancel(100); }, "cancelLocalNotification", "(I)V", {100}},
        {"open url", [] { Ext::OpenUrl::show("https://example.com/"); }, "showOpenUrl", kS,
         {std::string("https://example.com/")}},
        {"mail sends two texts", [] { Ext::OpenUrl::showMail("a@example.com", "Report", "body", "x"); }, "showOpenMail",
         kSS, {std::string("a@example.com"), std::string("Report")}},
        {"review", [] { Ext::Review::popupShow(); }, "ReviewGoogleReview", kV, {}},
        {"share to Twitter", [] { ext::AppShare::showShareDialog("hi", ext::AppShare::Twitter, true); },
         "showShareDialogJava", kSS, {std::string("hi"), std::string("twitter.android")}},
        {"share to Facebook", [] { ext::AppShare::showShareDialog("hi", ext::AppShare::Facebook, false); },
         "showShareDialogJava", kSS, {std::string("hi"), std::string("facebook.katana")}},
        {"share to LINE", [] { ext::AppShare::showShareDialog("hi", ext::AppShare::LINE, false); },
         "showShareDialogJava", kSS, {std::string("hi"), std::string("line.android")}},
        {"share a character", [] { ext::AppShare::showShareCharaDialog("t", 2, "/w/card.png"); },
         "showShareCharaDialogJava", kSSS, {std::string("t"), std::string("line.android"), std::string("/w/card.png")}},
        {"share a still", [] { ext::AppShare::showShareStillDialog("t", 0, "/w/still.png"); },
         "showShareStillDialogJava", kSSS, {std::string("t"), std::string("twitter.android"), std::string("/w/still.png")}},
        {"interstitial", [] { Ads::Adfurikun::showIntersAd(); }, "showAdfurikunIntersAd", kV, {}},
        {"banner load ignores its position", [] { Ads::Adfurikun::loadBanner(10.0f, 20.0f); }, "adfurikunLoadBanner", kV, {}},
        {"banner show", [] { Ads::Adfurikun::showBanner(); }, "showAdfurikunBanner", kV, {}},
        {"banner hide", [] { Ads::Adfurikun::hideBanner(); }, "hideAdfurikunBanner", kV, {}},
        {"icon load", [] { Ads::Adfurikun::loadIcon(1.0f, 2.0f); }, "adfurikunLoadIcon", kV, {}},
        {"icon show", [] { Ads::Adfurikun::showIcon(); }, "showAdfurikunIcon", kV, {}},
        {"icon hide", [] { Ads::Adfurikun::hideIcon(); }, "hideAdfurikunIcon", kV, {}},
        {"native ad", [] { Ads::Adfurikun::getNativeAd(); }, "getNativeAd", kV, {}},
        {"native ad tap", [] { Ads::Adfurikun::clickNativeAd(); }, "clickNativeAd", kV, {}},
    };
    return cases;
}

class JavaBridgesTest : public ::testing::Test {
protected:
    // Log echo is a global setting, so TearDown turns it back on for whatever test runs next.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    // GoogleTest builds a new fixture for each test, so both helpers start afresh and are
    // destroyed after TearDown.
    gametest::ScopedStore store;
    gametest::JavaRecorder java;
};

TEST_F(JavaBridgesTest, EachWrapperCallsItsActivityMethod)
{
    for (const WrapperCase& c : wrapperCases()) {
        SCOPED_TRACE(c.what);
        // Each row starts from a reset bridge and a cleared recorder with just its own method
        // registered. Without the clearing, calls of earlier rows would add up and break the count
        // of one below.
        engine::JavaBridge::getInstance().reset();
        java.clear();
        java.record(GameSettings::kMainActivityClass, c.method, c.signature);
        c.call();
        const auto calls = java.calls();
        // This has to be an ASSERT because calls[0] is read next; a row that made no call would
        // otherwise index an empty list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, GameSettings::kMainActivityClass);
        EXPECT_EQ(calls[0].name, c.method);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

TEST_F(JavaBridgesTest, AMissingMethodDoesNothing)
{
    // The activity knows every method but under other signatures: nothing may be called.
    for (const WrapperCase& c : wrapperCases())
        java.record(GameSettings::kMainActivityClass, c.method, "(Lwrong;)V");
    for (const WrapperCase& c : wrapperCases()) {
        SCOPED_TRACE(c.what);
        // A new capture per row ties a stray log line to the row named in the trace. A missing
        // method has to be silent as well as harmless.
        engine::LogCapture log;
        c.call();
        EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_TRUE(java.calls().empty());
}

TEST_F(JavaBridgesTest, EmptyOperationsCallNothing)
{
    // With every method registered under its right signature, the empty call list must come from
    // the two load functions themselves and not from a failed lookup.
    for (const WrapperCase& c : wrapperCases())
        java.record(GameSettings::kMainActivityClass, c.method, c.signature);
    Ads::Adfurikun::loadIntersAd();
    Ads::Adfurikun::loadNativeAd();
    EXPECT_TRUE(java.calls().empty());
}

TEST_F(JavaBridgesTest, UnknownShareTargetIsNotShared)
{
    // Both share methods are registered, so a call for a bad target would be recorded instead of
    // vanishing as a missing method.
    java.record(GameSettings::kMainActivityClass, "showShareDialogJava", kSS);
    java.record(GameSettings::kMainActivityClass, "showShareCharaDialogJava", kSSS);
    engine::LogCapture log;
    // The targets 3 and -1 lie just outside the range 0 to 2 seen in the table. Each must log its
    // own refusal, which makes the two lines counted below.
    ext::AppShare::showShareDialog("hi", 3, false);
    ext::AppShare::showShareCharaDialog("hi", -1, "x.png");
    EXPECT_TRUE(java.calls().empty());
    EXPECT_EQ(log.count("unknown share target"), 2u);
}

TEST_F(JavaBridgesTest, NativeAdFromTheActivity)
{
    // Registration comes first, because the bridge finds native methods by name.
    Ext::JavaNativeMethods::registerAll();
    auto& bridge = engine::JavaBridge::getInstance();
    ASSERT_TRUE(bridge.callNativeMethod("getNativeCallBack", {"https://ad.example/l", "https://ad.example/i.png", "", "Text"}));
    engine::VariantMap ad = common::GameManager::getInstance()->getNativeAdsData(false);
    // No title: no ad for the talk list.
    EXPECT_TRUE(ad.empty());

    // The arguments are link, image, title and text. The image is empty here, and since the whole
    // map is compared, an image entry with an empty value would fail the test.
    ASSERT_TRUE(bridge.callNativeMethod("getNativeCallBack", {"https://ad.example/l", "", "Title", "Text"}));
    ad = common::GameManager::getInstance()->getNativeAdsData(true);
    engine::VariantMap expected;
    expected["linkUrl"] = "https://ad.example/l";
    expected["title"] = "Title";
    expected["text"] = "Text";
    EXPECT_EQ(ad, expected);
}

TEST_F(JavaBridgesTest, NativeAdFromAnotherThread)
{
    Ext::JavaNativeMethods::registerAll();
    std::thread activity([] {
        engine::JavaBridge::getInstance().callNativeMethod("getNativeCallBack", {"l", "i", "T", "x"});
    });
    // Joining before the read guarantees that the callback has finished and its writes are visible
    // to this thread.
    activity.join();
    EXPECT_EQ(common::GameManager::getInstance()->getNativeAdsData(true).at("title").asString(), "T");
}

TEST_F(JavaBridgesTest, ReturnFromTheShareSheetCountsAShare)
{
    Ext::JavaNativeMethods::registerAll();
    engine::LogCapture log;
    ASSERT_TRUE(engine::JavaBridge::getInstance().callNativeMethod("postShareNotification", {}));
    EXPECT_TRUE(log.contains("シェアポップ アプリ画面に戻ってきた"));
    // The exact total of 1 holds only if the count starts at 0 in this test.
    EXPECT_EQ(common::DataManager::getInstance()->getTotalSNSPosting(), 1);
}

} // namespace
