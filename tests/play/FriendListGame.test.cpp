/*
 * Checks the friend list against stored games at different stages, from a first start to every
 * ending reached, and against a character list with irregular keys. The staged test is
 * parameterised: its setup turns a Stage into store entries, and its body compares the opened list
 * with the results written in the same Stage. Opening the messenger itself unlocks due
 * after-stories and counts them, so all seeds must be in place before startOn. The last fixture
 * swaps the resource root for a temporary one to change the character list without touching the
 * real data.
 */
#include "MessengerTest.h"

#include "GameItems/LimeItems/FriendItem.h"
#include "GameLayers/Lime/LimeFriendLayer.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using gametest::MessengerTest;
using Lime::FriendItem;
using Lime::LimeFriendLayer;

// Null gives false, so a button that doesn't exist passes as hidden.
bool shown(engine::Node* node)
{
    return node && node->isVisible();
}

// One moment of a whole game, as the store holds it, and the friend list it shows.
struct Stage {
    const char* name;
    std::set<int> open;
    // Characters whose happy ending was reached once, with their best affection.
    std::map<int, float> cleared;
    int favorite;
    // After-stories unlocked before the messenger opens (and counted then).
    std::set<int> unlockedBefore;
    // What the list shows.
    std::vector<int> rows;
    std::set<int> afterStoryButtons; // shown with "end_after.png"; empty: favourite buttons
    // Unlocks made by this opening alone; endingTotal adds the earlier ones. In the last stage 2
    // were unlocked before and 3 are new, which gives 5.
    int unlockedNow;
    int endingTotal;
};

class FriendListOverAGame : public MessengerTest, public ::testing::WithParamInterface<Stage> {
protected:
    // The base setup comes first because the seeds need its store; the screen is opened later, in
    // the test body.
    void SetUp() override
    {
        MessengerTest::SetUp();
        const Stage& stage = GetParam();
        for (int c : stage.open)
            open(c);
        for (auto [c, best] : stage.cleared)
            cleared(c, best);
        seedStore("simCharaMyFavorite", stage.favorite);
        for (int c : stage.unlockedBefore)
            seedStoreBool(key("simChara%02dAfterStoryClear", c), true);
        // The counter has to agree with the flags above, or the difference taken in the test would
        // not be the number of new unlocks.
        seedStore("simTotalEndingClear", static_cast<int>(stage.unlockedBefore.size()));
    }
};

TEST_P(FriendListOverAGame, RowsButtonsAndUnlocksFollowTheStoredGame)
{
    const Stage& stage = GetParam();
    ASSERT_TRUE(startOn(2));
    EXPECT_EQ(storeInt("simTotalEndingClear") - static_cast<int>(stage.unlockedBefore.size()), stage.unlockedNow);
    EXPECT_EQ(storeInt("simTotalEndingClear"), stage.endingTotal);
    ASSERT_EQ(rowIds(), stage.rows);
    char count[64];
    std::snprintf(count, sizeof count, LimeFriendLayer::kCountText, static_cast<int>(stage.rows.size()));
    EXPECT_TRUE(expectText(count));
    // Clearing character 8 switches the whole list from favourite buttons to after-story buttons.
    // Seven cleared characters without 8 don't, which the SevenCleared stage covers.
    const bool afterStories = stage.cleared.count(8) > 0;
    for (FriendItem* r : rows()) {
        const int c = r->getRelationTag();
        SCOPED_TRACE("character " + std::to_string(c));
        EXPECT_EQ(shown(r->getHappyEndButton()), stage.cleared.count(c) > 0);
        if (afterStories) {
            EXPECT_EQ(r->getAfterStoryPicture(), "end_after.png");
            // The picture is set on locked rows too; only the visibility tells locked from
            // unlocked.
            EXPECT_EQ(shown(r->getAfterStoryButton()), stage.afterStoryButtons.count(c) > 0);
        } else {
            EXPECT_TRUE(shown(r->getAfterStoryButton()));
            EXPECT_EQ(r->getAfterStoryPicture(), c == stage.favorite ? "bt_favorite_on.png" : "bt_favorite_off.png");
        }
        if (auto best = stage.cleared.find(c); best != stage.cleared.end()) {
            char percent[16];
            // The cast cuts the fraction off: 94.9 is expected as 94% and 99.5 as 99%.
            std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(best->second));
            EXPECT_EQ(r->getHeartNum()->getString(), percent);
        }
    }
    // Opened again, the messenger counts nothing twice.
    EXPECT_EQ(LimeFriendLayer::unlockDueAfterStories(), 0);
    EXPECT_EQ(storeInt("simTotalEndingClear"), stage.endingTotal);
}

