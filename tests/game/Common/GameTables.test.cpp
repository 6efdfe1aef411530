/*
 * Checks the functions that read characters, scenarios, shop items and quests out of property
 * lists under the current resource root. The fixture tests point that root at small files with
 * known values and compare exact results. The content tests point it at the sample resources,
 * check relations that must hold whatever the texts say, and skip themselves when the content is
 * absent. Changing the data under test takes no more than putting another ScopedResourceRoot in
 * force. The last two tests also write progress through DataManager, so they set up a scoped store
 * and a Java recorder first.
 */
#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using common::SimFunc;
using engine::VariantMap;

// Runs its tests against the fixture folder. The root is a member, so it is in force before SetUp
// runs and is given up only after TearDown, when the fixture object is destroyed.
class GameTablesTest : public ::testing::Test {
protected:
    // The echo setting is static and outlives the fixture, so TearDown turns it on again for the
    // tests that follow.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    gametest::ScopedResourceRoot root{TEST_FIXTURES_DIR "/state"};
};

TEST_F(GameTablesTest, CharacterFieldsByIdAndByDictionary)
{
    // One row for a text field: the reader by relation number, the reader by a character's
    // dictionary, and the value both must give for character 3. An empty byId marks a field that
    // is checked by dictionary alone.
    struct Field {
        const char* name;
        std::function<std::string(int)> byId;
        std::function<std::string(const VariantMap&)> byMap;
        std::string ofCharacter3;
    };
    // Readers that come in both forms are overloaded on int and VariantMap. The lambdas pick one
    // overload each; a bare function name would be ambiguous when a std::function is built from
    // it.
    const std::vector<Field> fields = {
        {"RelationName", [](int r) { return SimFunc::getRelationName(r); },
         [](const VariantMap& m) { return SimFunc::getRelationName(m); }, "悠君"},
        {"CharaName", [](int r) { return SimFunc::getCharaName(r); },
         [](const VariantMap& m) { return SimFunc::getCharaName(m); }, "悠"},
        {"CharaLimeName", [](int r) { return SimFunc::getCharaLimeName(r); },
         [](const VariantMap& m) { return SimFunc::getCharaLimeName(m); }, "悠（Lime）"},
        {"CharaProfPlist", [](int r) { return SimFunc::getCharaProfPlist(r); },
         [](const VariantMap& m) { return SimFunc::getCharaProfPlist(m); }, "prof_03.plist"},
        {"CharaProfNameImage", [](int r) { return SimFunc::getCharaProfNameImage(r); },
         [](const VariantMap& m) { return SimFunc::getCharaProfNameImage(m); }, "prof_name_03.png"},
        {"CharaProfImage", [](int r) { return SimFunc::getCharaProfImage(r); },
         [](const VariantMap& m) { return SimFunc::getCharaProfImage(m); }, "prof_03.png"},
        {"CharaProfText", [](int r) { return SimFunc::getCharaProfText(r); },
         [](const VariantMap& m) { return SimFunc::getCharaProfText(m); }, "prof_text_03.png"},
        {"CharaLimeIcon", [](int r) { return SimFunc::getCharaLimeIcon(r); },
         [](const VariantMap& m) { return SimFunc::getCharaLimeIcon(m); }, "icon_03.png"},
        {"CharaLimeTitle", [](int r) { return SimFunc::getCharaLimeTitle(r); },
         [](const VariantMap& m) { return SimFunc::getCharaLimeTitle(m); }, "title_03.png"},
        {"CharaStillBtn", [](int r) { return SimFunc::getCharaStillBtn(r); },
         [](const VariantMap& m) { return SimFunc::getCharaStillBtn(m); }, "still_03.png"},
        {"CharaSnsText", [](int r) { return SimFunc::getCharaSnsText(r); },
         [](const VariantMap& m) { return SimFunc::getCharaSnsText(m); }, "sns 3 %s"},
        {"NoticeText", [](int r) { return SimFunc::getCharaNoticeText(r); },
         [](const VariantMap& m) { return SimFunc::getCharaNoticeText(m); }, "●●●，来自悠的提醒"},
        {"CharaGroupProfText", nullptr, [](const VariantMap& m) { return SimFunc::getCharaGroupProfText(m); },
         "group prof 3"},
        {"CharaGroupSnsText", nullptr, [](const VariantMap& m) { return SimFunc::getCharaGroupSnsText(m); },
         "group sns 3"},
    };
    const VariantMap list = SimFunc::getCharacterList();
    ASSERT_EQ(list.size(), 8u);
    const VariantMap chara3 = SimFunc::toRelationTagGetCharacterList(list, 3);
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        // The two group rows have an empty std::function here, and calling it would throw
        // std::bad_function_call.
        if (f.byId) {
            EXPECT_EQ(f.byId(3), f.ofCharacter3);
            // Neither 12 nor 0 finds a character. A failed lookup gives an empty string, the same
            // answer the dictionary reader gives for an empty map.
            EXPECT_EQ(f.byId(12), "");
            EXPECT_EQ(f.byId(0), "");
        }
        EXPECT_EQ(f.byMap(chara3), f.ofCharacter3);
        EXPECT_EQ(f.byMap(VariantMap()), "");
    }
    EXPECT_EQ(SimFunc::getRelationID(3), 3);
    // Relation number and character ID are different values: relation 3 has ID 103 in the fixture,
    // so a reader that took the wrong key would fail here.
    EXPECT_EQ(SimFunc::getCharacterID(3), 103);
    EXPECT_EQ(SimFunc::getCharacterID(chara3), 103);
    EXPECT_EQ(SimFunc::getRelationID(12), 0);
    EXPECT_EQ(SimFunc::toCharaIdGetCharacterList(3), chara3);
    EXPECT_EQ(SimFunc::toCharaIdGetCharacterList(list, 3), chara3);
    EXPECT_TRUE(SimFunc::toCharaIdGetCharacterList(9).empty());
}

