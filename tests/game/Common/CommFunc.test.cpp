/*
 * Checks CommFunc's helpers for time, text, numbers, chance and calls to the platform, mostly
 * through tables of inputs and expected results. Time comes from a manual clock, and random draws
 * come from a replaced source or a fixed seed, so the expected values are exact. The second
 * fixture extends the first with a scoped store and a Java recorder, for the helpers that keep
 * data or call into Java.
 */
#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using common::CommFunc;

// 2026-01-01 00:00:00 UTC.
constexpr std::int64_t kDay = 1767225600;

// The offset is simply added to the start of the day: at(20, 59, 59) is kDay + 75599.
std::int64_t at(int hour, int minute, int second)
{
    return kDay + hour * 3600 + minute * 60 + second;
}

class CommFuncTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override
    {
        // The probability test installs a source that refers to one of its local variables, so the
        // source must not outlive that test. Tear-down runs even when an expectation has failed.
        engine::Random::setArc4Source(nullptr);
        engine::Log::setEcho(true);
    }

    engine::ScopedManualClock clock{kDay};
};

// The result runs from 1 to 86400 seconds. Exactly on the hour it is a full day, not 0, and an
// hour already past means tomorrow's: from 22:10 to 21:00 is 22 hours 50 minutes, 82200 seconds.
TEST_F(CommFuncTest, SecondsToTheNextHour)
{
    struct Case {
        std::int64_t now;
        int hour;
        std::int64_t seconds;
    };
    const std::vector<Case> cases = {
        {at(21, 0, 0), 21, 24 * 3600},
        {at(21, 0, 1), 21, 24 * 3600 - 1},
        {at(20, 59, 59), 21, 1},
        {at(22, 10, 0), 21, 22 * 3600 + 50 * 60},
        {at(0, 0, 0), 21, 21 * 3600},
        {at(23, 59, 59), 0, 1},
        {at(0, 0, 0), 0, 24 * 3600},
        {at(9, 30, 15), 10, 29 * 60 + 45},
    };
    for (const Case& c : cases) {
        clock->set(c.now);
        EXPECT_EQ(CommFunc::getHourTime(c.hour), c.seconds) << "now " << c.now - kDay << " hour " << c.hour;
    }
}

TEST_F(CommFuncTest, HourTimeUsesLocalTime)
{
    // 12:00 UTC is 21:00 at UTC+9.
    clock->setUtcOffset(9 * 3600);
    clock->set(at(12, 0, 0));
    // It is already 21:00 local time, so a full day remains. Counting in UTC would give 9 hours,
    // 32400.
    EXPECT_EQ(CommFunc::getHourTime(21), 24 * 3600);
}

TEST_F(CommFuncTest, ClockTexts)
{
    // Seconds are cut off, not rounded: 09:05:59 is still 09:05.
    EXPECT_EQ(CommFunc::getTimeHM("%02d:%02d", at(9, 5, 59)).asString(), "09:05");
    EXPECT_EQ(CommFunc::getTimeHM("%02d:%02d", at(23, 0, 0)).asString(), "23:00");
    clock->setUtcOffset(-3600);
    // The offset takes 00:30 back over midnight, so the hour has to wrap to 23 of the day before.
    EXPECT_EQ(CommFunc::getTimeHM("%02d:%02d", at(0, 30, 0)).asString(), "23:30");

    clock->setUtcOffset(0);
    clock->set(1709812800); // 2024-03-07 12:00 UTC
    // The caller's format decides the padding. It receives year, month and day in that order, with
    // the full year and months counted from 1.
    EXPECT_EQ(CommFunc::getNowTimeYMD("%d-%d-%d").asString(), "2024-3-7");
    EXPECT_EQ(CommFunc::getNowTimeYMD("%04d/%02d/%02d").asString(), "2024/03/07");
}

TEST_F(CommFuncTest, TimeArithmetic)
{
    clock->set(at(10, 0, 0));
    EXPECT_EQ(CommFunc::getNowTime(), at(10, 0, 0));
    EXPECT_EQ(CommFunc::getNotificationTime(at(10, 1, 0)), 60);
    // A moment already past gives a negative number; it is not raised to 0.
    EXPECT_EQ(CommFunc::getNotificationTime(at(9, 59, 0)), -60);
    engine::LogCapture log;
    // Returns the current time plus the delay, 10:00:00 plus 90 seconds, and the log must mention
    // the key.
    EXPECT_EQ(CommFunc::setNoticeTime(90, "pushTime"), at(10, 1, 30));
    EXPECT_TRUE(log.contains("pushTime"));
}

