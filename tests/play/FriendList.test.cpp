/*
 * Checks the messenger's friend list on a running game: the order, place and texts of its rows,
 * the choice of a favourite, scrolling, and the requests its buttons send to the screen. Seeds go
 * into the store before startOn(2), which opens the list from them. Choosing a favourite rebuilds
 * the rows, so the tests look a row up again by its id after such a tap.
 */
#include "MessengerTest.h"

#include "GameItems/LimeItems/FriendItem.h"
#include "GameLayers/Lime/LimeFriendLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::MessengerTest;
using Lime::FriendItem;

class FriendList : public MessengerTest {
protected:
    // A missing node counts as not shown, so a false result doesn't prove that the button exists.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    engine::ScrollView* view() const { return friends()->getScrollView(); }
};

TEST_F(FriendList, AGameInProgressListsTheOpenCharactersHighestFirstWithTheDefaultFavourite)
{
    // 0.9 lies just under the 1 % limit, and 95.7 tells cutting off from rounding: the row must
    // read 95%, not 96%.
    seedStoreFloat("simChara02MaxParam", 0.9f);
    seedStoreFloat("simChara03MaxParam", 95.7f);
    ASSERT_TRUE(startOn(2));
    EXPECT_EQ(rowIds(), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(expectText("友だち（3人）"));
    for (FriendItem* r : rows()) {
        EXPECT_FALSE(shown(r->getHappyEndButton())) << r->getRelationTag();
        EXPECT_TRUE(shown(r->getAfterStoryButton()));
        // This test seeds no favourite, so character 1 is marked by default.
        EXPECT_EQ(r->getAfterStoryPicture(), r->getRelationTag() == 1 ? "bt_favorite_on.png" : "bt_favorite_off.png");
    }
    EXPECT_EQ(row(3)->getHeartNum()->getString(), "95%");
    EXPECT_EQ(row(2)->getHeartNum()->getString(), "0%") << "under 1 % the layout's text stays";
    EXPECT_EQ(row(1)->getListName()->getString(), "夏树");
    // Flush under the title, the highest id first.
    const float titleBottom = view()->getChildren().front()->getPositionY();
    EXPECT_FLOAT_EQ(row(3)->getPositionY() + row(3)->getContentSize().height, titleBottom);
    // Rows are placed by their lower edge, with y growing upwards: the top of row 2, 160 above its
    // position, meets the bottom of row 3.
    EXPECT_FLOAT_EQ(row(2)->getPositionY() + 160, row(3)->getPositionY());
}

TEST_F(FriendList, ChoosingTheFavouriteStoresItAndRebuildsTheListAtOnce)
{
    ASSERT_TRUE(startOn(2));
    ASSERT_TRUE(tapIn(row(3), "onAfterStory"));
    EXPECT_EQ(storeInt("simCharaMyFavorite"), 3);
    // The same ids in the same order, but the rows are new objects; a pointer taken before the tap
    // must not be used any more.
    ASSERT_EQ(rowIds(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(row(3)->getAfterStoryPicture(), "bt_favorite_on.png");
    EXPECT_EQ(row(1)->getAfterStoryPicture(), "bt_favorite_off.png");
    EXPECT_TRUE(expectText("友だち（3人）"));
    EXPECT_EQ(view()->getChildrenCount(), 4u) << "the title and three rows, nothing left over";
    // Again on another row, the button's own handler taking its row down each time.
    ASSERT_TRUE(tapIn(row(2), "onAfterStory"));
    EXPECT_EQ(storeInt("simCharaMyFavorite"), 2);
    EXPECT_EQ(row(2)->getAfterStoryPicture(), "bt_favorite_on.png");
    EXPECT_TRUE(run("expect-log favourite is character 2"));
}

TEST_F(FriendList, ARowThatRebuildsTheListFromItsHandlerLivesUntilTheHandlerReturns)
{
    ASSERT_TRUE(startOn(2));
    FriendItem* first = row(1);
    ASSERT_NE(first, nullptr);
    // Called straight, with only the list holding the row: the rebuild takes it away while
    // the handler still runs (the sanitizer builds catch any touch after it was freed).
    first->__onAfterStory(nullptr, 0);
    EXPECT_TRUE(run("expect-log favourite is character 1"));
    EXPECT_EQ(rowIds(), (std::vector<int>{3, 2, 1}));
    // The old pointer may dangle by now, so it is compared by address and never followed.
    EXPECT_NE(row(1), first);
}

TEST_F(FriendList, AListLongerThanTheViewScrollsToEveryRow)
{
    // Five more characters join the three that are already open, which makes eight rows of 160, or
    // 1280 below the title.
    for (int c = 4; c <= 8; ++c)
        open(c);
    ASSERT_TRUE(startOn(2));
    ASSERT_EQ(rowIds(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    const float title = view()->getChildren().front()->getContentSize().height;
    EXPECT_FLOAT_EQ(view()->getInnerContainerSize().height, title + 8 * 160);
    EXPECT_GT(view()->getInnerContainerSize().height, view()->getViewSize().height);
    EXPECT_TRUE(expectText("友だち（8人）"));
    // The lowest row is below the view until the player drags the list up.
    EXPECT_FALSE(runner().isShown("Dialog::CharaDetailDialog"));
    const auto bottomOf = [](engine::Node* node) { return node->convertToWorldSpace(engine::Vec2(0, 0)).y; };
    EXPECT_LT(bottomOf(row(1)), bottomOf(view()));
    // The drag moves 700 units upwards, and the second after it lets the scrolling end before
    // positions are read.
    ASSERT_TRUE(run("drag 320,300 320,1000 20\nrun 1"));
    // Half a unit of tolerance absorbs float error at the end of the scroll.
    EXPECT_GE(bottomOf(row(1)), bottomOf(view()) - 0.5f) << "the last row is in the view";
    ASSERT_TRUE(tapIn(row(1), "charaDetailButton"));
    ASSERT_TRUE(run("run 0.5"));
    EXPECT_TRUE(run("expect Dialog::CharaDetailDialog"));
}

TEST_F(FriendList, TheButtonsAskTheScreenForTheStoriesAndTheCard)
{
    cleared(2, 88.0f);
    ASSERT_TRUE(startOn(2));
    EXPECT_TRUE(shown(row(2)->getHappyEndButton()));
    EXPECT_FALSE(shown(row(1)->getHappyEndButton()));
    ASSERT_TRUE(tapIn(row(2), "onHappyEnd"));
    // Comparing the whole list also proves that one tap sent exactly one request.
    EXPECT_EQ(asked, (std::vector<std::string>{"SimViewCharaEd03 2"}));
    // The story covers the list, so it has to be gone before another row can be tapped.
    ASSERT_TRUE(run("run 0.5\ntap skipButton\nrun 2.5\nexpect-gone Typewriter::TypewriterLayer"));
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 2) << "a story from the list returns to it";
    ASSERT_TRUE(tapIn(row(3), "charaDetailButton"));
    ASSERT_TRUE(run("run 0.5\nexpect Dialog::CharaDetailDialog"));
    EXPECT_EQ(asked.back(), "SimViewCharaDetail 3");
}

} // namespace