TEST_F(GameTablesTest, RelationNumbersOutsideOneToEightAreZero)
{
    // Input and expected result around both ends of the range: 1 and 8 are the last values that
    // come back unchanged, 0 and 9 the first that turn into 0.
    const std::vector<std::pair<int, int>> cases = {{-1, 0}, {0, 0}, {1, 1}, {8, 8}, {9, 0}, {12, 0}};
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(SimFunc::getRelation(n), expected) << n;
        EXPECT_EQ(SimFunc::getCharacterId(n), expected) << n;
    }
}

TEST_F(GameTablesTest, ScenarioReaders)
{
    const VariantMap gameText = SimFunc::getGameText();
    const VariantMap scenario = SimFunc::getRelationGameList(gameText, 1);
    EXPECT_EQ(SimFunc::getRelationGameList(1), scenario);
    EXPECT_EQ(SimFunc::getLimeCharacterID(scenario), 101);
    EXPECT_EQ(SimFunc::getLimeCharacterID(1), 101);
    EXPECT_EQ(SimFunc::getLimeTextList(scenario).size(), 7u);
    // The result is the number of entries, not the highest question number: scenario 1 gives 7
    // here, yet question 12 is found in it further down.
    EXPECT_EQ(SimFunc::getLimeTextListMaxQuestion(1), 7);
    EXPECT_EQ(SimFunc::getLimeTextListMaxQuestion(2), 30);
    EXPECT_EQ(SimFunc::getLimeTextListMaxQuestion(6), 0);

    using Reader = VariantMap (*)(int);
    // The cast fixes the signature that takes an int, which gives the three readers one pointer
    // type and lets the loop run over them.
    for (Reader reader : {static_cast<Reader>(&SimFunc::getBadEnd01TextList),
                          static_cast<Reader>(&SimFunc::getBadEnd02TextList),
                          static_cast<Reader>(&SimFunc::getHappyEndTextList)}) {
        const VariantMap ending = reader(1);
        // Asserted before the key is read, so a missing text ends the test here with a clear
        // message.
        ASSERT_TRUE(common::CommFunc::mapKeyExists(ending, "LimeText"));
        EXPECT_EQ(ending.at("LimeText").asVariantMap().size(), 2u);
        // Relation 2 has 30 questions but no ending texts, so a scenario that exists can still
        // give an empty ending.
        EXPECT_TRUE(reader(2).empty());
    }

    const VariantMap q12 = SimFunc::getLimeQuestionList(1, 12);
    EXPECT_EQ(q12.at("QuestionStatus").asInt(), 2);
    EXPECT_EQ(q12.at("QuestionStandbyTime").asInt(), 60);
    EXPECT_FLOAT_EQ(q12.at("AnswerExcellent").asVariantMap().at("Point").asFloat(), 6.0f);
    EXPECT_EQ(SimFunc::getLimeQuestionList(SimFunc::getRelationGameList(2), 30).at("QuestionFirstText")
                  .asVariantVector()
                  .at(0)
                  .asString(),
              "q30");
    // 31 is one past the last question of scenario 2. A question that is not there gives an empty
    // map, as does asking relation 5 for question 1.
    EXPECT_TRUE(SimFunc::getLimeQuestionList(SimFunc::getRelationGameList(2), 31).empty());
    EXPECT_TRUE(SimFunc::getLimeQuestionList(5, 1).empty());

    EXPECT_EQ(SimFunc::getPrologue().size(), 2u);
    EXPECT_EQ(SimFunc::getEnding(gameText).size(), 1u);
}

