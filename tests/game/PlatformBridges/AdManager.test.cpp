/*
 * Checks how AdManager turns a placement into an ad: it looks up the placement's cell in the table
 * in Plavio, or a default, and sends the work to nend, to the Java methods of the second network,
 * or nowhere. Tests fill the table with configure(), set the ad-free flag in the store and fix the
 * random draw. They then read the outcome from takeEffects(), view() and the log. The ad modules,
 * the table and the random source are global, so the fixture resets them around each test, while
 * takeEffects() keeps count of what it has already reported.
 */
#include "Common/GameSettings.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/NendInterstitialModule.h"
#include "PlatformBridges/NendModule.h"
#include "PlatformBridges/Plavio.h"

#include "engine/app/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <regex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Ads::AdManager;
using Effects = std::vector<std::string>;

const char* const kAdfurikunMethods[] = {"showAdfurikunIntersAd", "adfurikunLoadBanner", "showAdfurikunBanner",
                                         "hideAdfurikunBanner"};

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each method is registered with the JNI signature of a call without arguments or result,
        // which is all the routing needs.
        for (const char* method : kAdfurikunMethods)
            _java.record(GameSettings::kMainActivityClass, method, "()V");
        Plavio::adSetting.clear();
        NendModule::reset();
        NendInterstitialModule::reset();
        // Replaces the random source with a fixed value and counts how often it is asked, so tests
        // can check both the result of a draw and that no draw took place.
        engine::Random::setArc4Source([this] {
            ++_draws;
            return _arc4;
        });
    }
    void TearDown() override
    {
        // The source captures this fixture, which is gone after the test, so it has to be taken
        // out here.
        engine::Random::setArc4Source(nullptr);
        Plavio::adSetting.clear();
        NendModule::reset();
        NendInterstitialModule::reset();
        engine::Director::getInstance()->reset();
        gametest::settle();
    }

    static void configure(const std::string& reply)
    {
        // Clears first, so that cells of an earlier configuration cannot remain under a smaller
        // one; an empty reply leaves the table empty and every placement on its default.
        Plavio::adSetting.clear();
        if (!reply.empty())
            Plavio::setJsonData(nlohmann::json::parse(reply));
    }
    // Written to the key-value store, where AdManager looks for it; the change holds for the next
    // call without a reload.
    static void setAdFree(bool adFree) { engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", adFree); }
    static void setWindow(float width, float height)
    {
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("ads", engine::Rect(0, 0, width, height)));
    }

    // What reached the ad networks since the last call: Java calls of the second network,
    // nend interstitials created and shown.
    Effects takeEffects()
    {
        Effects effects;
        // The list is grouped, not in order of time: Java calls first, then interstitials created,
        // then those shown.
        for (const auto& call : _java.calls())
            effects.push_back("java " + call.name);
        _java.clear();
        // Adds one entry for each creation since the last call: if the count went from 1 to 3, two
        // entries. The spot id is the module's current one, so entries of one call share it.
        for (int i = _created; i < NendInterstitialModule::getCreateCount(); ++i)
            effects.push_back("nend create " + NendInterstitialModule::getSpotId());
        for (int i = _shown; i < NendInterstitialModule::getShowCount(); ++i)
            effects.push_back("nend show " + NendInterstitialModule::getSpotId());
        // Moves the marks forward, so that the next call reports only what is new.
        _created = NendInterstitialModule::getCreateCount();
        _shown = NendInterstitialModule::getShowCount();
        return effects;
    }

    // The nend view of a spot: "none", or "shown" / "hidden" with its place.
    static std::string view(const char* spotId)
    {
        const NendModule::View* v = NendModule::getView(spotId);
        if (!v)
            return "none";
        // A view at the bottom edge is named so instead of by its coordinates; other places are
        // cut to whole numbers, so 75.0 reads as 75.
        std::string place = v->bottom ? "bottom"
                                      : "(" + std::to_string(static_cast<int>(v->position.x)) + "," +
                                            std::to_string(static_cast<int>(v->position.y)) + ")";
        return std::string(v->visible ? "shown " : "hidden ") + place;
    }

    // Gives the test a key-value store of its own, so the ad-free flag does not reach other tests.
    gametest::ScopedStore _store;
    gametest::JavaRecorder _java;
    // The raw value the next draw returns, before it is reduced to 1 to 100.
    std::uint32_t _arc4 = 0;
    int _draws = 0;
    // The module's counts as they stood at the last takeEffects().
    int _created = 0;
    int _shown = 0;
};