// The choice depends on width divided by height. 740 x 1000 (0.74) still gets 100 and 741 x 1000
// (0.741) gets 50, so the limit lies between them; a landscape window gets 50 as well.
TEST_F(CommFuncTest, FooterSpaceByWindowShape)
{
    const std::vector<std::pair<engine::Size, float>> cases = {
        {{640, 1136}, 100.0f}, {{768, 1024}, 50.0f}, {{740, 1000}, 100.0f}, {{741, 1000}, 50.0f}, {{1136, 640}, 50.0f},
    };
    for (const auto& [size, space] : cases)
        EXPECT_FLOAT_EQ(CommFunc::getFooterSpace(size), space) << size.width << " x " << size.height;
    EXPECT_FLOAT_EQ(CommFunc::getHeaderSpace(), 0.0f);
}

// Matches are taken from left to right without overlap, so "aaaa" with "aa" for "b" gives "bb".
// Inserted text is not searched again; otherwise putting "aa" for "a" would never end. An empty
// search text changes nothing.
TEST_F(CommFuncTest, ReplaceAll)
{
    struct Case {
        std::string text, search, replacement, result;
    };
    const std::vector<Case> cases = {
        {"●●●，早安。●●●！", "●●●", "优希", "优希，早安。优希！"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "b", "bb"},
        {"abc", "x", "y", "abc"},
        {"●●●", "●●●", "", ""},
        {"abc", "", "y", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        // strReplace edits its argument in place, so it works on a copy and the original stays
        // available for the failure message.
        std::string text = c.text;
        CommFunc::strReplace(text, c.search, c.replacement);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.search;
    }
}

TEST_F(CommFuncTest, KeyTest)
{
    engine::VariantMap map;
    map["title"] = "x";
    // An empty string is an ordinary key and is found once stored, while a null key is reported as
    // absent.
    map[""] = 1;
    EXPECT_TRUE(CommFunc::mapKeyExists(map, "title"));
    EXPECT_FALSE(CommFunc::mapKeyExists(map, "Title"));
    EXPECT_TRUE(CommFunc::mapKeyExists(map, ""));
    EXPECT_FALSE(CommFunc::mapKeyExists(map, nullptr));
}

// The arguments are the current number, the upper end and the lower end. In 1 to 5, forward from 5
// gives 1 and backward from 1 gives 5. A number above the range, such as 7, goes to the lower end
// in both directions.
TEST_F(CommFuncTest, NextNumberWrapsAround)
{
    struct Case {
        int a, b, c;
        int three;
        int forward, backward;
    };
    // The three-argument form, then the four-argument form forward and backward.
    const std::vector<Case> cases = {
        {1, 5, 1, 2, 2, 5},
        {4, 5, 1, 5, 5, 3},
        {5, 5, 1, 1, 1, 4},
        {1, 3, 1, 2, 2, 3},
        {7, 5, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommFunc::getNextNumber(c.a, c.b, c.c), c.three) << c.a;
        EXPECT_EQ(CommFunc::getNextNumber(c.a, c.b, c.c, true), c.forward) << c.a;
        EXPECT_EQ(CommFunc::getNextNumber(c.a, c.b, c.c, false), c.backward) << c.a;
    }
}

// The draw is reduced modulo 100 and must be less than the percentage, so 0 never succeeds and 100
// always does. The draw 0xFFFFFFFF is 4294967295, which leaves 95: it fails at 95 percent and
// passes at 96. The draw must stay unsigned for that remainder.
TEST_F(CommFuncTest, ProbabilityDrawsZeroToNinetyNine)
{
    std::uint32_t next = 0;
    // The lambda holds next by reference, so each case sets its draw by assigning to it.
    engine::Random::setArc4Source([&] { return next; });
    struct Case {
        std::uint32_t draw;
        int percent;
        bool result;
    };
    const std::vector<Case> cases = {
        {0, 0, false}, {0, 1, true}, {99, 100, true}, {99, 99, false}, {199, 100, true},
        {0xFFFFFFFFu, 95, false}, {0xFFFFFFFFu, 96, true}, {14, 15, true}, {15, 15, false},
    };
    for (const Case& c : cases) {
        next = c.draw;
        EXPECT_EQ(CommFunc::execProbability(c.percent), c.result) << c.draw << " < " << c.percent;
    }
}

TEST_F(CommFuncTest, DecimalFractionFromTheLow23Bits)
{
    // The generator is seeded twice alike: the first pass records the draws, the second lets the
    // helper consume them. The two stay in step only while the helper takes exactly one draw per
    // call.
    engine::Random::srand48(12345);
    std::vector<long> draws;
    for (int i = 0; i < 50; ++i)
        draws.push_back(engine::Random::lrand48());
    engine::Random::srand48(12345);
    for (long draw : draws) {
        const float value = CommFunc::getRandomDecimalFraction();
        // 0x3F800000 is the bit pattern of 1.0f, and the draw fills the 23 fraction bits, giving a
        // float from 1 up to but not including 2. Low bits of 0x400000 make 1.5, hence 0.5 after
        // the subtraction.
        const std::uint32_t bits = 0x3F800000u | (static_cast<std::uint32_t>(draw) & 0x7FFFFFu);
        float expected;
        std::memcpy(&expected, &bits, sizeof expected);
        EXPECT_EQ(value, expected - 1.0f);
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
    }
}

class CommFuncBridgeTest : public CommFuncTest {
protected:
    gametest::ScopedStore store;
    gametest::JavaRecorder java;
};

TEST_F(CommFuncBridgeTest, ReviewOpensTheStorePageOfThePackage)
{
    // The descriptor stands for a method that takes one String and returns nothing.
    java.record(GameSettings::kMainActivityClass, "showOpenUrl", "(Ljava/lang/String;)V");
    CommFunc::reviewJump();
    const auto calls = java.calls();
    // An assertion that stops the test, because the next step reads the first recorded call.
    ASSERT_EQ(calls.size(), 1u);
    const std::string url = std::get<std::string>(calls[0].args.at(0));
    EXPECT_EQ(url, std::string(GameSettings::kStoreDetailsUrl) + "?id=jp.vark.sim.tesulan");
}

TEST_F(CommFuncBridgeTest, ShareCallbackCountsAShare)
{
    CommFunc::postShareCallBack();
    CommFunc::postShareCallBack();
    // The total is exact, so the count has to start at 0 for this test.
    EXPECT_EQ(common::DataManager::getInstance()->getTotalSNSPosting(), 2);
}

TEST_F(CommFuncBridgeTest, NativeAdKeepsOnlyItsNonEmptyTexts)
{
    common::GameManager* gm = common::GameManager::getInstance();
    // The arguments are link, image address, title and text. An empty one leaves its key out of
    // the map instead of storing an empty value.
    CommFunc::postAndroidNativeCallBack("https://ad.example/link", "", "Title", "");
    engine::VariantMap expected;
    expected["linkUrl"] = "https://ad.example/link";
    expected["title"] = "Title";
    EXPECT_EQ(gm->getNativeAdsData(false), expected);

    CommFunc::postAndroidNativeCallBack("l", "i", "t", "x");
    // Passing true hands the data over and clears it, so the last read finds an empty map; passing
    // false only reads.
    const engine::VariantMap full = gm->getNativeAdsData(true);
    EXPECT_EQ(full.size(), 4u);
    EXPECT_EQ(full.at("imgUrl").asString(), "i");
    EXPECT_EQ(full.at("text").asString(), "x");
    EXPECT_TRUE(gm->getNativeAdsData(false).empty());
}

TEST_F(CommFuncBridgeTest, AppAddressFromTheAppListOrTheDeveloperPage)
{
    gametest::ScopedResourceRoot root{TEST_FIXTURES_DIR "/state"};
    EXPECT_EQ(CommFunc::getAppUrl(1).asString(), "https://play.google.com/store/apps/details?id=app.one");
    EXPECT_EQ(CommFunc::getAppUrl(2).asString(), GameSettings::kDeveloperPageUrl);
    EXPECT_EQ(CommFunc::getAppUrl(3).asString(), GameSettings::kDeveloperPageUrl);
    // This root takes over while the first is still in place. App 1, found a moment ago, now gets
    // the developer page too. The roots are undone in reverse order at the end of the test.
    gametest::ScopedResourceRoot none{TEST_FIXTURES_DIR "/state/none"};
    EXPECT_EQ(CommFunc::getAppUrl(1).asString(), GameSettings::kDeveloperPageUrl);
}

TEST_F(CommFuncBridgeTest, ShareTextLinksToTheStorePage)
{
    // A null argument is accepted, and the text still has to hold the store link.
    const std::string text = CommFunc::getShareText(nullptr).asString();
    EXPECT_NE(text.find("?id=jp.vark.sim.tesulan"), std::string::npos);
}

} // namespace
