/*
 * Plays the talk list with a promotion archive and a native ad supplied by the test, and checks
 * the order of the rows, their badges and what a tap opens. SetUp() seeds the store and points the
 * promotion address at a local server; a test then serves its archive, calls reachHome(), hands
 * over the ad and calls openMessenger(), in that order. Calls into the activity are recorded and
 * read back as lines. ArrivingMessages reuses the fixture with ads off and lets new questions
 * arrive as the test clock runs.
 */
#include "support/ScreenTest.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "GameItems/LimeItems/FooterItem.h"
#include "GameItems/LimeItems/ListItem.h"
#include "GameLayers/Lime/LimeLayer.h"
#include "GameLayers/Lime/LimeTalkDetailLayer.h"
#include "GameLayers/Lime/LimeTalkLayer.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/JavaNativeMethods.h"
#include "PlatformBridges/ZedeVuv.h"
#include "ScriptRunner.h"
#include "support/engine/LocalHttpServer.h"

#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionSlideInL.h"
#include "engine/director/TransitionSlideInR.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using engine::VariantMap;
using engine::VariantValue;
using engine::VariantVector;
using Bytes = std::vector<std::uint8_t>;

// In seconds. The seeded times are offsets from it, so kStart - 60 is a minute before the start,
// and ArrivingMessages sets it against the test clock to work out how long to run.
constexpr int kStart = 1767225600;
constexpr const char* kArchivePath = "/c_team/common/ZedeVuv.zip";

Bytes png(int width, int height, std::uint8_t shade)
{
    return gametest::solidPng(width, height, shade);
}

// The native ad's picture: rose and cream stripes.
Bytes stripes(int width, int height)
{
    Bytes rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // x + y is constant along a diagonal, so the bands are slanted and 8 steps wide: (0,0)
            // gives 0, rose; (8,0) gives 1, cream; (8,8) gives 2, rose again.
            const bool rose = ((x + y) / 8) % 2 == 0;
            // One RGBA pixel a turn, with alpha 255. A picture of 64 by 64 comes to 16384 bytes,
            // which must agree with the width and height given to initWithRawData().
            for (std::uint8_t c : {std::uint8_t(rose ? 236 : 255), std::uint8_t(rose ? 120 : 244), std::uint8_t(rose ? 150 : 214),
                                   std::uint8_t(255)})
                rgba.push_back(c);
        }
    engine::Image image;
    image.initWithRawData(std::move(rgba), width, height);
    return image.encodePng();
}

