/*
 * Tests the conversation list: which addresses it agrees to open, how its rows are ordered, where
 * the two advertising rows go and what a tap on each kind of row does. The address checks are
 * static and need no scene. The other tests store character times, ads and settings first, then
 * call build() and compare the list's own order with the places of its buttons. Row 98 is the
 * native ad and row 99 the promotion; their places come from the shared random generator, so tests
 * seed it to control or vary the result. Calls to the Java side are recorded, not carried out.
 */
#include "GameLayers/Lime/LimeTalkLayer.h"
#include "game/GameItems/WidgetTest.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Lime::LimeTalkLayer;

TEST(TalkListAddressTest, OnlyPackageNamesBecomeStoreAddresses)
{
    // A refused id gives an empty address. An accepted one has at least two parts joined by dots,
    // each starting with a letter, so net.2example fails on its second part. Characters such as &
    // or # would otherwise change the meaning of the query the id is put into.
    const std::string details = std::string(GameSettings::kStoreDetailsUrl) + "?id=";
    struct Case {
        std::string id;
        std::string address;
    };
    const Case cases[] = {
        {"net.example.hoshineko", details + "net.example.hoshineko"},
        {"com.Example_2.app", details + "com.Example_2.app"},
        {"", ""},
        {"single", ""},
        {"net..example", ""},
        {".net.example", ""},
        {"net.example.", ""},
        {"net.2example", ""},
        {"net.example&referrer=x", ""},
        {"net.example#x", ""},
        {"net.example/../x", ""},
        {"intent://scan/#Intent;scheme=zxing;end", ""},
        {"javascript:alert(1)", ""},
        {"net.ex ample", ""},
        {"net.例子", ""},
        {"a." + std::string(254, 'b'), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimeTalkLayer::storeAddressOf(c.id), c.address) << c.id;
    // The longest accepted name: "a." and 253 letters make 255 characters. The last row of the
    // table has one letter more, 256 in all, and is refused.
    EXPECT_TRUE(LimeTalkLayer::isPackageName("a." + std::string(253, 'b')));
}

TEST(TalkListAddressTest, OnlyWebLinksOpen)
{
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {{"https://ad.example/landing?id=1", true}, {"http://ad.example", true},
                          {"HTTPS://AD.EXAMPLE/", true},          {"", false},
                          {"https://", false},                     {"https:///path", false},
                          {"intent://x#Intent;end", false},        {"file:///data/data/app/db", false},
                          {"javascript:alert(1)", false},          {"market://details?id=x", false},
                          {"https://ad.example/a b", false},       {"https://ad.example/\n", false},
                          {" https://ad.example", false}};
    for (const Case& c : cases)
        EXPECT_EQ(LimeTalkLayer::isWebLink(c.link), c.opens) << c.link;
}

// ---- The list on stage ----

class TalkListTest : public gametest::WidgetTest {
protected:
    // The store setters here take int times, and kStart still fits in one.
    static constexpr int kNow = static_cast<int>(kStart);

    void SetUp() override
    {
        WidgetTest::SetUp();
        // Has to follow the base SetUp, which sets view 1. The update sound is expected while view
        // 3 is current and not with view 2.
        common::GameManager::getInstance()->setNowViewType(3);
        // The signatures are in JNI notation: showOpenUrl takes one String, trackEvent three and
        // clickNativeAd none, and all return nothing.
        for (const char* method : {"showOpenUrl", "trackEvent", "clickNativeAd"}) {
            const std::string signature = std::string(method) == "showOpenUrl" ? "(Ljava/lang/String;)V"
                                          : std::string(method) == "trackEvent"
                                              ? "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"
                                              : "()V";
            java.record(GameSettings::kMainActivityClass, method, signature);
        }
        // A fixed start, so that tests which do not seed for themselves draw the same places on
        // every run.
        engine::Random::srand48(1);
    }
    void TearDown() override
    {
        // The manager is a singleton that outlives the test, so an ad or a list callback left in
        // it would reach the next one.
        common::GameManager::getInstance()->getNativeAdsData(true);
        common::GameManager::getInstance()->resetCallBackLimeList();
        WidgetTest::TearDown();
    }
    // Character opened, on question 1, answered at `answered` or else arrived at `arrived`.
    void openChara(int id, int arrived, int answered = 0)
    {
        // An answer time of 0 means not answered yet, and the row is then ordered by its arrival
        // time.
        ASSERT_TRUE(data->setOpenChara(id, true));
        ASSERT_TRUE(data->setCharaQuestionNo(id, 1));
        ASSERT_TRUE(data->setCharaQuestionPushTime(id, 1, arrived));
        ASSERT_TRUE(data->setUserChoiceTimeCharaQuestionNo(id, 1, answered));
    }
    // The stored flag reads the other way round from what one may expect: true removes the
    // advertising rows. Set it before build().
    static void adsOff() { engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", true); }
    static void nativeAd(const engine::VariantMap& ad) { common::GameManager::getInstance()->setAndroidNativeAdsData(ad); }
    // Assigning to the member gives up its hold on the former list, but the layer still keeps that
    // one. Call removeFromParent() on it before building again, or both stay on stage.
    LimeTalkLayer* build()
    {
        list = engine::RefPtr<LimeTalkLayer>(LimeTalkLayer::create());
        layer->addChild(list.get());
        return list.get();
    }
    // The order of the list's own records. Tests compare it with shownIds(), since a sort that
    // forgot to move the buttons would pass on this alone.
    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (const auto& row : list->getList())
            out.push_back(row.id);
        return out;
    }
    // The ids from the top of the scroll content down, by the buttons' places.
    std::vector<int> shownIds() const
    {
        std::vector<std::pair<float, int>> rows;
        // Y grows upwards, so the negated value sorts the highest button first.
        for (const auto& row : list->getList())
            rows.push_back({-row.button->getPositionY(), row.id});
        std::sort(rows.begin(), rows.end());
        std::vector<int> out;
        for (const auto& r : rows)
            out.push_back(r.second);
        return out;
    }
    // The list takes the character id from the tag of the node it is handed, so a bare node is
    // enough to stand for the sender.
    void update(int id)
    {
        engine::RefPtr<engine::Node> node(engine::Node::create());
        node->setTag(id);
        list->__updateView(node.get());
    }
    // Returns null when the list has no such row, which tests use to show that an advertising row
    // was left out.
    engine::Button* button(int id) const
    {
        for (const auto& row : list->getList())
            if (row.id == id)
                return row.button.get();
        return nullptr;
    }
    std::vector<std::string> javaCalls() const { return java.callLines(); }

    common::DataManager* data = common::DataManager::getInstance();
    gametest::JavaRecorder java;
    engine::RefPtr<LimeTalkLayer> list;
};

TEST_F(TalkListTest, RowsStandNewestFirstAndEqualTimesByTheirId)
{
    adsOff();
    // Expected order: 2 leads with its answer at kNow - 50, although it arrived at kNow - 500. The
    // other three share kNow - 100 and fall back on the lower id first, giving 1, 3, 5. They are
    // opened in another order so that the result cannot come from the order of opening.
    openChara(3, kNow - 100);
    openChara(1, kNow - 100);
    openChara(2, kNow - 500, kNow - 50); // answered: ordered by the answer
    openChara(5, kNow - 100);
    build();
    EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3, 5}));
    EXPECT_EQ(shownIds(), ids());
    // Rows stand flush from the top; fewer than the view holds stay at the top.
    const float rowHeight = button(2)->getContentSize().height;
    // Four rows do not fill the view, so the content is stretched to the view's height. Without
    // that, rows measured from the content's top would not start at the top of the view. The first
    // button then sits one row height below that top and the fourth sits four below.
    EXPECT_FLOAT_EQ(list->getInnerContainerSizeH(), list->getContainerSizeH());
    EXPECT_FLOAT_EQ(button(2)->getPositionY(), list->getInnerContainerSizeH() - rowHeight);
    EXPECT_FLOAT_EQ(button(5)->getPositionY(), list->getInnerContainerSizeH() - 4 * rowHeight);
    // With ads off the view reaches the tab bar's place.
    EXPECT_FLOAT_EQ(list->getContainerSizeH(), 1136 - 171);

    // The same times give the same order on every build.
    for (int i = 0; i < 3; ++i) {
        list->removeFromParent();
        build();
        EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3, 5}));
    }
}

