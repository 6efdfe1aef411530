/*
 * Looks up game data in property lists and answers questions about it. Most getters come in pairs:
 * one takes an id and loads the file, the other takes a map already loaded, so a caller needing
 * several values can load once and pass the map on. Missing keys give an empty map, vector or
 * string, or 0, which lets lookups be chained without checks between them. The quest functions
 * compare conditions from the quest file with progress held by DataManager, and the last part
 * checks the characters and length of a player name.
 */
#include "Common/SimFunc.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameSettings.h"
#include "engine/base/Utf8.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cstdio>

namespace common {

namespace {

constexpr const char* kCharacterListFile = "GameText/CharacterList.plist";
constexpr const char* kGameTextFile = "GameText/GameText.plist";
constexpr const char* kItemFile = "GameInfo/ItemInfoText.plist";
constexpr const char* kQuestFile = "GameInfo/QuestText.plist";

// The property lists use decimal strings as keys, so id 3 is looked up as "3", without leading
// zeros.
std::string numberKey(int n)
{
    return std::to_string(n);
}

// The pointer refers into the map passed in, so it must not outlive that map. The helpers below
// return copies for this reason.
const engine::VariantValue* find(const engine::VariantMap& map, const char* key)
{
    if (!CommFunc::mapKeyExists(map, key))
        return nullptr;
    return &map.at(key);
}

engine::VariantMap mapAt(const engine::VariantMap& map, const std::string& key)
{
    const engine::VariantValue* value = find(map, key.c_str());
    return value ? value->asVariantMap() : engine::VariantMap();
}

std::string stringAt(const engine::VariantMap& map, const char* key)
{
    const engine::VariantValue* value = find(map, key);
    return value ? value->asString() : std::string();
}

int intAt(const engine::VariantMap& map, const char* key)
{
    const engine::VariantValue* value = find(map, key);
    return value ? value->asInt() : 0;
}

engine::VariantVector vectorAt(const engine::VariantMap& map, const char* key)
{
    const engine::VariantValue* value = find(map, key);
    return value ? value->asVariantVector() : engine::VariantVector();
}

// Any condition not named here falls through to the after story, so the caller must have ruled out
// unknown conditions first, as clearedQuest does.
bool firstClearOf(const std::string& condition, int relationTag)
{
    DataManager* data = DataManager::getInstance();
    if (condition == "CHARA_BADEND1_CLEAR")
        return data->getBadEnd01FirstClear(relationTag);
    if (condition == "CHARA_BADEND2_CLEAR")
        return data->getBadEnd02FirstClear(relationTag);
    if (condition == "CHARA_HAPPYEND_CLEAR")
        return data->getHappyEndFirstClear(relationTag);
    return data->getAfterStoryFirstClear(relationTag);
}

// The relation id named by "cRelation%03d" among the first `last` characters; 0 when none.
int namedRelation(const std::string& name, int last)
{
    for (int relationTag = 1; relationTag <= last; ++relationTag) {
        char expected[32];
        // The number is padded to three digits, so "cRelation003" gives 3 while "cRelation3"
        // matches nothing.
        std::snprintf(expected, sizeof expected, "cRelation%03d", relationTag);
        if (name == expected)
            return relationTag;
    }
    return 0;
}

} // namespace

// ---- Character list ----

engine::VariantMap SimFunc::getCharacterList()
{
    return engine::FileUtils::getInstance().getVariantMapFromFile(kCharacterListFile);
}

engine::VariantMap SimFunc::toRelationTagGetCharacterList(int relationTag)
{
    return toRelationTagGetCharacterList(getCharacterList(), relationTag);
}

engine::VariantMap SimFunc::toRelationTagGetCharacterList(const engine::VariantMap& list, int relationTag)
{
    return mapAt(list, numberKey(relationTag));
}

// Returns n unchanged within 1 to kCharacterCount and 0 outside it, so callers can treat 0 as no
// such character.
int SimFunc::getRelation(int n)
{
    return n >= 1 && n <= GameSettings::kCharacterCount ? n : 0;
}

int SimFunc::getCharacterId(int n)
{
    return n >= 1 && n <= GameSettings::kCharacterCount ? n : 0;
}

engine::VariantMap SimFunc::toCharaIdGetCharacterList(int n)
{
    // An id out of range becomes 0 and is looked up as "0", which gives an empty map unless the
    // list has such an entry.
    return toRelationTagGetCharacterList(getCharacterId(n));
}

engine::VariantMap SimFunc::toCharaIdGetCharacterList(const engine::VariantMap& list, int n)
{
    return toRelationTagGetCharacterList(list, getCharacterId(n));
}

// Each use defines two overloads. The int one loads the character's map and calls the map one,
// chosen by argument type. To read several fields of one character, get the map once and use the
// map overloads.
#define SIM_CHARA_INT(name, key)                                                                   \
    int SimFunc::name(int relationTag) { return name(toRelationTagGetCharacterList(relationTag)); } \
    int SimFunc::name(const engine::VariantMap& chara) { return intAt(chara, key); }
#define SIM_CHARA_STRING(name, key)                                                                \
    std::string SimFunc::name(int relationTag) { return name(toRelationTagGetCharacterList(relationTag)); } \
    std::string SimFunc::name(const engine::VariantMap& chara) { return stringAt(chara, key); }

// Here the key is the function's name without "get", except for getCharaNoticeText, which reads
// "NoticeText".
SIM_CHARA_INT(getRelationID, "RelationID")
SIM_CHARA_INT(getCharacterID, "CharacterID")
SIM_CHARA_STRING(getRelationName, "RelationName")
SIM_CHARA_STRING(getCharaName, "CharaName")
SIM_CHARA_STRING(getCharaLimeName, "CharaLimeName")
SIM_CHARA_STRING(getCharaProfPlist, "CharaProfPlist")
SIM_CHARA_STRING(getCharaProfNameImage, "CharaProfNameImage")
SIM_CHARA_STRING(getCharaProfImage, "CharaProfImage")
SIM_CHARA_STRING(getCharaProfText, "CharaProfText")
SIM_CHARA_STRING(getCharaLimeIcon, "CharaLimeIcon")
SIM_CHARA_STRING(getCharaLimeTitle, "CharaLimeTitle")
SIM_CHARA_STRING(getCharaStillBtn, "CharaStillBtn")
SIM_CHARA_STRING(getCharaSnsText, "CharaSnsText")
SIM_CHARA_STRING(getCharaNoticeText, "NoticeText")

std::string SimFunc::getCharaGroupProfText(const engine::VariantMap& chara)
{
    return stringAt(chara, "CharaGroupProfText");
}

std::string SimFunc::getCharaGroupSnsText(const engine::VariantMap& chara)
{
    return stringAt(chara, "CharaGroupSnsText");
}

// ---- Scenario texts ----

engine::VariantMap SimFunc::getGameText()
{
    return engine::FileUtils::getInstance().getVariantMapFromFile(kGameTextFile);
}

engine::VariantVector SimFunc::getPrologue()
{
    return getPrologue(getGameText());
}

engine::VariantVector SimFunc::getPrologue(const engine::VariantMap& gameText)
{
    return vectorAt(gameText, "Prologue");
}

engine::VariantVector SimFunc::getEnding()
{
    return getEnding(getGameText());
}

engine::VariantVector SimFunc::getEnding(const engine::VariantMap& gameText)
{
    return vectorAt(gameText, "Ending");
}

engine::VariantMap SimFunc::getRelationGameList(int relationTag)
{
    return getRelationGameList(getGameText(), relationTag);
}

engine::VariantMap SimFunc::getRelationGameList(const engine::VariantMap& gameText, int relationTag)
{
    return mapAt(gameText, numberKey(relationTag));
}

int SimFunc::getLimeCharacterID(int relationTag)
{
    return getLimeCharacterID(getRelationGameList(relationTag));
}

int SimFunc::getLimeCharacterID(const engine::VariantMap& scenario)
{
    return intAt(scenario, "CharacterID");
}

// Same pairing as for the characters, but the map passed in is one relation's entry in the game
// text, as getRelationGameList returns it.
#define SIM_SCENARIO_MAP(name, key)                                                                \
    engine::VariantMap SimFunc::name(int relationTag) { return name(getRelationGameList(relationTag)); } \
    engine::VariantMap SimFunc::name(const engine::VariantMap& scenario) { return mapAt(scenario, key); }

SIM_SCENARIO_MAP(getLimeTextList, "LimeText")
SIM_SCENARIO_MAP(getBadEnd01TextList, "BadEnd01Text")
SIM_SCENARIO_MAP(getBadEnd02TextList, "BadEnd02Text")
SIM_SCENARIO_MAP(getHappyEndTextList, "HappyEndText")

int SimFunc::getLimeTextListMaxQuestion(int relationTag)
{
    return getLimeTextListMaxQuestion(getRelationGameList(relationTag));
}

int SimFunc::getLimeTextListMaxQuestion(const engine::VariantMap& scenario)
{
    // This is the number of entries. It equals the highest question number only while the keys run
    // from 1 without gaps.
    return static_cast<int>(getLimeTextList(scenario).size());
}

engine::VariantMap SimFunc::getLimeQuestionList(int relationTag, int questionNo)
{
    return getLimeQuestionList(getRelationGameList(relationTag), questionNo);
}

engine::VariantMap SimFunc::getLimeQuestionList(const engine::VariantMap& scenario, int questionNo)
{
    return mapAt(getLimeTextList(scenario), numberKey(questionNo));
}

int SimFunc::getNextOpenRelationship(int relationTag)
{
    const engine::VariantMap gameText = getGameText();
    const engine::VariantMap next = mapAt(gameText, "NextOpenRelationship");
    // Goes down two levels, "NextOpenRelationship" and then the relation's number; a gap at either
    // level ends in 0.
    return intAt(mapAt(next, numberKey(relationTag)), "RelationshipID");
}

// ---- Shop items ----

engine::VariantMap SimFunc::getItemText(int itemNo)
{
    return mapAt(engine::FileUtils::getInstance().getVariantMapFromFile(kItemFile), numberKey(itemNo));
}

// ---- Quests ----

engine::VariantVector SimFunc::getQuestList()
{
    return engine::FileUtils::getInstance().getVariantVectorFromFile(kQuestFile);
}

// Builds the name under which a quest's announced flag is stored: condition "APP_LAUNCH" with
// count 10 gives "APP_LAUNCH_10". Editing either value in the quest file therefore makes a new
// flag, and two quests with the same pair share one. Without both parts the key is empty, which
// createBatchList skips.
std::string SimFunc::getQuestKey(const engine::VariantMap& quest)
{
    const engine::VariantMap condition = mapAt(quest, "clear_condition");
    if (!CommFunc::mapKeyExists(condition, "condition") || !CommFunc::mapKeyExists(condition, "count"))
        return {};
    return stringAt(condition, "condition") + "_" + stringAt(condition, "count");
}

// Tests one quest against stored progress. The "count" entry has two meanings: a number to reach
// for launches and shares, and a relation name such as "cRelation003" for the character
// conditions. An unknown condition counts as not cleared.
bool SimFunc::clearedQuest(const engine::VariantMap& quest)
{
    const engine::VariantMap clear = mapAt(quest, "clear_condition");
    if (!CommFunc::mapKeyExists(clear, "condition") || !CommFunc::mapKeyExists(clear, "count"))
        return false;
    const int count = intAt(clear, "count");
    const std::string condition = stringAt(clear, "condition");
    DataManager* data = DataManager::getInstance();

    if (condition == "APP_LAUNCH")
        return data->getTotalAppLaunch() >= count;
    if (condition == "SNS_SHARE")
        return data->getTotalSNSPosting() >= count;

    // The highest relation the condition accepts. "cRelation008" is found for a happy end, where
    // last is 8, but not for a bad end, where last is 7, so that quest stays uncleared.
    int last = 0;
    if (condition == "CHARA_BADEND1_CLEAR" || condition == "CHARA_BADEND2_CLEAR")
        last = 7;
    else if (condition == "CHARA_HAPPYEND_CLEAR" || condition == "CHARA_AFTEREND_CLEAR")
        last = 8;
    else
        return false;
    // After-story quests for every relation also wait for the first happy end of relation 8.
    if (condition == "CHARA_AFTEREND_CLEAR" && !data->getHappyEndFirstClear(8))
        return false;
    const int relationTag = namedRelation(stringAt(clear, "count"), last);
    return relationTag != 0 && firstClearOf(condition, relationTag);
}

// Sets the flag of each listed quest to false. Calling it again wipes earlier announcements, and
// checkClearQuest will then report quests that are already cleared once more.
void SimFunc::createBatchList()
{
    DataManager* data = DataManager::getInstance();
    for (const engine::VariantValue& quest : getQuestList()) {
        const std::string key = getQuestKey(quest.asVariantMap());
        if (!key.empty())
            data->setBatchList(key.c_str(), false);
    }
}

// Marks newly cleared quests and returns true if there was at least one. It does not stop at the
// first, so several quests cleared together are all marked in one call and give a single true.
bool SimFunc::checkClearQuest()
{
    DataManager* data = DataManager::getInstance();
    bool announced = false;
    for (const engine::VariantValue& value : getQuestList()) {
        const engine::VariantMap& quest = value.asVariantMap();
        if (!clearedQuest(quest))
            continue;
        const std::string key = getQuestKey(quest);
        // The flag separates newly cleared from cleared earlier; without it each call would report
        // the same quests again.
        if (!data->getBatchList(key.c_str())) {
            data->setBatchList(key.c_str(), true);
            announced = true;
        }
    }
    return announced;
}

void SimFunc::setBatchList(const char* questKey, bool flag)
{
    DataManager::getInstance()->setBatchList(questKey, flag);
}

bool SimFunc::getBatchList(const char* questKey)
{
    return DataManager::getInstance()->getBatchList(questKey);
}

// ---- Player name ----

namespace {

// Decides by Unicode code point which characters a name may hold. Kanji, spaces, emoji and
// half-width katakana letters fall through to false.
bool allowedCodePoint(char32_t c)
{
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return true;
    // Full-width digits, capitals and small letters.
    if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A))
        return true;
    // Hiragana, without small wa (U+308E), wi (U+3090) and we (U+3091).
    if (c >= 0x3041 && c <= 0x3093)
        return c != 0x308E && c != 0x3090 && c != 0x3091;
    // Katakana up to vu, without small wa (U+30EE) and we (U+30F1).
    if (c >= 0x30A1 && c <= 0x30F4)
        return c != 0x30EE && c != 0x30F1;
    // Middle dots, comma, full stops, stars, tilde, wave dash, long-vowel mark and hyphen.
    switch (c) {
    case 0x30FB: case 0xFF65: case 0x002C: case 0xFF0E: case 0x002E: case 0x2606:
    case 0x2605: case 0x007E: case 0x301C: case 0x30FC: case 0x002D:
        return true;
    default:
        return false;
    }
}

} // namespace

// Walks the UTF-8 text one code point at a time and stops at the first that is malformed or not
// allowed. No regular expression is involved.
bool SimFunc::regex(const std::string& name)
{
    int count = 0;
    for (std::size_t position = 0; position < name.size(); ++count) {
        char32_t c = 0;
        const std::size_t length = engine::Utf8::decodeAt(name, position, c);
        // The zero check must stay ahead of the advance below: a length of 0 would leave position
        // where it is.
        if (length == 0 || !allowedCodePoint(c))
            return false;
        position += length;
    }
    // The limit is in code points, not bytes: ten hiragana take 30 bytes and pass, eleven letters
    // fail. An empty name leaves count at 0 and fails.
    return count >= 1 && count <= 10;
}

} // namespace common
