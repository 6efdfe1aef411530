/*
 * Tests the quest screen against quest tables written for each test, from the claim notification
 * through to points, items, stored keys and the two lists of rows. A test builds a QuestAssets
 * folder, makes it the resource root, raises the counters the quests ask for and only then opens
 * the screen. Claims are posted as notifications, and the result is read from the dialog texts and
 * from DataManager and PointManager. The assets object and the resource root must stay alive as
 * long as the screen is in use.
 */
#include "Common/DataManager.h"
#include "Common/PointManager.h"
#include "GameItems/QuestItem.h"
#include "GameLayers/HelpLayer.h"
#include "GameLayers/QuestLayer.h"
#include "game/GameItems/WidgetTest.h"
#include "support/engine/StoreFileLock.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Quest::QuestLayer;

// One quest of a table written for a test.
struct QuestLine {
    std::string condition;
    std::string count; // written as an integer when it is all digits and short
    std::string item;  // "" writes no "item"
    int reward;        // < 0 writes no "count"
};

// The game's assets with a quest table of the test's own: every entry of Resources is linked
// into a new folder, whose GameInfo holds the given QuestText.plist.
class QuestAssets {
public:
    explicit QuestAssets(const std::vector<QuestLine>& quests)
    {
        // The process id and the object's address keep folders apart, both between test processes
        // running side by side and between two objects alive at once in one process.
        _folder = fs::temp_directory_path() / ("quest-assets-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(_folder / "GameInfo");
        const fs::path source(TEST_RESOURCES_DIR);
        // GameInfo is left out of the links because it has to be a real folder: one file in it is
        // replaced, and writing through a link would change the source assets.
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "GameInfo")
                fs::create_symlink(entry.path(), _folder / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(source / "GameInfo"))
            if (entry.path().filename() != "QuestText.plist")
                fs::create_symlink(entry.path(), _folder / "GameInfo" / entry.path().filename());
        std::ofstream out(_folder / "GameInfo" / "QuestText.plist");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
        for (const QuestLine& q : quests) {
            // Up to eight digits are written as an integer, which fits in 32 bits: "120" becomes
            // an integer, while a count of 121 digits stays a string and keeps its leading zeros.
            const bool number = !q.count.empty() && q.count.size() < 9 &&
                                q.count.find_first_not_of("0123456789") == std::string::npos;
            // The text shows the length of the count rather than the count, so a count of 121
            // digits gives "APP_LAUNCH 121" and not an overlong label.
            out << "<dict><key>text</key><string>" << q.condition << " " << q.count.size() << "</string>"
                << "<key>clear_condition</key><dict><key>condition</key><string>" << q.condition
                << "</string><key>count</key>"
                << (number ? "<integer>" + q.count + "</integer>" : "<string>" + q.count + "</string>") << "</dict>"
                << "<key>present_item</key><dict>";
            // An empty item or a negative reward leaves the whole key out, which is a different
            // case from writing an empty or zero value.
            if (!q.item.empty())
                out << "<key>item</key><string>" << q.item << "</string>";
            if (q.reward >= 0)
                out << "<key>count</key><integer>" << q.reward << "</integer>";
            out << "</dict></dict>\n";
        }
        out << "</array>\n</plist>\n";
    }
    ~QuestAssets()
    {
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw. remove_all
        // deletes the links themselves and does not follow them, so the source assets stay.
        fs::remove_all(_folder, ignored);
    }
    std::string root() const { return _folder.string() + "/"; }

private:
    fs::path _folder;
};

class QuestLayerTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        data = common::DataManager::getInstance();
        // Marks help page 6 as seen. Otherwise the first screen would open it in the dialog
        // container, where dialogTexts() would pick up its labels as well.
        data->setHelpFirstViewList(6, true);
    }

    // The quest screen on the running scene, its transition over.
    QuestLayer* openScreen()
    {
        QuestLayer* screen = QuestLayer::create();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        layer->addChild(screen);
        frame(0.25f);
        return screen;
    }
    // A claim as the row's button makes it.
    static void claim(int tag)
    {
        engine::Node* node = engine::Node::create();
        // The quest's index in the table travels as the node's tag; nothing else about the quest
        // is passed.
        node->setTag(tag);
        engine::NotificationCenter::getInstance().postNotification("SimQuestViewGetItem", node);
    }
    // The texts of the dialogs the screen shows.
    static std::vector<std::string> dialogTexts(QuestLayer* screen)
    {
        std::vector<std::string> texts;
        // Walks the node tree with a stack of its own instead of recursion. The order of the texts
        // follows the stack and not the screen, so callers should only ask whether a text is
        // there.
        std::vector<engine::Node*> open = {screen->getDialogContainer()};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (!node)
                continue;
            if (auto* label = dynamic_cast<engine::Label*>(node); label && !label->getString().empty())
                texts.push_back(label->getString());
            for (engine::Node* child : node->getChildren())
                open.push_back(child);
        }
        return texts;
    }
    // Compares whole texts, so a title is not found merely because it is part of a longer
    // sentence.
    static bool says(QuestLayer* screen, const std::string& text)
    {
        for (const std::string& t : dialogTexts(screen))
            if (t == text)
                return true;
        return false;
    }
    static int helpPages(QuestLayer* screen)
    {
        int pages = 0;
        for (engine::Node* child : screen->getDialogContainer()->getChildren())
            pages += dynamic_cast<Help::HelpLayer*>(child) != nullptr;
        return pages;
    }
    // Called between claims so that says() sees only the answer to the latest one.
    static void closeDialogs(QuestLayer* screen) { screen->getDialogContainer()->removeAllChildren(); }

    // The header is an entry with an id of its own, so a section without quests gives one id and
    // not an empty list.
    static std::vector<int> ids(const std::vector<QuestLayer::questListKey>& section)
    {
        std::vector<int> out;
        for (const auto& entry : section)
            out.push_back(entry.id);
        return out;
    }

    common::DataManager* data = nullptr;
};

TEST_F(QuestLayerTest, AHundredAndMoreQuestsKeepTheirSectionHeaders)
{
    std::vector<QuestLine> quests;
    // The counts run from 1 to 120, so the 150 launches below clear every quest and no claim can
    // fail for want of launches.
    for (int i = 0; i < 120; ++i)
        quests.push_back({"APP_LAUNCH", std::to_string(i + 1), "payItem", 1});
    QuestAssets assets(quests);
    gametest::ScopedResourceRoot root(assets.root());
    for (int i = 0; i < 150; ++i)
        data->setTotalAppLaunch();

    QuestLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // One header and 120 rows.
    ASSERT_EQ(screen->getNotReceived().size(), 121u);
    // Takes indices on both sides of 100 and the last row. None of them may be mistaken for a
    // header's id, or a header would move or vanish with the claim.
    for (int index : {99, 100, 119}) {
        claim(index);
        closeDialogs(screen);
    }
    EXPECT_EQ(common::PointManager::getPoint(), 3);
    EXPECT_EQ(data->getTotalQuestClear(), 3);
    const std::vector<int> received = ids(screen->getReceived());
    EXPECT_EQ(received, (std::vector<int>{QuestLayer::kReceivedHeaderId, 99, 100, 119}));
    // 121 entries less the three received; the header stays at the front.
    ASSERT_EQ(screen->getNotReceived().size(), 118u);
    EXPECT_EQ(screen->getNotReceived().front().id, QuestLayer::kNotReceivedHeaderId);
    for (const auto* section : {&screen->getNotReceived(), &screen->getReceived()})
        for (const auto& entry : *section)
            EXPECT_EQ(entry.node->getParent(), screen->getList()->getInnerContainer()) << entry.id;
    // Every entry is placed, top down: the received header sits right under the last row
    // still to be received.
    const engine::Node* lastOpen = screen->getNotReceived().back().node;
    const engine::Node* receivedHeader = screen->getReceived().front().node;
    // The y position is a node's lower edge here, so y plus height is its upper edge: under a row
    // at 500, a header 40 high has to lie at 460.
    EXPECT_FLOAT_EQ(receivedHeader->getPositionY() + receivedHeader->getContentSize().height, lastOpen->getPositionY());
}