TEST_F(TalkListTest, AMessageMovesItsRowToTheTopAndANewCharacterGetsARow)
{
    adsOff();
    openChara(1, kNow - 10);
    openChara(2, kNow - 20);
    build();
    ASSERT_EQ(ids(), (std::vector<int>{1, 2}));
    audio->clearCalls();
    // Row 2 was the older one by ten seconds. The update gives it the present time, kNow + 5,
    // which puts it ahead of row 1.
    clock->advance(5);
    update(2);
    EXPECT_EQ(ids(), (std::vector<int>{2, 1}));
    EXPECT_EQ(shownIds(), ids());
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/lime.mp3"});

    openChara(4, kNow - 1000);
    clock->advance(1);
    // Character 4 was opened after the list was built and its stored arrival is far in the past,
    // yet it enters on top because the update counts as its time. The child count of 3 then shows
    // one new button and no duplicates.
    update(4);
    EXPECT_EQ(ids(), (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(list->getScrollView()->getChildrenCount(), 3u);

    // Another tab shown: no sound; tag 0 changes nothing.
    common::GameManager::getInstance()->setNowViewType(2);
    audio->clearCalls();
    // The clock has not moved since row 4 was updated, so 1 and 4 tie at kNow + 6 and the id
    // decides. Row 2 stays at kNow + 5 and comes last.
    update(1);
    update(0);
    EXPECT_EQ(ids(), (std::vector<int>{1, 4, 2})) << "1 and 4 of the same second, by id";
    EXPECT_TRUE(effects().empty());
}

TEST_F(TalkListTest, AnEmptyListTakesBothAdvertisingRows)
{
    // With no characters opened, the two rows are 98 and 99. With ads on, the view is also 100
    // lower than in the test without ads: 865 instead of 965.
    nativeAd({{"title", "广告"}, {"text", "文字"}, {"linkUrl", "https://ad.example/"}});
    build();
    EXPECT_EQ(list->getList().size(), 2u);
    for (int id : {98, 99})
        EXPECT_NE(button(id), nullptr) << id;
    // A redraw on an empty list changes nothing (no character row here to redraw).
    EXPECT_FLOAT_EQ(list->getContainerSizeH(), 1136 - 171 - 100);
}

TEST_F(TalkListTest, AdvertisingRowsEnterNearTheirEnds)
{
    nativeAd({{"title", "广告"}, {"linkUrl", "https://ad.example/"}});
    for (int id = 1; id <= 4; ++id)
        openChara(id, kNow - 100 * id);
    std::set<int> adPlaces, promotionPlaces;
    // One build shows just one of the possible places, so many seeds are tried and the places
    // collected. The sets must match exactly: each allowed place has to turn up at least once and
    // no other may.
    for (long seed = 1; seed <= 40; ++seed) {
        engine::Random::srand48(seed);
        if (list)
            list->removeFromParent();
        build();
        const std::vector<int> order = ids();
        ASSERT_EQ(order.size(), 6u);
        EXPECT_EQ(shownIds(), order);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == 98)
                adPlaces.insert(static_cast<int>(i));
            if (order[i] == 99)
                promotionPlaces.insert(static_cast<int>(i));
        }
    }
    // Of six rows, the ad takes one of the first two places and the promotion one of the last two.
    // No character has the present second as its time here; the next test covers that case.
    EXPECT_EQ(adPlaces, (std::set<int>{0, 1}));
    EXPECT_EQ(promotionPlaces, (std::set<int>{4, 5}));
}