// Characters 1, 3, 5 and 8 reach 95 by themselves, 5 exactly. With 4 as the favourite that makes
// five unlocks. With 7 as the favourite 4 stays locked, and since 7 and 8 are already unlocked,
// only 1, 3 and 5 are new.
const std::map<int, float> kAllCleared = {{1, 96.0f}, {2, 94.9f}, {3, 100.0f}, {4, 50.0f},
                                          {5, 95.0f}, {6, 80.0f}, {7, 20.0f}, {8, 99.5f}};

// The stage name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Stages, FriendListOverAGame,
    ::testing::Values(
        Stage{"FirstStart", {1, 2, 3}, {}, 1, {}, {3, 2, 1}, {}, 0, 0},
        Stage{"TwoDatesDone", {1, 2, 3, 4, 5}, {{1, 88.0f}, {2, 81.5f}}, 2, {}, {5, 4, 3, 2, 1}, {}, 0, 0},
        Stage{"SevenCleared", {1, 2, 3, 4, 5, 6, 7, 8},
              {{1, 96.0f}, {2, 94.9f}, {3, 100.0f}, {4, 50.0f}, {5, 95.0f}, {6, 80.0f}, {7, 20.0f}}, 4, {},
              {8, 7, 6, 5, 4, 3, 2, 1}, {}, 0, 0},
        // Best 95 or more, or the favourite (4, at 50): unlocked and counted once each;
        // 94.9 stays locked.
        Stage{"EveryEnding", {1, 2, 3, 4, 5, 6, 7, 8}, kAllCleared, 4, {}, {8, 7, 6, 5, 4, 3, 2, 1},
              {1, 3, 4, 5, 8}, 5, 5},
        // 7 was unlocked at an earlier opening: it stays, and is not counted again.
        Stage{"EveryEndingOpenedBefore", {1, 2, 3, 4, 5, 6, 7, 8}, kAllCleared, 7, {7, 8},
              {8, 7, 6, 5, 4, 3, 2, 1}, {1, 3, 5, 7, 8}, 3, 5}),
    [](const ::testing::TestParamInfo<Stage>& info) { return std::string(info.param.name); });

// Every character is cleared and 4 is the favourite, so 8 is unlocked by its 99.5 while 7, at 20,
// stays locked.
class AfterStories : public MessengerTest {
protected:
    void SetUp() override
    {
        MessengerTest::SetUp();
        for (auto [c, best] : kAllCleared)
            cleared(c, best);
        seedStore("simCharaMyFavorite", 4);
    }
};

TEST_F(AfterStories, AnUnlockedAfterStoryIsAskedForAndALockedOneNeverIs)
{
    ASSERT_TRUE(startOn(2));
    // Rows 8 and 7 stand at the top of the view.
    ASSERT_TRUE(tapIn(row(8), "onAfterStory"));
    EXPECT_EQ(asked, (std::vector<std::string>{"SimViewCharaEdAfter 8"}));
    ASSERT_TRUE(run("run 0.5\ntap skipButton\nrun 2.5\nexpect-gone Typewriter::TypewriterLayer"));
    EXPECT_EQ(storeInt("simCharaMyFavorite"), 4) << "no favourite is chosen any more";
    // Character 7's button is hidden; a press that still reaches it does nothing.
    ASSERT_FALSE(shown(row(7)->getAfterStoryButton()));
    ASSERT_TRUE(tapIn(row(7), "onAfterStory"));
    // The direct call gets past the hidden button and tests the handler's own check; the request
    // count must stay at 1.
    row(7)->__onAfterStory(nullptr, 0);
    EXPECT_EQ(asked.size(), 1u);
    // The date story plays again from the list for every cleared character.
    ASSERT_TRUE(tapIn(row(8), "onHappyEnd"));
    EXPECT_EQ(asked.back(), "SimViewCharaEd03 8");
}

