/*
 * Checks the help pages: which layout a view number loads, where the page's elements end up, which
 * picture the friends page shows and how a touch closes it. The position tests load the same
 * layout twice, once through HelpLayerCreator and once through LayoutCreator alone, then apply the
 * expected shifts to the plain copy and compare the lists. Flags in the key-value store steer the
 * creator, so they are set before a page is created.
 */
#include "DialogFixture.h"
#include "GameLayers/HelpLayer.h"
#include "GameLayers/HelpLayerCreator.h"

#include "Common/CommFunc.h"
#include "Common/LayoutCreator.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Help::HelpLayer;
using Help::HelpLayerCreator;

class HelpPagesTest : public gametest::DialogFixture {
protected:
    // The page's elements as the layout places them, read without the creator's changes.
    static std::vector<float> layoutYs(int view)
    {
        std::vector<float> ys;
        HelpLayer* raw = common::LayoutCreator::create<HelpLayer>("HelpLayer", HelpLayerCreator::layoutFile(view));
        // A layer or page that fails to load yields an empty list.
        if (raw && raw->getPage())
            for (engine::Node* child : raw->getPage()->getChildren())
                ys.push_back(child->getPositionY());
        return ys;
    }
    // Takes the children in their stored order, the same order layoutYs() uses, so entries pair up
    // by index.
    static std::vector<float> ys(HelpLayer* layer)
    {
        std::vector<float> out;
        for (engine::Node* child : layer->getPage()->getChildren())
            out.push_back(child->getPositionY());
        return out;
    }
};

TEST_F(HelpPagesTest, EachViewHasItsPageAndTheOthersShowTheHomePage)
{
    // Views 4, 7 and 8 have no page of their own and fall back to the home layout of view 1.
    struct Case {
        int view;
        const char* file;
    } const cases[] = {{1, "ccbItems/HelpHomeLayer.ccbi"},        {2, "ccbItems/HelpLimeFriendLayer.ccbi"},
                       {3, "ccbItems/HelpLimeTalkLayer.ccbi"},     {4, "ccbItems/HelpHomeLayer.ccbi"},
                       {5, "ccbItems/HelpLimeTalkDetailLayer.ccbi"}, {6, "ccbItems/HelpQuestLayer.ccbi"},
                       {7, "ccbItems/HelpHomeLayer.ccbi"},        {8, "ccbItems/HelpHomeLayer.ccbi"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(HelpLayerCreator::layoutFile(c.view), c.file) << c.view;
        HelpLayer* page = HelpLayerCreator::createLayer(c.view);
        ASSERT_NE(page, nullptr) << c.view;
        ASSERT_NE(page->getPage(), nullptr) << c.view;
        // Every element 40 higher than the layout puts it, ads on.
        std::vector<float> expected = layoutYs(c.view);
        for (float& y : expected)
            y += HelpLayerCreator::kRaise;
        EXPECT_EQ(ys(page), expected) << c.view;
    }
}

TEST_F(HelpPagesTest, WithAdsOffTheSecondElementOfTheMessengerPagesGoesDownByTheFooterSpace)
{
    engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", true);
    for (int view : {1, 2, 3, 5, 6}) {
        HelpLayer* page = HelpLayerCreator::createLayer(view);
        ASSERT_NE(page, nullptr);
        std::vector<float> expected = layoutYs(view);
        for (float& y : expected)
            y += HelpLayerCreator::kRaise;
        // Only views 2, 3 and 5 move, and only their second child: its final height is layout +
        // kRaise - footer space. Views 1 and 6 keep the plain raise.
        if (view == 2 || view == 3 || view == 5)
            expected[1] -= common::CommFunc::getFooterSpace();
        EXPECT_EQ(ys(page), expected) << view;
    }
}

TEST_F(HelpPagesTest, TheFriendsPageShowsItsSecondPictureAfterCharacterEightsHappyEnding)
{
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (bool afterEight : {false, true}) {
        engine::KeyValueStore::getInstance().setBoolForKey("simChara08HappyEndFirstClear", afterEight);
        HelpLayer* page = HelpLayerCreator::createLayer(2);
        ASSERT_NE(page, nullptr);
        // The picture must be the layout's first child; the cast fails the test if another kind of
        // node stands there.
        auto* picture = dynamic_cast<engine::Sprite*>(page->getPage()->getChildren().at(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isFrameDisplayed(frames->getSpriteFrameByName(afterEight ? "help_friends2.png" : "help_friends1.png")))
            << afterEight;
    }
}

TEST_F(HelpPagesTest, AnyTouchThatEndsClosesThePageWhereverItEnds)
{
    // The first round lifts the finger where it went down, at (320, 900); the second drags it to
    // (10, 10) before lifting.
    for (bool elsewhere : {false, true}) {
        HelpLayer* page = open(HelpLayerCreator::createLayer(1));
        ASSERT_NE(page, nullptr);
        engine::RefPtr<HelpLayer> keep(page); // looked at after it closed
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {engine::Vec2(320, 900)});
        // The touch going down must not close the page; only its end does.
        EXPECT_EQ(page->getParent(), layer);
        if (elsewhere)
            engine::EventDispatcher::getMain()->handleTouchesMove({1}, {engine::Vec2(10, 10)});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {elsewhere ? engine::Vec2(10, 10) : engine::Vec2(320, 900)});
        EXPECT_EQ(page->getParent(), nullptr) << elsewhere;
    }
}

} // namespace