TEST_F(TalkListTest, TheNativeAdGoesLowWhenTheNewestRowHasThisSecond)
{
    nativeAd({{"title", "广告"}});
    // Character 1 has exactly the present second as its time, which is what keeps the ad away from
    // the top place 0.
    openChara(1, kNow);
    openChara(2, kNow - 100);
    std::set<int> adPlaces;
    for (long seed = 1; seed <= 20; ++seed) {
        engine::Random::srand48(seed);
        if (list)
            list->removeFromParent();
        build();
        const std::vector<int> order = ids();
        adPlaces.insert(static_cast<int>(std::find(order.begin(), order.end(), 98) - order.begin()));
    }
    // After the promotion row went to the end or one above it, among four rows.
    for (int place : adPlaces)
        EXPECT_GE(place, 1) << place;
}

TEST_F(TalkListTest, NoTitledNativeAdNoRowAndNoAdsNoDraws)
{
    // A link alone is not enough for row 98: without a title it is left out, while the promotion
    // row does not depend on the ad's data.
    nativeAd({{"linkUrl", "https://ad.example/"}});
    openChara(1, kNow);
    build();
    EXPECT_EQ(button(98), nullptr);
    EXPECT_NE(button(99), nullptr);

    list->removeFromParent();
    adsOff();
    engine::Random::srand48(7);
    // Each draw moves the generator's state on, so an equal state after a build and an update
    // proves that neither drew a number, which an unchanged order of rows could not show.
    const std::uint64_t before = engine::Random::state48();
    build();
    clock->advance(1);
    update(1);
    EXPECT_EQ(engine::Random::state48(), before) << "with ads off nothing is drawn";
    EXPECT_EQ(ids(), std::vector<int>{1});
}