// ---- Frequencies and networks per placement ----

struct PlacementCase {
    const char* placement;
    int frequency;
    int network;
};

TEST_F(AdManagerTest, PlacementsReadTheirCellOrTheirDefault)
{
    // The outer key selects a group and the position in its array the placement: "5" at index 0 is
    // video_1 and at index 1 video_2, while "3" holds start, return and screen movement in that
    // order. Every frequency differs, so a read from the wrong cell shows up.
    const std::string reply = R"({"1":[{"ad_network_id":"7","frequency":"11"}],)"
                              R"("3":[{"ad_network_id":"1","frequency":"21"},{"ad_network_id":"2","frequency":"22"},{"ad_network_id":"3","frequency":"23"}],)"
                              R"("4":[{"ad_network_id":"4","frequency":"31"}],)"
                              R"("5":[{"ad_network_id":"6","frequency":"41"},{"ad_network_id":"7","frequency":"42"}]})";
    struct Config {
        const char* what;
        std::string reply;
        std::vector<PlacementCase> cases;
    };
    // An unknown or empty name, or one in different case such as "Inters_start", gets frequency
    // 100 and network 0. In the last table only index 0 is present: its zeros are real values and
    // are kept, while the other placements fall back to their own defaults.
    const Config configs[] = {
        {"empty table",
         "",
         {{"video_1", 15, 8},
          {"video_2", 15, 8},
          {"inters_start", 15, 5},
          {"inters_return", 15, 5},
          {"inters_screen_movement", 5, 5},
          {"wall_1", 60, 5},
          {"banner_1", 100, 5},
          {"inters_other", 100, 0},
          {"", 100, 0}}},
        {"every cell configured",
         reply,
         {{"video_1", 41, 6},
          {"video_2", 42, 7},
          {"inters_start", 21, 1},
          {"inters_return", 22, 2},
          {"inters_screen_movement", 23, 3},
          {"wall_1", 31, 4},
          {"banner_1", 11, 7},
          {"Inters_start", 100, 0}}},
        {"only the first interstitial configured",
         R"({"3":[{"ad_network_id":"0","frequency":"0"}]})",
         {{"inters_start", 0, 0}, {"inters_return", 15, 5}, {"inters_screen_movement", 5, 5}, {"video_1", 15, 8}}},
    };
    for (const Config& config : configs) {
        configure(config.reply);
        for (const PlacementCase& c : config.cases) {
            EXPECT_EQ(AdManager::getFrequency(c.placement), c.frequency) << config.what << ": " << c.placement;
            EXPECT_EQ(AdManager::getDeliveryAspId(c.placement), c.network) << config.what << ": " << c.placement;
        }
    }
}

// ---- Interstitials ----

struct InterstitialCase {
    // One call of showInterstitial(). The effects leave out the load made before it, and a case
    // may pass the draw and still show nothing if its network has no interstitial.
    const char* name;
    const char* reply; // "" for the empty table
    const char* placement;
    std::uint32_t arc4;
    bool adFree;
    bool passesTheDraw;
    Effects effects;
};

void PrintTo(const InterstitialCase& c, std::ostream* os)
{
    *os << c.name;
}

class InterstitialTest : public AdManagerTest, public ::testing::WithParamInterface<InterstitialCase> {};