// A character list whose keys are not exactly 1 to N.
class OddCharacterList : public MessengerTest {
protected:
    // Builds a resource folder of links to the real one, in which only the character list is a new
    // file, and then makes it the resource root.
    void SetUp() override
    {
        MessengerTest::SetUp();
        namespace fs = std::filesystem;
        // Read before the root is replaced; afterwards it would name the temporary folder.
        const fs::path repository = engine::FileUtils::getInstance().getResourceRoot();
        const fs::path root = dataFolder() / "res";
        fs::create_directories(root / "GameText");
        // GameText becomes a real folder with its files linked one by one. If the folder itself
        // were a link, the new list would be written into the real data.
        for (const auto& entry : fs::directory_iterator(repository))
            if (entry.path().filename() != "GameText")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        // The list is left out for the same reason: writing through a link would overwrite its
        // target.
        for (const auto& entry : fs::directory_iterator(repository / "GameText"))
            if (entry.path().filename() != "CharacterList.plist")
                fs::create_symlink(entry.path(), root / "GameText" / entry.path().filename());
        const engine::VariantMap list =
            engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharacterList.plist");
        engine::VariantMap odd;
        // 1, 2, 5 and 12 (a gap and an id above eight), and keys that are no relation id.
        for (const auto& [k, v] : std::map<std::string, std::string>{
                 {"1", "1"}, {"2", "2"}, {"5", "5"}, {"12", "8"}, {"x", "3"}, {"07", "7"}, {"-3", "4"}, {"0", "6"}}) {
            engine::VariantMap entry = list.at(v).asVariantMap();
            entry["RelationID"] = engine::VariantValue(std::atoi(k.c_str()));
            odd[k] = engine::VariantValue(entry);
        }
        // A fatal failure here leaves the setup, and the test body is then skipped; TearDown still
        // runs and copes with the empty pointer.
        ASSERT_TRUE(engine::PropertyList::writeXmlFile(engine::VariantValue(odd),
                                                      (root / "GameText" / "CharacterList.plist").string()));
        resources = std::make_unique<gametest::ScopedResourceRoot>(root.string() + "/");
        // 7 is opened too, so that its missing row can only be due to the key "07", not to a
        // closed character.
        for (int c : {5, 12, 7})
            open(c);
    }
    void TearDown() override
    {
        // The base is taken down while the replaced root still stands; the root is given back
        // afterwards.
        MessengerTest::TearDown();
        resources.reset();
    }
    std::unique_ptr<gametest::ScopedResourceRoot> resources;
};

TEST_F(OddCharacterList, TheListTakesEveryRelationIdAndLeavesOutTheRest)
{
    // The ids sort as numbers, 12 before 5; as text "12" would come after "2" and "5" in this
    // order.
    EXPECT_EQ(LimeFriendLayer::relationIdsHighestFirst(), (std::vector<int>{12, 5, 2, 1}));
    ASSERT_TRUE(startOn(2));
    EXPECT_EQ(rowIds(), (std::vector<int>{12, 5, 2, 1}));
    EXPECT_TRUE(expectText("友だち（4人）"));
    EXPECT_TRUE(run("expect-log character list key \"x\" is no relation id"));
    ASSERT_TRUE(tapIn(row(12), "onAfterStory"));
    EXPECT_EQ(storeInt("simCharaMyFavorite"), 12);
    EXPECT_EQ(rowIds(), (std::vector<int>{12, 5, 2, 1}));
}

} // namespace