TEST_F(QuestLayerTest, AClaimOutsideTheTableIsRefused)
{
    QuestAssets assets({{"APP_LAUNCH", "1", "payItem", 5}});
    gametest::ScopedResourceRoot root(assets.root());
    data->setTotalAppLaunch();
    QuestLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::LogCapture log;
    // The table holds one quest, so 0 is the only valid index. The tags try the first index past
    // the end, negative ones and larger ones, and each must log one refusal.
    for (int tag : {1, -1, -2, 99, 100, 1000})
        claim(tag);
    EXPECT_EQ(log.count("QuestLayer::__callQuestItem: no quest"), 6u);
    EXPECT_TRUE(dialogTexts(screen).empty());
    EXPECT_EQ(common::PointManager::getPoint(), 0);
    EXPECT_EQ(data->getTotalQuestClear(), 0);
    EXPECT_EQ(screen->getNotReceived().size(), 2u);
}

TEST_F(QuestLayerTest, AQuestThatNamesNoRewardIsNotReceived)
{
    // Three ways to name no reward: no item, no count, and a count of zero.
    QuestAssets assets({{"APP_LAUNCH", "1", "", 5}, {"APP_LAUNCH", "2", "payItem", -1}, {"APP_LAUNCH", "3", "payItem", 0}});
    gametest::ScopedResourceRoot root(assets.root());
    // Three launches meet the counts 1, 2 and 3, so the refusals below can come only from the
    // missing rewards.
    for (int i = 0; i < 3; ++i)
        data->setTotalAppLaunch();
    QuestLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        claim(index);
        EXPECT_TRUE(says(screen, "没有接受"));
        EXPECT_FALSE(says(screen, "接受了"));
        closeDialogs(screen);
    }
    EXPECT_EQ(data->getTotalQuestClear(), 0);
    EXPECT_EQ(common::PointManager::getPoint(), 0);
    EXPECT_FALSE(data->isQuestItemReceived("APP_LAUNCH_1"));
    EXPECT_FALSE(data->isQuestItemReceived("APP_LAUNCH_2"));
    EXPECT_FALSE(data->isQuestItemReceived("APP_LAUNCH_3"));
    EXPECT_EQ(ids(screen->getReceived()), std::vector<int>{QuestLayer::kReceivedHeaderId});
}

TEST_F(QuestLayerTest, LongKeysAreKeptWhole)
{
    // Two counts alike for their first 120 digits: cut at 99 bytes their keys would be one.
    const std::string zeros(120, '0');
    QuestAssets assets({{"APP_LAUNCH", zeros + "1", "payItem", 2}, {"APP_LAUNCH", zeros + "2", "payItem", 3}});
    gametest::ScopedResourceRoot root(assets.root());
    // As numbers the counts are 1 and 2, so three launches clear both quests and only their keys
    // tell them apart.
    for (int i = 0; i < 3; ++i)
        data->setTotalAppLaunch();
    QuestLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    claim(0);
    EXPECT_TRUE(says(screen, "接受了"));
    closeDialogs(screen);
    EXPECT_TRUE(data->isQuestItemReceived(("APP_LAUNCH_" + zeros + "1").c_str()));
    // The first claim must not mark the second quest, whose key differs only in its last digit.
    EXPECT_FALSE(data->isQuestItemReceived(("APP_LAUNCH_" + zeros + "2").c_str()));
    claim(1);
    EXPECT_TRUE(says(screen, "接受了"));
    // Both rewards arrive, 2 and 3 points; had the keys been cut, the second claim would be
    // answered as already received.
    EXPECT_EQ(common::PointManager::getPoint(), 5);
}