TEST_F(GameTablesTest, NextCharacterToOpen)
{
    // In the fixture, relation 1 opens 4 and relation 2 opens 5. The result 0 means that nobody is
    // opened, and a number outside the eight, such as 9, gives it too.
    const std::vector<std::pair<int, int>> cases = {{1, 4}, {2, 5}, {3, 0}, {4, 0}, {9, 0}};
    for (const auto& [relation, next] : cases)
        EXPECT_EQ(SimFunc::getNextOpenRelationship(relation), next) << relation;
}

TEST_F(GameTablesTest, ShopItems)
{
    const VariantMap item0 = SimFunc::getItemText(0);
    EXPECT_EQ(item0.at("title").asString(), "体力药水");
    EXPECT_EQ(item0.at("itemPay").asInt(), 100);
    EXPECT_EQ(SimFunc::getItemText(3).at("buy_description").asString(), "%s的提示");
    // Item numbers can have gaps: 3 exists although 2 does not. An empty map is the sign for an
    // unknown item, so a count of items is no valid range to loop over.
    EXPECT_TRUE(SimFunc::getItemText(2).empty());
    EXPECT_TRUE(SimFunc::getItemText(7).empty());
}

TEST_F(GameTablesTest, MissingFilesGiveEmptyValues)
{
    // Takes over from the fixture's root until the test body ends. Each reader must then fall back
    // to the empty value of its own type: a map, a string or 0.
    gametest::ScopedResourceRoot none{TEST_FIXTURES_DIR "/state/none"};
    EXPECT_TRUE(SimFunc::getCharacterList().empty());
    EXPECT_EQ(SimFunc::getCharaName(1), "");
    EXPECT_TRUE(SimFunc::getGameText().empty());
    EXPECT_TRUE(SimFunc::getLimeQuestionList(1, 1).empty());
    EXPECT_EQ(SimFunc::getNextOpenRelationship(1), 0);
    EXPECT_TRUE(SimFunc::getItemText(0).empty());
    EXPECT_TRUE(SimFunc::getQuestList().empty());
}

// No cache: a changed file is read at the next call.
TEST_F(GameTablesTest, EveryCallReadsTheFileAgain)
{
    // The process ID keeps two runs at the same time from writing into one folder.
    const auto folder = std::filesystem::temp_directory_path() / ("state-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "GameText");
    gametest::ScopedResourceRoot temp{folder.string()};
    // ASSERT_TRUE returns from the lambda only, so a failed write is reported but the test goes on
    // to the next check.
    const auto write = [&](const char* name) {
        VariantMap chara;
        chara["CharaName"] = name;
        VariantMap list;
        list["1"] = chara;
        ASSERT_TRUE(engine::PropertyList::writeXmlFile(list, (folder / "GameText/CharacterList.plist").string()));
    };
    write("first");
    EXPECT_EQ(SimFunc::getCharaName(1), "first");
    // Same path, new content: a reader that kept the first map would still answer "first".
    write("second");
    EXPECT_EQ(SimFunc::getCharaName(1), "second");
    std::filesystem::remove_all(folder);
}

// The shipped content holds what the readers expect.
TEST(GameTablesContentTest, SampleContentHasEightCharactersAndTheirScenarios)
{
    gametest::ScopedResourceRoot root{TEST_RESOURCES_DIR};
    if (!engine::FileUtils::getInstance().isFileExist("GameText/CharacterList.plist"))
        GTEST_SKIP() << "no sample content";
    const VariantMap list = SimFunc::getCharacterList();
    ASSERT_EQ(list.size(), 8u);
    const VariantMap gameText = SimFunc::getGameText();
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE("character " + std::to_string(r));
        const VariantMap chara = SimFunc::toRelationTagGetCharacterList(list, r);
        EXPECT_EQ(SimFunc::getRelationID(chara), r);
        EXPECT_FALSE(SimFunc::getCharaName(chara).empty());
        EXPECT_FALSE(SimFunc::getCharaLimeName(chara).empty());
        EXPECT_FALSE(SimFunc::getCharaNoticeText(chara).empty());
        const VariantMap scenario = SimFunc::getRelationGameList(gameText, r);
        const int questions = SimFunc::getLimeTextListMaxQuestion(scenario);
        // Sample questions must be numbered from 1 without a gap. With a count of 5, questions 1
        // to 5 must be found and 6 must be empty; with a count of 0, question 1 must already be
        // empty.
        for (int q = 1; q <= questions; ++q)
            EXPECT_FALSE(SimFunc::getLimeQuestionList(scenario, q).empty()) << "question " << q;
        EXPECT_TRUE(SimFunc::getLimeQuestionList(scenario, questions + 1).empty());
    }
    for (int r = 1; r <= 8; ++r) {
        const int next = SimFunc::getNextOpenRelationship(r);
        EXPECT_TRUE(next == 0 || (next >= 1 && next <= 8)) << r << " opens " << next;
    }
}