// An archive as the cross-promotion server makes it: the entry list and the pictures.
std::string archive(const VariantVector& entries, const std::vector<std::pair<std::string, Bytes>>& pictures)
{
    // A writable array, because mkstemp() replaces the X's in place; from then on it holds the
    // real file name.
    char pattern[] = "/tmp/talk-list-zip-XXXXXX";
    const int fd = ::mkstemp(pattern);
    EXPECT_GE(fd, 0);
    ::close(fd);
    int error = 0;
    // mkstemp() has already created the file, so ZIP_TRUNCATE is needed to start a new archive
    // over it whatever it holds.
    zip_t* zip = zip_open(pattern, ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr);
    const std::string list = engine::PropertyList::toXml(VariantValue(entries));
    // libzip does not copy these buffers and reads them as late as zip_close(), so they must live
    // until then. The vector is filled before any pointer into it is taken, as growing it later
    // could move its elements. The entry list is at index 0 and picture i at i + 1.
    std::vector<Bytes> kept{Bytes(list.begin(), list.end())};
    for (const auto& [name, data] : pictures)
        kept.push_back(data);
    zip_file_add(zip, "ZedeVuv/ZedeVuvText.plist", zip_source_buffer(zip, kept[0].data(), kept[0].size(), 0),
                 ZIP_FL_ENC_UTF_8);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        zip_file_add(zip, ("ZedeVuv/" + pictures[i].first).c_str(),
                     zip_source_buffer(zip, kept[i + 1].data(), kept[i + 1].size(), 0), ZIP_FL_ENC_UTF_8);
    // The archive is written here, so the file can be read back only after this call.
    EXPECT_EQ(zip_close(zip), 0);
    auto bytes = engine::FileUtils::getInstance().getDataFromFile(pattern);
    std::filesystem::remove(pattern);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Despite its key, AndroidURL carries a package name such as "net.example.good1"; the store
// address is put in front of it when the row is tapped.
VariantValue entry(const std::string& title, const std::string& androidUrl, const std::string& image, int rank)
{
    return VariantMap{{"title", title},          {"text", title + "的介绍"}, {"AndroidURL", androidUrl},
                      {"iOSURL", "id1"},         {"imageName", image},      {"viewRank", rank}};
}

// A later start after a new game: the prologue done, characters 1 to 3 on their first
// question, arrived at different times; the cross-promotion server and the activity's
// methods played by the test.
class TalkListPlay : public gametest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(enginetest::LocalHttpServer::proxyKeptOut());
        ASSERT_TRUE(common::DataManager::getInstance()->setPlayData());
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        seedStoreBool("simDailyBonus_2026-1-1", true);
        // These help pages count as seen, so no help layer comes up over the list and takes the
        // taps meant for its rows.
        for (int page : {1, 2, 3, 5, 6})
            seedStoreBool("simHelpFirstViewList0" + std::to_string(page), true);
        // Ten minutes, one minute and fifty minutes old, so newest first the characters stand 2,
        // 1, 3, which is not the order of their ids.
        seedStore("simChara01QuestionNo01ReadTime", kStart - 600);
        seedStore("simChara02QuestionNo01ReadTime", kStart - 60);
        seedStore("simChara03QuestionNo01ReadTime", kStart - 3000);
        // Must come before a test calls reachHome(), because the archive is expected on disk once
        // home is reached.
        ZedeVuv::setServerBaseUrl(server.base());
        server.serve("/ad.png", {"200 OK", std::string(adPicture.begin(), adPicture.end())});
        // Recorded under their JNI signatures: "(Ljava/lang/String;)V" takes one string and
        // returns nothing. javaCalls() lists what was recorded.
        for (const auto& [name, signature] :
             std::vector<std::pair<const char*, const char*>>{{"showOpenUrl", "(Ljava/lang/String;)V"},
                                                             {"trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                                                             {"clickNativeAd", "()V"}})
            java().record(GameSettings::kMainActivityClass, name, signature);
        Ext::JavaNativeMethods::registerAll();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        common::GameManager::getInstance()->getNativeAdsData(true);
        // The promotion address is static and the archive is a file on disk. Both outlive the
        // fixture, so they are put back here for the next test.
        ZedeVuv::setServerBaseUrl(AdSettings::kPromotionBaseUrl);
        std::filesystem::remove(ZedeVuv::getZipPath());
    }

    // The activity hands a native ad over on its own thread, as the phone does.
    static void deliverNativeAd(const std::vector<std::string>& texts)
    {
        // The texts are, in order, the address a tap opens, the picture's address, the title and a
        // second line. The thread is joined at once, so the native call has returned before the
        // test takes its next step.
        std::thread activity([texts] { engine::JavaBridge::getInstance().callNativeMethod("getNativeCallBack", texts); });
        activity.join();
    }
    ::testing::AssertionResult openMessenger()
    {
        // Home must be up already; unlike the helper of the same name in the Messenger fixture,
        // this one does not call reachHome(). That leaves room to hand over an ad in between.
        if (auto tapped = run("tap menuOpenButton\nrun 0.5\ntap limeButton"); !tapped)
            return tapped;
        return run("run 1\nwait-workers\nwait-for talkList 2");
    }
    // The talk list is tab 3 of the messenger. Null on other screens, which ids() turns into an
    // empty list and row() into null.
    Lime::LimeTalkLayer* talkList() const
    {
        auto* screen = dynamic_cast<Lime::LimeLayer*>(find("LimeLayer"));
        return screen ? dynamic_cast<Lime::LimeTalkLayer*>(screen->getTabLayer(3)) : nullptr;
    }
    // Row ids from top to bottom: 1 to 3 are characters, 98 is the native ad and 99 the entry from
    // the archive.
    std::vector<int> ids() const
    {
        std::vector<int> out;
        if (Lime::LimeTalkLayer* list = talkList())
            for (const auto& row : list->getList())
                out.push_back(row.id);
        return out;
    }
    // The list holds the reference and the caller gets a plain pointer, so fetch the row again
    // after a step that may remake the list.
    Lime::ListItem* row(int id) const
    {
        if (Lime::LimeTalkLayer* list = talkList())
            for (const auto& r : list->getList())
                if (r.id == id)
                    return r.item.get();
        return nullptr;
    }
    static std::string label(Lime::ListItem* item, int tag)
    {
        auto* l = item ? dynamic_cast<engine::Label*>(item->getChildByTag(tag)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    // What a character row's badge shows, "" when hidden.
    static std::string badge(Lime::ListItem* item)
    {
        // A null item gives "" as well, the same as a hidden badge.
        return item && item->getTalkNumBatch()->isVisible() ? item->getTalkNum()->getString() : "";
    }
    std::string footerBadge() const
    {
        auto* screen = dynamic_cast<Lime::LimeLayer*>(find("LimeLayer"));
        Lime::FooterItem* bar = screen ? screen->getLimeFooter() : nullptr;
        return bar && bar->getTalkNumBatch()->isVisible() ? bar->getTalkNum()->getString() : "";
    }
    // The cast is there because java() is not const. Each line is the method's name and its
    // arguments parted by spaces, as in "trackEvent ZedeVuv Android net.example.good1".
    std::vector<std::string> javaCalls() const { return const_cast<TalkListPlay*>(this)->java().callLines(); }
    int requestsFor(const std::string& path) const
    {
        // rfind() from position 0 matches at the start of the request only, and the space after
        // the path ends it, so "/ad.png" does not count a request for "/ad.png2".
        int n = 0;
        for (const std::string& r : server.requests())
            n += r.rfind("GET " + path + " ", 0) == 0;
        return n;
    }
    // The expected badge is asked of the data manager for the character's current question, so it
    // follows along when a second question arrives. Tests assert that it is above 0 first, because
    // a hidden badge reads "" and not "0".
    static int previewCount(int relationId)
    {
        auto* data = common::DataManager::getInstance();
        return data->getLimeAggregateNum(relationId, data->getCharaQuestionNo(relationId));
    }

    const Bytes adPicture = stripes(64, 64);
    enginetest::LocalHttpServer server;
};

TEST_F(TalkListPlay, TheDownloadedEntryAndTheNativeAdTakeTheirPlacesAndOpenTheirAddresses)
{
    VariantVector entries;
    // Each rank gets one entry that may be offered and one that may not, so the outcome holds
    // whichever rank is picked.
    for (int rank = 1; rank <= 5; ++rank) {
        // The app itself stands first in every rank and is never offered.
        entries.push_back(entry("SELF", GameSettings::kPackageId, "self.png", rank));
        entries.push_back(entry("好游戏" + std::to_string(rank), "net.example.good" + std::to_string(rank), "good.png", rank));
    }
    server.serve(kArchivePath, {"200 OK", archive(entries, {{"good.png", png(60, 60, 0xC0)}, {"self.png", png(60, 60, 0)}})});
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(ZedeVuv::isZipExist());
    // Handed over before the list opens, so that row 98 is there when the list is made.
    deliverNativeAd({"https://ad.example/landing", server.url("/ad.png"), "限时活动开始啦", "点这里看看"});
    ASSERT_TRUE(openMessenger());

    // Newest first: 2 (a minute ago), 1, 3; the ad near the top, the entry near the end.
    const std::vector<int> order = ids();
    // Three characters, the ad and the promotion entry.
    ASSERT_EQ(order.size(), 5u);
    std::vector<int> characters;
    std::copy_if(order.begin(), order.end(), std::back_inserter(characters), [](int id) { return id < 98; });
    EXPECT_EQ(characters, (std::vector<int>{2, 1, 3}));
    const auto place = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    // Places count from 0, so the ad is first or second and the entry fourth or fifth. An absent
    // id would give 5, which fails the first check but passes the second; the null check on
    // row(99) below covers that case.
    EXPECT_LE(place(98), 1);
    EXPECT_GE(place(99), 3);

    // Each row's badge is its unread count, the tab bar's their sum.
    int total = 0;
    // Characters only: the "PR" badges of rows 98 and 99 add nothing to the sum in the tab bar.
    for (int id : {1, 2, 3}) {
        ASSERT_GT(previewCount(id), 0);
        EXPECT_EQ(badge(row(id)), std::to_string(previewCount(id))) << id;
        total += previewCount(id);
    }
    EXPECT_EQ(footerBadge(), std::to_string(total));

    Lime::ListItem* promotion = row(99);
    ASSERT_NE(promotion, nullptr);
    const std::string title = label(promotion, Lime::ListItem::kTitleTag);
    // Only the beginning is compared, since the digit after it is the rank, and any of the five
    // may have been picked.
    EXPECT_EQ(title.rfind("好游戏", 0), 0u) << title;
    EXPECT_NE(promotion->getChildByTag(Lime::ListItem::kPictureTag), nullptr) << "the picture comes from the archive";
    EXPECT_EQ(badge(promotion), "PR");
    EXPECT_EQ(label(row(98), Lime::ListItem::kTitleTag), "限时活动开始啦");
    EXPECT_EQ(badge(row(98)), "PR");

    // Read from the entry the list really chose, so the expected lines fit any rank: for
    // "net.example.good3" the store address ends in "?id=net.example.good3".
    const std::string package = talkList()->getAdsList().at("AndroidURL").asString();
    ASSERT_TRUE(run("tap talkRow99\ntap talkRow98"));
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{
                               "showOpenUrl " + std::string(GameSettings::kStoreDetailsUrl) + "?id=" + package,
                               "trackEvent ZedeVuv Android " + package, "showOpenUrl https://ad.example/landing",
                               "clickNativeAd"}));

    // The ad's picture was asked for once, however many frames and refreshes went by.
    ASSERT_TRUE(run("run 3\nwait-workers\nrun 1"));
    EXPECT_EQ(requestsFor("/ad.png"), 1);
}

TEST_F(TalkListPlay, AHostileArchiveAndAdOpenNothing)
{
    // Thirteen characters, then one cut off in its middle: the cut-off bytes do not count.
    const std::string brokenTitle = "广告标题党广告标题党广告标\xE6\xA0";
    // The package name carries characters that none may have, and the picture's name climbs out of
    // its folder. The other entries are all the app itself, which is not offered, so this one has
    // to fill row 99.
    VariantVector entries{entry(brokenTitle, "net.example&referrer=evil#Intent;end", "../ZedeVuv/zv_uranai.png", 9)};
    for (int rank = 1; rank <= 5; ++rank)
        entries.push_back(entry("SELF", GameSettings::kPackageId, "self.png", rank));
    server.serve(kArchivePath, {"200 OK", archive(entries, {{"self.png", png(60, 60, 0)}})});
    ASSERT_TRUE(reachHome());
    // The address has an intent scheme in place of https, and the title begins with two bytes of a
    // four-byte UTF-8 character that is never completed. The label is expected without those
    // bytes.
    deliverNativeAd({"intent://evil#Intent;scheme=market;end", server.url("/ad.png"), "\xF0\x9F" "坏广告", "x"});
    ASSERT_TRUE(openMessenger());

    Lime::ListItem* promotion = row(99);
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(label(promotion, Lime::ListItem::kTitleTag), "广告标题党广告标题党广告标");
    EXPECT_EQ(promotion->getChildByTag(Lime::ListItem::kPictureTag), nullptr) << "no picture by a path out";
    EXPECT_EQ(label(row(98), Lime::ListItem::kTitleTag), "坏广告");
    // Looks at all the text on screen, not just row 99, so the app's own entry may not turn up
    // anywhere.
    for (const std::string& text : runner().visibleTexts())
        EXPECT_EQ(text.find("SELF"), std::string::npos);

    ASSERT_TRUE(run("tap talkRow99\ntap talkRow98"));
    // Both rows exist and take the tap, yet nothing reaches the activity, neither an address nor
    // the trackEvent and clickNativeAd reports.
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_TRUE(run("expect-log \"AndroidURL\" is no package name"));
}

} // namespace

namespace {

// Every character has answered its first question, which was read; the second questions
// arrive 20 s (character 3), 40 s (1) and 60 s (2) after the start. Ads are off.
class ArrivingMessages : public TalkListPlay {
protected:
    void SetUp() override
    {
        TalkListPlay::SetUp();
        seedStoreBool("simItemAds", true);
        // Indexed by character id, so the first element is only a filler: character 1 gets 40, 2
        // gets 60 and 3 gets 20.
        const int arrival[] = {0, 40, 60, 20};
        for (int c = 1; c <= 3; ++c) {
            const std::string id = "0" + std::to_string(c);
            seedStore("simUserChoiceChara" + id + "QuestionNo01", "AnswerGood");
            seedStore("simUserChoiceTimeChara" + id + "QuestionNo01", kStart - 300);
            // The space at the start is part of the key; without it a different key would be
            // seeded.
            seedStore(" simUserChara" + id + "QuestionBrowse", 1);
            seedStore("simChara" + id + "QuestionPushRead", 1);
            // The answer and read times are the same for all three characters, which leaves the id
            // to decide the first order.
            seedStore("simChara" + id + "QuestionPushReadTime", kStart - 200);
            seedStore("simChara" + id + "QuestionNo02ReadTime", kStart + arrival[c]);
        }
    }
};

TEST_F(ArrivingMessages, EachArrivalMovesItsRowUpAndRaisesTheBadges)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openMessenger());
    // Three rows exactly: with ads off, neither 98 nor 99 takes a place.
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3})) << "answered in the same second: by id";
    EXPECT_EQ(footerBadge(), "");
    for (int id : {1, 2, 3})
        EXPECT_EQ(badge(row(id)), "") << id;

    // untilSecond counts from kStart, arrived is the character whose second question has come by
    // then, and order is the rows expected from top to bottom.
    struct Step {
        int untilSecond;
        int arrived;
        std::vector<int> order;
    };
    // Each stop is six seconds after an arrival and well before the next: 26 follows the one at 20
    // and precedes the one at 40. In the second step 1 has just arrived, 3 came before it, and 2
    // still waits with its old time.
    const Step steps[] = {{26, 3, {3, 1, 2}}, {46, 1, {1, 3, 2}}, {66, 2, {2, 1, 3}}};
    int total = 0;
    for (const Step& s : steps) {
        // Reaching home and opening the messenger have used up some time already, so only the rest
        // is run: if the clock stands at kStart + 5, the first step runs 21 seconds.
        const int now = static_cast<int>(clock().now());
        ASSERT_TRUE(run("run " + std::to_string(kStart + s.untilSecond - now) + "\nwait-workers\nrun 1\nwait-workers"));
        EXPECT_EQ(storeInt("simChara0" + std::to_string(s.arrived) + "QuestionNo"), 2) << s.arrived;
        EXPECT_EQ(ids(), s.order) << "after " << s.arrived;
        ASSERT_GT(previewCount(s.arrived), 0);
        EXPECT_EQ(badge(row(s.arrived)), std::to_string(previewCount(s.arrived)));
        // Rows that arrived earlier are not opened, so they stay unread and the sum grows with
        // each step.
        total += previewCount(s.arrived);
        EXPECT_EQ(footerBadge(), std::to_string(total)) << "after " << s.arrived;
        EXPECT_EQ(storeInt("simTalkbatch"), total);
    }
}

} // namespace