// Builds a table with only the first interstitial cell. Its default frequency of 100 lets every
// draw pass, so that only the network decides.
std::string interstitialNetwork(const char* network, const char* frequency = "100")
{
    return std::string(R"({"3":[{"ad_network_id":")") + network + R"(","frequency":")" + frequency + R"("}]})";
}

TEST_P(InterstitialTest, DrawsThenRoutesOnTheNetwork)
{
    const InterstitialCase& c = GetParam();
    configure(c.reply);
    setAdFree(c.adFree);
    // Loads first, as network 5 shows the interstitial already made. The creation is then dropped
    // from the effects, so what follows belongs to the show alone.
    AdManager::loadInterstitial();
    takeEffects();
    _arc4 = c.arc4;
    engine::LogCapture log;

    AdManager::showInterstitial(c.placement);

    EXPECT_EQ(takeEffects(), c.effects);
    // The ad-free flag is read before the draw, so an ad-free player costs no random number;
    // otherwise there is exactly one draw.
    EXPECT_EQ(_draws, c.adFree ? 0 : 1);
    EXPECT_EQ(log.count("Interstitial広告表示:Android"), c.passesTheDraw ? 1u : 0u);
    EXPECT_EQ(log.count("AdManager::getDeliveryAspId"), c.passesTheDraw ? 1u : 0u)
        << "the network is read only after the draw";
    if (!c.adFree) {
        // The draw becomes a number from 1 to 100 and passes if it is not above the frequency.
        // With frequency 15, a raw 14 gives 15 and passes, while 15 gives 16 and is refused.
        const std::string draw = "乱数:" + std::to_string(c.arc4 % 100 + 1) + ", ";
        EXPECT_EQ(log.count(draw), 1u) << draw;
    }
}

// Defined ahead of the table that copies them, because objects at namespace scope in one file are
// set up in the order they are written.
const Effects kNendShow = {"nend show 616350"};
const Effects kNendCreateAndShow = {"nend create 616350", "nend show 616350"};

// The raw values sit at the limits: 4294967295 leaves 95 and draws 96, which passes at 96 and
// fails at 95; 205 draws 6, above 5. Frequency 0 never passes since the lowest draw is 1, and 100
// passes always. Networks 0 and 9 show nothing, 1 goes to Java and 5 shows the loaded
// interstitial. Other numbers, even -7, create a new one first. An unknown placement passes at 100
// and ends at network 0.
const InterstitialCase kInterstitialCases[] = {
    {"StartDefaultBelow15", "", "inters_start", 14, false, true, kNendShow},
    {"StartDefaultAt15", "", "inters_start", 15, false, false, {}},
    {"ReturnDefault", "", "inters_return", 114, false, true, kNendShow},
    {"MovementDefaultBelow5", "", "inters_screen_movement", 4, false, true, kNendShow},
    {"MovementDefaultAt5", "", "inters_screen_movement", 205, false, false, {}},
    {"DrawIsModulo100", R"({"3":[{"ad_network_id":"5","frequency":"96"}]})", "inters_start", 4294967295u, false, true,
     kNendShow},
    {"DrawIsModulo100Refused", R"({"3":[{"ad_network_id":"5","frequency":"95"}]})", "inters_start", 4294967295u,
     false, false, {}},
    {"Frequency0Never", R"({"3":[{"ad_network_id":"1","frequency":"0"}]})", "inters_start", 0, false, false, {}},
    {"Frequency100Always", R"({"3":[{"ad_network_id":"5","frequency":"100"}]})", "inters_start", 99, false, true,
     kNendShow},
    {"Network0", "{\"3\":[{\"ad_network_id\":\"0\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true, {}},
    {"Network9", "{\"3\":[{\"ad_network_id\":\"9\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true, {}},
    {"Network1", "{\"3\":[{\"ad_network_id\":\"1\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     {"java showAdfurikunIntersAd"}},
    {"Network5", "{\"3\":[{\"ad_network_id\":\"5\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendShow},
    {"Network2", "{\"3\":[{\"ad_network_id\":\"2\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"Network3", "{\"3\":[{\"ad_network_id\":\"3\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"Network4", "{\"3\":[{\"ad_network_id\":\"4\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"Network6", "{\"3\":[{\"ad_network_id\":\"6\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"Network7", "{\"3\":[{\"ad_network_id\":\"7\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"Network8", "{\"3\":[{\"ad_network_id\":\"8\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"Network10", "{\"3\":[{\"ad_network_id\":\"10\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"NegativeNetwork", "{\"3\":[{\"ad_network_id\":\"-7\",\"frequency\":\"100\"}]}", "inters_start", 0, false, true,
     kNendCreateAndShow},
    {"ReturnReadsIndex1",
     R"({"3":[{"ad_network_id":"0","frequency":"100"},{"ad_network_id":"1","frequency":"100"}]})", "inters_return",
     0, false, true, {"java showAdfurikunIntersAd"}},
    {"StartReadsIndex0",
     R"({"3":[{"ad_network_id":"0","frequency":"100"},{"ad_network_id":"1","frequency":"100"}]})", "inters_start", 0,
     false, true, {}},
    {"UnknownPlacement", "", "inters_anywhere", 99, false, true, {}},
    {"AdFree", "", "inters_start", 0, true, false, {}},
    {"AdFreeWithNetwork1", "{\"3\":[{\"ad_network_id\":\"1\",\"frequency\":\"100\"}]}", "inters_start", 0, true,
     false, {}},
};

// The case's name becomes the end of the test's name, so a single case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialTest, ::testing::ValuesIn(kInterstitialCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, LoadInterstitialCreatesTheNendInterstitialUnlessAdFree)
{
    // The ad-free pass comes first because the create count is never reset between the passes: it
    // must still be 0 there and 1 after the second.
    for (bool adFree : {true, false}) {
        setAdFree(adFree);
        engine::LogCapture log;
        AdManager::loadInterstitial();
        EXPECT_EQ(NendInterstitialModule::getCreateCount(), adFree ? 0 : 1);
        EXPECT_EQ(log.count("読み込み自体はきてるよ"), adFree ? 0u : 1u);
    }
    EXPECT_EQ(NendInterstitialModule::getSpotId(), AdSettings::kNendInterstitialSpotId);
    EXPECT_EQ(NendInterstitialModule::getApiKey(), AdSettings::kNendInterstitialApiKey);
    // Whatever the configured interstitial network, the load is nend's.
    configure(interstitialNetwork("1"));
    // Network 1 would send the show to Java, yet the load still creates one with nend, which
    // brings the count to 2.
    AdManager::loadInterstitial();
    EXPECT_EQ(NendInterstitialModule::getCreateCount(), 2);
    // Nothing was taken before in this test, so both creations appear.
    EXPECT_EQ(takeEffects(), (Effects{"nend create 616350", "nend create 616350"}));
}

// ---- Banner ----

struct BannerCase {
    const char* what;
    const char* reply;
    // Either empty, or one entry for each of the three operations in this order; the test picks
    // them by index.
    Effects java; // load, show, hide
    // The view's state after the load, which showing it again after a hide must restore.
    const char* afterLoad;
    const char* afterHide;
};

TEST_F(AdManagerTest, BannerFollowsTheBannerNetwork)
{
    const Effects none;
    // Without a configuration the banner is on nend, as with networks 5 and 7. The case with
    // frequency 0 still shows its banner, so the frequency does not hold a banner back. Network 1
    // goes to Java and leaves no nend view, and 0 and 9 do nothing.
    const BannerCase cases[] = {
        {"empty table", "", none, "shown bottom", "hidden bottom"},
        {"network 5", R"({"1":[{"ad_network_id":"5","frequency":"100"}]})", none, "shown bottom", "hidden bottom"},
        {"network 7", R"({"1":[{"ad_network_id":"7","frequency":"0"}]})", none, "shown bottom", "hidden bottom"},
        {"network 1", R"({"1":[{"ad_network_id":"1","frequency":"100"}]})",
         {"java adfurikunLoadBanner", "java showAdfurikunBanner", "java hideAdfurikunBanner"}, "none", "none"},
        {"network 0", R"({"1":[{"ad_network_id":"0","frequency":"100"}]})", none, "none", "none"},
        {"network 9", R"({"1":[{"ad_network_id":"9","frequency":"100"}]})", none, "none", "none"},
    };
    for (const BannerCase& c : cases) {
        NendModule::reset();
        configure(c.reply);
        engine::LogCapture log;
        // The position passed in does not decide the place on nend: the view is still reported at
        // the bottom.
        AdManager::loadBanner(engine::Vec2(0, 1036));
        EXPECT_EQ(view(AdSettings::kNendBannerSpotId), c.afterLoad) << c.what;
        // Hides and shows once before the final hide, to check that a hidden banner comes back as
        // it was.
        AdManager::hideBanner();
        AdManager::showBanner();
        EXPECT_EQ(view(AdSettings::kNendBannerSpotId), c.afterLoad) << c.what;
        AdManager::hideBanner();
        EXPECT_EQ(view(AdSettings::kNendBannerSpotId), c.afterHide) << c.what;
        Effects java = takeEffects();
        if (!c.java.empty()) {
            // The calls above were load, hide, show, hide, which are the indices 0, 2, 1 and 2 of
            // the case's list.
            EXPECT_EQ(java, (Effects{c.java[0], c.java[2], c.java[1], c.java[2]})) << c.what;
        } else {
            EXPECT_TRUE(java.empty()) << c.what;
        }
        // Show and hide write their line for every network, also for 0 and 9 where nothing is
        // displayed; loading does not write the show line.
        EXPECT_EQ(log.count("バナー広告表示:Android"), 1u) << c.what;
        EXPECT_EQ(log.count("バナー広告を消す:Android"), 2u) << c.what;
        // Only networks served by nend have a view, so for the others there is no key to check.
        if (const NendModule::View* v = NendModule::getView(AdSettings::kNendBannerSpotId)) {
            EXPECT_EQ(v->apiKey, AdSettings::kNendBannerApiKey);
        }
    }
}

TEST_F(AdManagerTest, AdFreeStopsBannerLoadAndShowButNotHide)
{
    for (const char* network : {"5", "1"}) {
        NendModule::reset();
        configure(std::string(R"({"1":[{"ad_network_id":")") + network + R"(","frequency":"100"}]})");
        setAdFree(true);
        AdManager::loadBanner(engine::Vec2());
        AdManager::showBanner();
        EXPECT_EQ(view(AdSettings::kNendBannerSpotId), "none");
        EXPECT_TRUE(takeEffects().empty()) << network;

        // Loads a banner while ads are allowed and drops its effects, so that the flag changes
        // with a banner already on screen.
        setAdFree(false);
        AdManager::loadBanner(engine::Vec2());
        takeEffects();
        setAdFree(true);
        AdManager::hideBanner();
        // The hide takes effect although the flag is set, so a banner loaded earlier can still be
        // removed; the show after it must not bring it back.
        AdManager::showBanner();
        if (std::string(network) == "1") {
            EXPECT_EQ(takeEffects(), Effects{"java hideAdfurikunBanner"});
        } else {
            EXPECT_EQ(view(AdSettings::kNendBannerSpotId), "hidden bottom");
            EXPECT_TRUE(takeEffects().empty());
        }
        setAdFree(false);
    }
}

// ---- Rectangle ----

struct RectangleCase {
    // The window's size is part of the case because the rectangle's place is worked out from it.
    const char* what;
    float width;
    float height;
    const char* reply;
    const char* afterLoad;
    const char* afterShow;
};

TEST_F(AdManagerTest, RectangleIsMadeHiddenAtItsPlaceOnNend)
{
    // The places fit x = (width - 600) / 2 and y = height - 336: a window of 750 x 1334 gives 75
    // and 998, and one of 600 x 1000 gives 0 and 664.
    const RectangleCase cases[] = {
        {"640 wide, empty table", 640, 1136, "", "hidden (20,800)", "shown (20,800)"},
        {"750 wide, network 5", 750, 1334, R"({"4":[{"ad_network_id":"5","frequency":"60"}]})", "hidden (75,998)",
         "shown (75,998)"},
        {"600 wide, network 2", 600, 1000, R"({"4":[{"ad_network_id":"2","frequency":"60"}]})", "hidden (0,664)",
         "shown (0,664)"},
        {"network 1 has no rectangle", 640, 1136, R"({"4":[{"ad_network_id":"1","frequency":"60"}]})", "none", "none"},
        {"network 0", 640, 1136, R"({"4":[{"ad_network_id":"0","frequency":"60"}]})", "none", "none"},
        {"network 9", 640, 1136, R"({"4":[{"ad_network_id":"9","frequency":"60"}]})", "none", "none"},
    };
    for (const RectangleCase& c : cases) {
        NendModule::reset();
        // The window has to be set before the load, since the view gets its place when it is made.
        setWindow(c.width, c.height);
        configure(c.reply);
        engine::LogCapture log;
        AdManager::loadRectangle();
        // Unlike the banner, which is visible as soon as it is loaded, the rectangle waits hidden
        // until showRectangle().
        EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), c.afterLoad) << c.what;
        AdManager::showRectangle();
        EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), c.afterShow) << c.what;
        AdManager::hideRectangle();
        // Hiding brings back the state after the load: the view is kept in its place and not
        // removed.
        EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), c.afterLoad) << c.what;
        // For the rectangle the log lines are written only if the network is nend's, unlike the
        // banner's, which appear for every network.
        const bool onNend = std::string(c.afterLoad) != "none";
        EXPECT_EQ(log.count("showRectangle広告表示:Android"), onNend ? 1u : 0u) << c.what;
        EXPECT_EQ(log.count("hideRectangle広告表示:Android"), onNend ? 1u : 0u) << c.what;
        if (const NendModule::View* v = NendModule::getView(AdSettings::kNendRectangleSpotId)) {
            EXPECT_EQ(v->apiKey, AdSettings::kNendRectangleApiKey);
            EXPECT_TRUE(v->flag);
        }
        EXPECT_TRUE(takeEffects().empty()) << "the second network is never asked for a rectangle";
    }
}

TEST_F(AdManagerTest, AdFreeStopsRectangleLoadAndShowButNotHide)
{
    setAdFree(true);
    AdManager::loadRectangle();
    // With the flag set the load makes no view at all, not even a hidden one.
    EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), "none");

    setAdFree(false);
    AdManager::loadRectangle();
    setAdFree(true);
    AdManager::showRectangle();
    // The view made before the flag was set stays hidden, as the show is stopped. No window is set
    // in this test, and the place equals that of a 640 x 1136 window.
    EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), "hidden (20,800)");
    // Shows the view through the module itself, since showRectangle() is stopped by the flag;
    // without this the hide below would have nothing to change.
    NendModule::showNADView(AdSettings::kNendRectangleSpotId);
    AdManager::hideRectangle();
    EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), "hidden (20,800)");
}

TEST_F(AdManagerTest, AConfigurationArrivingAfterTheLoadsRoutesLaterShows)
{
    // The table is still empty here, so the three loads take their defaults and go to nend.
    AdManager::loadInterstitial();
    AdManager::loadRectangle();
    AdManager::loadBanner(engine::Vec2());
    takeEffects();
    configure(R"({"1":[{"ad_network_id":"1","frequency":"100"}],"3":[{"ad_network_id":"1","frequency":"100"}],)"
              R"("4":[{"ad_network_id":"1","frequency":"60"}]})");
    // Draws 1, the lowest number, so the interstitial passes at frequency 100.
    _arc4 = 0;
    AdManager::showInterstitial("inters_start");
    AdManager::showBanner();
    AdManager::showRectangle();
    // The network is looked up at each show and not remembered from the load, so interstitial and
    // banner now go to Java. The rectangle adds no entry, because network 1 has none.
    EXPECT_EQ(takeEffects(), (Effects{"java showAdfurikunIntersAd", "java showAdfurikunBanner"}));
    EXPECT_EQ(view(AdSettings::kNendRectangleSpotId), "hidden (20,800)") << "the view made at load stays as it was";
    // The nend banner made at load stays visible next to the Java one: changing the network does
    // not hide it.
    EXPECT_EQ(view(AdSettings::kNendBannerSpotId), "shown bottom");
}

TEST(AdSettingsTest, KeysAndIdsHaveTheirNetworksFormat)
{
    // regex_match compares the whole string, so a key with a stray space, a capital letter or a
    // missing digit fails.
    const std::regex key40("[0-9a-f]{40}");
    for (const char* key :
         {AdSettings::kNendBannerApiKey, AdSettings::kNendInterstitialApiKey, AdSettings::kNendRectangleApiKey})
        EXPECT_TRUE(std::regex_match(key, key40)) << key;
    EXPECT_TRUE(std::regex_match(AdSettings::kVideoRewardAppId, std::regex("[0-9a-f]{24}")));
    // Twenty characters of the Base64 alphabet, of which only the last two may be the padding
    // sign.
    EXPECT_TRUE(std::regex_match(AdSettings::kPlavioCredential, std::regex("[A-Za-z0-9+/]{18}[A-Za-z0-9+/=]{2}")));
}

} // namespace