TEST_F(QuestLayerTest, EachClaimAnswersOnceAndTheRewardComesOnce)
{
    // One launch and one share clear the quests at index 0 and 2; the one at index 1 asks for nine
    // launches and stays open.
    QuestAssets assets({{"APP_LAUNCH", "1", "payItem", 5}, {"APP_LAUNCH", "9", "payItem", 5},
                        {"SNS_SHARE", "1", "staminaItem", 2}});
    gametest::ScopedResourceRoot root(assets.root());
    data->setTotalAppLaunch();
    data->setTotalSNSPosting();
    QuestLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The points and items are running totals after the step, not the gain of that step, so a
    // reward given twice shows up at once.
    struct Step {
        int index;
        const char* title;
        const char* text;
        int points;
        int items;
    };
    const std::vector<Step> steps = {
        {1, "没有接受", "请查看任务", 0, 0},    // not cleared
        {0, "接受了", "请查看道具界面", 5, 0},  // points
        {0, "没有接受", "已接受", 5, 0},        // a second claim gives nothing
        {2, "接受了", "请查看道具界面", 5, 2},  // stamina items
        {2, "没有接受", "已接受", 5, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        claim(s.index);
        EXPECT_TRUE(says(screen, s.title));
        EXPECT_TRUE(says(screen, s.text));
        closeDialogs(screen);
        EXPECT_EQ(common::PointManager::getPoint(), s.points);
        EXPECT_EQ(data->isItemStaminaAppear(), s.items);
    }
    EXPECT_EQ(data->getTotalQuestClear(), 2);
    // Only the quest never cleared is left open; the received rows stand in table order.
    EXPECT_EQ(ids(screen->getNotReceived()), (std::vector<int>{QuestLayer::kNotReceivedHeaderId, 1}));
    EXPECT_EQ(ids(screen->getReceived()), (std::vector<int>{QuestLayer::kReceivedHeaderId, 0, 2}));
    // A received row shows only its grey background and text.
    auto* row = dynamic_cast<Quest::QuestItem*>(screen->getReceived()[1].node);
    // Entry 0 of the section is its header, so entry 1 is the first received quest.
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getQuestButton()->isVisible());
    EXPECT_FALSE(row->getListNum()->isVisible());
    EXPECT_EQ(row->getListBg()->getColor(), engine::Color3B(166, 166, 166));
}

TEST_F(QuestLayerTest, AClaimTheStoreRefusesReceivesNothing)
{
    QuestAssets assets({{"APP_LAUNCH", "1", "payItem", 5}});
    gametest::ScopedResourceRoot root(assets.root());
    data->setTotalAppLaunch();
    QuestLayer* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    {
        // The lock lasts for this one claim. It is released at the end of the block, so that the
        // checks and the second claim below work on a store that accepts writes.
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        claim(0);
    }
    EXPECT_TRUE(says(screen, "没有接受"));
    closeDialogs(screen);
    EXPECT_EQ(common::PointManager::getPoint(), 0);
    EXPECT_EQ(data->getTotalQuestClear(), 0);
    EXPECT_FALSE(data->isQuestItemReceived("APP_LAUNCH_1"));
    EXPECT_EQ(ids(screen->getNotReceived()), (std::vector<int>{QuestLayer::kNotReceivedHeaderId, 0}));
    // A refused claim must leave the quest open, so the same claim succeeds once the store can be
    // written.
    claim(0);
    EXPECT_TRUE(says(screen, "接受了"));
    EXPECT_EQ(common::PointManager::getPoint(), 5);
}

TEST_F(QuestLayerTest, HelpPageSixOpensOnTheFirstVisitOnly)
{
    // Takes back the mark made in SetUp, so this screen counts as the first visit.
    data->setHelpFirstViewList(6, false);
    QuestLayer* first = openScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(helpPages(first), 1);
    EXPECT_TRUE(data->getHelpFirstViewList(6));
    // The first screen leaves the scene before the second opens; the mark it stored is all that
    // carries over between the visits.
    first->removeFromParent();
    frame(0);
    QuestLayer* second = openScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(helpPages(second), 0);
}

} // namespace