namespace {

TEST_F(TalkListPlay, TheTalkListAsThePlayerSeesIt)
{
    VariantVector entries;
    // The same entry in all five ranks, so the screenshot looks alike whichever rank is picked.
    for (int rank = 1; rank <= 5; ++rank)
        entries.push_back(entry("星空喵喵岛", "net.example.hoshineko", "cat.png", rank));
    const auto picture = engine::FileUtils::getInstance().getDataFromFile(TEST_RESOURCES_DIR "/ZedeVuv/zv_hoshineko.png");
    ASSERT_TRUE(picture);
    server.serve(kArchivePath, {"200 OK", archive(entries, {{"cat.png", *picture}})});
    ASSERT_TRUE(reachHome());
    deliverNativeAd({"https://ad.example/landing", server.url("/ad.png"), "限时活动开始啦", "每天登录领取礼物"});
    ASSERT_TRUE(openMessenger());
    // The ad's picture, fetched meanwhile, shows from the next time the list is made.
    // (The download's reply is decoded on a worker of its own.)
    ASSERT_TRUE(run("run 1\nwait-workers\nrun 1"));
    // The fetched picture is cached under its own address.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(server.url("/ad.png")));
    // Leaving for home and coming back makes the list anew, this time with the picture in the
    // cache.
    ASSERT_TRUE(run("tap tabHome\nrun 1\nwait-for MenuHeaderItem"));
    ASSERT_TRUE(openMessenger());
    ASSERT_TRUE(run("run 1"));
    expectScreenshot("talk_list");
}

} // namespace

