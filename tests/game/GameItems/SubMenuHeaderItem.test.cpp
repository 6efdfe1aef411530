/*
 * Checks the header bar of the sub screens: how a balance is split into four digits, which buttons
 * each view number shows, and what a tap on them does. The digit test runs without a scene. The
 * others build a header with open(), which stores it in the fixture, so open() has to come before
 * shown() or payFrames(), both of which read that member. The balance itself lives in PointManager
 * and reaches the digit sprites when the header is created or told to refresh.
 */
#include "GameItems/SubMenuHeaderItem.h"
#include "GameItems/SubMenuHeaderItemCreator.h"
#include "WidgetTest.h"

#include "Common/PointManager.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <climits>

namespace {

using SubMenu::SubMenuHeaderItem;

// Index 0 is the thousands place, so 1234 fills {1, 2, 3, 4}. Joining the places without padding
// means a place holding 10 or more would lengthen the string and fail the comparison.
std::string digits(int points)
{
    int d[4];
    SubMenuHeaderItem::pointDigits(points, d);
    return std::to_string(d[0]) + std::to_string(d[1]) + std::to_string(d[2]) + std::to_string(d[3]);
}

TEST(SubMenuHeaderPointsTest, FourDigitsWithLeadingZerosAndNoSmallerBalanceThanHeld)
{
    // Both ends are clamped: below 0 reads 0000, and 10000 is the first value held at 9999. Simply
    // dropping its top digit would have shown 0000.
    const std::vector<std::pair<int, std::string>> cases = {
        {7, "0007"},    {0, "0000"},    {-1, "0000"},    {-500000, "0000"}, {9999, "9999"},
        {1234, "1234"}, {10000, "9999"}, {12345, "9999"}, {INT_MAX, "9999"},
    };
    for (const auto& [points, shown] : cases)
        EXPECT_EQ(digits(points), shown) << points;
}

struct Back : engine::Ref {
    void back(engine::Ref* sender) { senders.push_back(sender); }
    std::vector<engine::Ref*> senders;
};

class SubMenuHeaderTest : public gametest::WidgetTest {
protected:
    // An empty title picks the creator call without a title. A failed creation returns null, so
    // the caller's own assertion can stop the test.
    SubMenuHeaderItem* open(int view, const std::string& title = "")
    {
        header = title.empty() ? SubMenu::SubMenuHeaderItemCreator::createUi(view)
                               : SubMenu::SubMenuHeaderItemCreator::createUi(view, title);
        EXPECT_NE(header, nullptr);
        if (!header)
            return nullptr;
        header->setPosition(0, 1136);
        layer->addChild(header);
        return header;
    }
    // "H" help shown, "B" back shown, "P" points shown, after the timeline has ended.
    std::string shown()
    {
        frame(0.1f);
        std::string out;
        if (header->getHelpPicture()->isVisible() && header->getHelpButton()->isVisible())
            out += 'H';
        // A picture visible without its button would merely leave the letter out of the result, so
        // the pair is compared separately to report a half-shown button.
        EXPECT_EQ(header->getHelpPicture()->isVisible(), header->getHelpButton()->isVisible());
        if (header->getBackPicture()->isVisible() && header->getBackButton()->isVisible())
            out += 'B';
        EXPECT_EQ(header->getBackPicture()->isVisible(), header->getBackButton()->isVisible());
        if (header->getChildByName("pointBox")->isVisible())
            out += 'P';
        return out;
    }
    // Reads the digits from the sprite frames, not from visibility, so it also works while the box
    // is hidden. Place 3 is the leftmost digit and place 0 the units, the reverse of the index
    // order in digits().
    std::string payFrames() const
    {
        std::string out;
        auto* cache = engine::SpriteFrameCache::getInstance();
        for (int place = 3; place >= 0; --place)
            for (int d = 0; d < 10; ++d)
                if (header->getPayItem(place)->isFrameDisplayed(cache->getSpriteFrameByName("item_" + std::to_string(d) + ".png")))
                    out += std::to_string(d);
        return out;
    }

    SubMenuHeaderItem* header = nullptr;
};

TEST_F(SubMenuHeaderTest, EachViewShowsItsButtons)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "H"}, {3, "H"}, {4, ""}, {5, "B"}, {6, "B"}, {7, "BP"}, {8, "B"}, {1, "B"},
    };
    for (const auto& [view, expected] : cases) {
        ASSERT_NE(open(view), nullptr);
        EXPECT_EQ(shown(), expected) << "view " << view;
        // Each pass leaves the layer empty again, so one header at a time is on stage.
        layer->removeChild(header);
    }
}

TEST_F(SubMenuHeaderTest, ChangingTheViewSwitchesTheButtons)
{
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(shown(), "H");
    // The same header is changed all the way through, so a button left over from the view before
    // would appear as an extra letter.
    header->changeHeader(8, "title_setting.png");
    EXPECT_EQ(shown(), "B");
    header->changeHeader(2, "");
    EXPECT_EQ(shown(), "H") << "help again, back as the timeline leaves it";
    header->changeHeader(5, "");
    EXPECT_EQ(shown(), "B");
    header->changeHeader(7, "");
    EXPECT_EQ(shown(), "BP");
}

TEST_F(SubMenuHeaderTest, TheTitleTakesTheNamedFrameAndAnEmptyNameKeepsIt)
{
    ASSERT_NE(open(8, "title_setting.png"), nullptr);
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(header->getTitleImage()->isFrameDisplayed(cache->getSpriteFrameByName("title_setting.png")));
    header->changeHeader(3, "");
    EXPECT_TRUE(header->getTitleImage()->isFrameDisplayed(cache->getSpriteFrameByName("title_setting.png")));
}

TEST_F(SubMenuHeaderTest, TheShopShowsTheBalance)
{
    // The balance is set before the header is made, because the first check reads the digits
    // without any refresh. Going from 9999 to 3080 then shows that zeros are repainted too.
    common::PointManager::setPoint(7);
    ASSERT_NE(open(7, "title_item.png"), nullptr);
    EXPECT_EQ(payFrames(), "0007");
    common::PointManager::setPoint(12345);
    header->setPoint();
    EXPECT_EQ(payFrames(), "9999");
    common::PointManager::setPoint(3080);
    header->setPoint();
    EXPECT_EQ(payFrames(), "3080");
}

TEST_F(SubMenuHeaderTest, ARefreshOutsideTheShopKeepsThePointsHidden)
{
    common::PointManager::setPoint(40);
    ASSERT_NE(open(6), nullptr);
    header->setPoint();
    EXPECT_EQ(payFrames(), "0040");
    EXPECT_EQ(shown(), "B");
}

TEST_F(SubMenuHeaderTest, HelpPostsTheViewAndBackCallsTheScreen)
{
    gametest::PostRecorder posts({"simMainHelp"});
    ASSERT_NE(open(3), nullptr);
    frame(0.1f);
    tap(header->getHelpButton());
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(posts.posts[0].tag, 3);

    Back back;
    header->changeHeader(5, "");
    frame(0.1f);
    // Capturing starts just before the first back tap, which has no handler yet and must log once.
    // The single sender recorded afterwards shows that this tap was not kept for later, and that
    // the handler receives the header, not the button.
    engine::LogCapture log;
    tap(header->getBackButton());
    EXPECT_EQ(log.count("__onBackBtn:: non _handler"), 1u);
    header->setCallBackBackBtn(&back, &Back::back);
    tap(header->getBackButton());
    EXPECT_EQ(back.senders, std::vector<engine::Ref*>{header});
    EXPECT_TRUE(effects().empty()) << "neither button plays a sound";
}

} // namespace