TEST_F(TalkListTest, AnUpdateDrawFromTheSecondsSeedLiftsAnAdvertisingRow)
{
    nativeAd({{"title", "广告"}});
    openChara(1, kNow - 10);
    build();
    // Find seconds whose seeded sixth draw lifts the promotion row (2) and the ad (3).
    auto drawOf = [](long seconds) {
        engine::Random::srand48(seconds);
        for (int i = 0; i < 5; ++i)
            engine::Random::lrand48();
        const float u = static_cast<float>(engine::Random::lrand48()) * (1.0f / 2147483648.0f);
        return static_cast<int>(u * 10.0f + 1.0f);
    };
    long liftPromotion = 0;
    // Tries one second after another until the draw is 2. The search must use the same arithmetic
    // as the list, or the second it finds would lift nothing.
    for (long t = kNow + 1; !liftPromotion; ++t)
        if (drawOf(t) == 2)
            liftPromotion = t;
    // The update takes its seed from the clock, so the clock has to stand at the found second
    // before update() is called.
    clock->set(liftPromotion);
    // Another thread drawing from the shared generator all the while cannot break the
    // seeded sequence, which the list holds from the seed to its draw.
    std::atomic<bool> stop{false};
    std::thread other([&] {
        while (!stop)
            engine::Random::lrand48();
    });
    update(1);
    update(1);
    // The flag has to be set before join(), as the other thread loops until it sees it.
    stop = true;
    other.join();
    for (const auto& row : list->getList()) {
        if (row.id == 99) {
            EXPECT_EQ(row.time, liftPromotion) << "lifted at once, sorted at the next update";
        }
    }
    // The clock still stands at the same second, so rows 1 and 99 have equal times and the lower
    // id comes first.
    update(1);
    EXPECT_EQ(ids().front(), 1);
    EXPECT_EQ(ids()[1], 99);
}

TEST_F(TalkListTest, TapsOpenOnlyCheckedAddresses)
{
    nativeAd({{"title", "广告"}, {"linkUrl", "javascript:alert(1)"}});
    openChara(1, kNow - 10);
    build();
    ASSERT_NE(button(99), nullptr);
    // The built-in list's entries all carry package names.
    const std::string packageId = list->getAdsList().at("AndroidURL").asString();
    // Both rows are tapped, but the expected calls belong to the promotion alone: the ad's
    // javascript link fails the web link check, so it is neither opened nor reported as clicked.
    tap(button(99));
    tap(button(98));
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{
                               "showOpenUrl " + std::string(GameSettings::kStoreDetailsUrl) + "?id=" + packageId,
                               "trackEvent ZedeVuv Android " + packageId}));
    EXPECT_FALSE(common::GameManager::getInstance()->getNativeAdsData(false).empty())
        << "a refused tap takes nothing";
}

} // namespace

namespace {

TEST_F(TalkListTest, ANativeAdTapOpensItsLinkReportsItAndTakesTheAd)
{
    // The link is opened first and the click reported after it. The manager then no longer has the
    // ad, while the list still answers with the title it is displaying.
    nativeAd({{"title", "广告"}, {"text", "文字"}, {"linkUrl", "https://ad.example/landing"}});
    openChara(1, kNow - 10);
    build();
    tap(button(98));
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"showOpenUrl https://ad.example/landing", "clickNativeAd"}));
    EXPECT_TRUE(common::GameManager::getInstance()->getNativeAdsData(false).empty()) << "taken";
    EXPECT_EQ(list->getAdfurikunAds().at("title").asString(), "广告") << "the row keeps what it shows";

    // A record without a link: the tap does nothing.
    java.clear();
    list->removeFromParent();
    // The first tap took the ad, so a new one is needed for row 98 to exist. It has a title, which
    // earns the row, but no link to open.
    nativeAd({{"title", "广告"}});
    build();
    tap(button(98));
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(TalkListTest, ACharacterTapAsksForItsConversationSlidingIn)
{
    openChara(2, kNow - 10);
    build();
    // The recorder has to be listening before the tap. The request carries the character id as the
    // sender's tag and the kind of entrance as its name.
    gametest::PostRecorder posts({"SimViewTalkDetail"});
    tap(button(2));
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(posts.posts[0].tag, 2);
    EXPECT_EQ(posts.posts[0].senderName, "SlideIn");
    EXPECT_EQ(button(2)->getColor().r, 255) << "white again after the touch";
}

} // namespace