namespace {

TEST_F(TalkListPlay, AConversationSlidesInFromTheListAndBackOutWithItsBadgeCleared)
{
    seedStoreBool("simItemAds", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openMessenger());
    // Both numbers are taken before the conversation opens, because opening it changes the stored
    // total.
    const int before = storeInt("simTalkbatch");
    const int unread = previewCount(2);
    ASSERT_GT(unread, 0);
    ASSERT_EQ(badge(row(2)), std::to_string(unread));

    ASSERT_TRUE(tap("talkRow2"));
    // One frame only: the transition is the running scene just while it slides, and the
    // conversation's own scene follows it.
    frames(1);
    EXPECT_NE(dynamic_cast<engine::TransitionSlideInR*>(engine::Director::getInstance()->getRunningScene()), nullptr)
        << "slides in from the right";
    ASSERT_TRUE(run("run 1\nwait-workers\nwait-for LimeTalkDetailLayer 2"));
    EXPECT_EQ(common::GameManager::getInstance()->getViewRelationId(), 2);
    // Only this character's share goes: with 6 unread in all and 2 of them here, 4 remain.
    EXPECT_EQ(storeInt("simTalkbatch"), before - unread);
    EXPECT_FALSE(common::DataManager::getInstance()->getLimeAggregateFlag(2, 1));
    // The first visit opens the character's card; it closes by its button.
    for (int i = 0; i < 3 && runner().isShown("closeButton"); ++i)
        ASSERT_TRUE(run("tap closeButton\nrun 1"));

    ASSERT_TRUE(tap("onBackBtn"));
    frames(1);
    EXPECT_NE(dynamic_cast<engine::TransitionSlideInL*>(engine::Director::getInstance()->getRunningScene()), nullptr)
        << "the messenger slides in from the left";
    ASSERT_TRUE(run("run 1\nwait-workers\nwait-for talkList 2"));
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 3);
    EXPECT_EQ(badge(row(2)), "") << "read";
    // A sum of 0 hides the badge, so "" is expected then and not "0".
    EXPECT_EQ(footerBadge(), before - unread > 0 ? std::to_string(before - unread) : "");
}

} // namespace
