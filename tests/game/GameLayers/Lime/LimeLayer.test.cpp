/*
 * Tests two parts of the messenger: the after-stories that become unlocked when its screen is
 * created, and the tab bar at its foot. Both fixtures write their starting state through
 * DataManager before making the object under test, since creation is when it is read. The tab bar
 * tests then find tabs by their view number and judge them by the picture they display.
 */
#include "GameItems/LimeItems/FooterItem.h"
#include "GameItems/LimeItems/FooterItemCreator.h"
#include "GameLayers/Lime/LimeLayer.h"
#include "game/GameItems/WidgetTest.h"

#include "Common/DataManager.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

namespace {

using Lime::FooterItem;

// ---- After-stories ----

class AfterStoryUnlockTest : public gametest::WidgetTest {
protected:
    // Making the messenger screen unlocks what has become due.
    static void makeMessenger()
    {
        // The screen is never added to the layer, so whatever it unlocks has to happen inside
        // create(). The RefPtr lets it go when this helper returns.
        engine::RefPtr<Lime::LimeLayer> screen(Lime::LimeLayer::create());
        ASSERT_NE(screen.get(), nullptr);
    }
    common::DataManager* data = common::DataManager::getInstance();
};

TEST_F(AfterStoryUnlockTest, MakingTheMessengerUnlocksTheBestLovedAndTheFavouriteOnce)
{
    // The values sit on both sides of the limit: 95.0 is enough and 94.9 is not. Character 3 is
    // far below it and can qualify only as the favourite.
    ASSERT_TRUE(data->setCharaMaxParam(1, 95.0f));
    ASSERT_TRUE(data->setCharaMaxParam(2, 94.9f));
    ASSERT_TRUE(data->setCharaMaxParam(3, 10.0f));
    ASSERT_TRUE(data->setCharaMaxParam(4, 100.0f));
    ASSERT_TRUE(data->setMyFavorite(3));
    // A control run: affection and favourite are already in place, yet nothing may unlock.
    makeMessenger();
    EXPECT_EQ(data->getTotalEndingClear(), 0) << "nothing before character 8's happy ending";
    EXPECT_FALSE(data->getAfterStoryFirstClear(1));

    ASSERT_TRUE(data->setHappyEndFirstClear(8, true));
    ASSERT_TRUE(data->setAfterStoryFirstClear(4, true)); // unlocked before
    makeMessenger();
    EXPECT_TRUE(data->getAfterStoryFirstClear(1));
    EXPECT_FALSE(data->getAfterStoryFirstClear(2));
    EXPECT_TRUE(data->getAfterStoryFirstClear(3)) << "the favourite, whatever its affection";
    // The 2 stands for characters 1 and 3. Character 4 also has enough affection, but its flag was
    // already set, so it adds nothing.
    EXPECT_EQ(data->getTotalEndingClear(), 2);
    makeMessenger();
    EXPECT_EQ(data->getTotalEndingClear(), 2) << "each counted once";
}

// ---- Tab bar ----

struct Views : engine::Ref {
    void tab(engine::Ref* node) { tags.push_back(dynamic_cast<engine::Node*>(node)->getTag()); }
    std::vector<int> tags;
};

class FooterItemTest : public gametest::WidgetTest {
protected:
    // The layer keeps the bar on stage. A test that makes several removes each one before the
    // next.
    FooterItem* bar(int view)
    {
        FooterItem* made = Lime::FooterItemCreator::createItem(view);
        EXPECT_NE(made, nullptr);
        if (made)
            layer->addChild(made);
        return made;
    }
    // Each menu item carries its view number as its tag. The result is null when no item has that
    // tag, and shows() needs a real item.
    static engine::MenuItemImage* tab(FooterItem* bar, int view)
    {
        for (engine::Node* item : bar->getMenu()->getChildren())
            if (item->getTag() == view)
                return dynamic_cast<engine::MenuItemImage*>(item);
        return nullptr;
    }
    // Compares the normal, unpressed image with the named frame. An image that is not a Sprite
    // counts as not showing it.
    static bool shows(engine::MenuItemImage* item, const std::string& frame)
    {
        auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return picture && picture->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
};

TEST_F(FooterItemTest, TheCurrentTabIsOnAndTheOthersOff)
{
    FooterItem* footer = bar(3);
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(shows(tab(footer, 3), "lime_talk_on.png"));
    EXPECT_TRUE(shows(tab(footer, 2), "lime_friends_off.png"));
    EXPECT_TRUE(shows(tab(footer, 4), "lime_list_off.png"));
    EXPECT_TRUE(shows(tab(footer, 1), "lime_home_off.png"));
    // Both tabs are checked after the switch, as the old one has to be painted off as well as the
    // new one on.
    footer->setMenuItem(4);
    EXPECT_TRUE(shows(tab(footer, 4), "lime_list_on.png"));
    EXPECT_TRUE(shows(tab(footer, 3), "lime_talk_off.png"));
}

TEST_F(FooterItemTest, TheBadgeShowsTheStoredUnreadCount)
{
    struct Case {
        int stored;
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{12, true}, Case{-3, false}, Case{1, true}}) {
        // Stored before the bar is made, because the badge is checked straight after creation. A
        // negative count hides it just as 0 does.
        ASSERT_TRUE(common::DataManager::getInstance()->setLimeBatch(c.stored));
        FooterItem* footer = bar(3);
        EXPECT_EQ(footer->getTalkNumBatch()->isVisible(), c.shown) << c.stored;
        if (c.shown) {
            EXPECT_EQ(footer->getTalkNum()->getString(), std::to_string(c.stored));
        }
        footer->removeFromParent();
    }
}

TEST_F(FooterItemTest, TabsCallTheHandlerAndHomePostsTheClose)
{
    engine::RefPtr<Views> views(new Views);
    // Drops the reference that came with new, leaving the RefPtr as the owner.
    views->release();
    FooterItem* footer = bar(3);
    footer->setCallBackView(views.get(), &Views::tab);
    gametest::PostRecorder posts({"SimLimeClose"});
    // Ends on tab 3, so the later check can tell that the home tap left that picture on.
    for (int view : {2, 4, 3})
        tap(tab(footer, view));
    EXPECT_EQ(views->tags, (std::vector<int>{2, 4, 3}));
    EXPECT_TRUE(shows(tab(footer, 3), "lime_talk_on.png"));
    tap(tab(footer, 1));
    EXPECT_EQ(posts.count("SimLimeClose"), 1u);
    // Still three entries: the home tab posts its notification and does not go through the
    // handler.
    EXPECT_EQ(views->tags.size(), 3u);
    EXPECT_TRUE(shows(tab(footer, 3), "lime_talk_on.png")) << "the home tab paints nothing new";

    engine::LogCapture log;
    // An empty handler replaces the earlier one, so this tap can only be logged.
    footer->setCallBackView(CallBackHandler());
    tap(tab(footer, 2));
    EXPECT_EQ(log.count("onBegin:: non _handler"), 1u);
}

} // namespace