// With every ending, after story and counter reached, each quest of the content is cleared;
// on a fresh store none is.
TEST(GameTablesContentTest, EverySampleQuestCanBeCleared)
{
    gametest::ScopedResourceRoot root{TEST_RESOURCES_DIR};
    // clearedQuest is given nothing but the quest, so the progress it judges comes from stored
    // data. The scoped store therefore has to be in place before the first call.
    gametest::ScopedStore store;
    gametest::JavaRecorder java;
    const engine::VariantVector quests = SimFunc::getQuestList();
    if (quests.empty())
        GTEST_SKIP() << "no sample quests";
    // Without this first pass, a clearedQuest that answered true to everything would satisfy the
    // check at the end.
    for (const engine::VariantValue& q : quests)
        EXPECT_FALSE(SimFunc::clearedQuest(q.asVariantMap())) << SimFunc::getQuestKey(q.asVariantMap());

    common::DataManager* data = common::DataManager::getInstance();
    for (int r = 1; r <= 8; ++r) {
        data->setBadEnd01FirstClear(r, true);
        data->setBadEnd02FirstClear(r, true);
        data->setHappyEndFirstClear(r, true);
        data->setAfterStoryFirstClear(r, true);
    }
    // These setters take no number, so the counters are driven up by repeated calls. A sample
    // quest that needs more than a hundred rounds would fail below.
    for (int i = 0; i < 100; ++i) {
        data->setTotalAppLaunch();
        data->setTotalSNSPosting();
    }
    for (const engine::VariantValue& q : quests)
        EXPECT_TRUE(SimFunc::clearedQuest(q.asVariantMap())) << SimFunc::getQuestKey(q.asVariantMap());
}

// A new game from the content gives every question a preview the talk list can show.
TEST(GameTablesContentTest, NewGameFromTheSampleContent)
{
    gametest::ScopedResourceRoot root{TEST_RESOURCES_DIR};
    gametest::ScopedStore store;
    gametest::JavaRecorder java;
    if (SimFunc::getGameText().empty())
        GTEST_SKIP() << "no sample content";
    common::DataManager* data = common::DataManager::getInstance();
    data->setPlayData();
    // Only three characters are open in a new game, yet the loop below expects previews for all
    // eight, since the others can be opened later.
    EXPECT_EQ(data->getTotalOpenChara(), 3);
    const VariantMap gameText = SimFunc::getGameText();
    for (int r = 1; r <= 8; ++r) {
        const int questions = SimFunc::getLimeTextListMaxQuestion(SimFunc::getRelationGameList(gameText, r));
        for (int q = 1; q <= questions; ++q) {
            EXPECT_FALSE(data->getLimeAggregateTextDef(r, q).empty()) << r << "/" << q;
            // This count is what a recount adds to the badge, so a question with 0 would not move
            // it.
            EXPECT_GE(data->getLimeAggregateNumDef(r, q), 1) << r << "/" << q;
        }
    }
    for (int item : {0, 1, 3})
        EXPECT_GT(SimFunc::getItemText(item)["itemPay"].asInt(), 0) << "item " << item;
}

} // namespace
