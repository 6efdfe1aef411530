#pragma once

#include "engine/base/VariantValue.h"

#include <string>

namespace common {

// Readers of the game's property-list tables ("GameText/CharacterList.plist",
// "GameText/GameText.plist", "GameInfo/ItemInfoText.plist", "GameInfo/QuestText.plist"),
// the quest conditions with their achievement badges, and the player-name check.
//
// Static functions only, no cache: every call that starts from an id reads its file again
// through engine::FileUtils; the overloads taking a dictionary work on one the caller has
// read. A missing file, id or key gives the empty value: "", 0, an empty dictionary or array.
// Results are copies owned by the caller. The readers may run on any thread; the quest
// functions write the badge flags through common::DataManager.
class SimFunc {
public:
    SimFunc() = delete;

    // ---- Character list: relation id "%d" to the character's dictionary ----

    static engine::VariantMap getCharacterList();
    static engine::VariantMap toRelationTagGetCharacterList(int relationTag);
    static engine::VariantMap toRelationTagGetCharacterList(const engine::VariantMap& list, int relationTag);
    // n for 1 to 8, else 0.
    static int getRelation(int n);
    static int getCharacterId(int n);
    static engine::VariantMap toCharaIdGetCharacterList(int n);
    static engine::VariantMap toCharaIdGetCharacterList(const engine::VariantMap& list, int n);

    // Fields of one character, by relation id (reading the list again) or from its dictionary.
    static int getRelationID(int relationTag);
    static int getRelationID(const engine::VariantMap& chara);
    static int getCharacterID(int relationTag);
    static int getCharacterID(const engine::VariantMap& chara);
    static std::string getRelationName(int relationTag);
    static std::string getRelationName(const engine::VariantMap& chara);
    static std::string getCharaName(int relationTag);
    static std::string getCharaName(const engine::VariantMap& chara);
    static std::string getCharaLimeName(int relationTag);
    static std::string getCharaLimeName(const engine::VariantMap& chara);
    static std::string getCharaProfPlist(int relationTag);
    static std::string getCharaProfPlist(const engine::VariantMap& chara);
    static std::string getCharaProfNameImage(int relationTag);
    static std::string getCharaProfNameImage(const engine::VariantMap& chara);
    static std::string getCharaProfImage(int relationTag);
    static std::string getCharaProfImage(const engine::VariantMap& chara);
    static std::string getCharaProfText(int relationTag);
    static std::string getCharaProfText(const engine::VariantMap& chara);
    static std::string getCharaLimeIcon(int relationTag);
    static std::string getCharaLimeIcon(const engine::VariantMap& chara);
    static std::string getCharaLimeTitle(int relationTag);
    static std::string getCharaLimeTitle(const engine::VariantMap& chara);
    static std::string getCharaStillBtn(int relationTag);
    static std::string getCharaStillBtn(const engine::VariantMap& chara);
    static std::string getCharaSnsText(int relationTag);
    static std::string getCharaSnsText(const engine::VariantMap& chara);
    // "NoticeText": the daily reminder's text.
    static std::string getCharaNoticeText(int relationTag);
    static std::string getCharaNoticeText(const engine::VariantMap& chara);
    static std::string getCharaGroupProfText(const engine::VariantMap& chara);
    static std::string getCharaGroupSnsText(const engine::VariantMap& chara);

    // ---- Scenario texts ----

    static engine::VariantMap getGameText();
    static engine::VariantVector getPrologue();
    static engine::VariantVector getPrologue(const engine::VariantMap& gameText);
    static engine::VariantVector getEnding();
    static engine::VariantVector getEnding(const engine::VariantMap& gameText);
    // The character's scenario dictionary.
    static engine::VariantMap getRelationGameList(int relationTag);
    static engine::VariantMap getRelationGameList(const engine::VariantMap& gameText, int relationTag);
    static int getLimeCharacterID(int relationTag);
    static int getLimeCharacterID(const engine::VariantMap& scenario);
    // "LimeText" (question number "%d" to question) and the three closing conversations.
    static engine::VariantMap getLimeTextList(int relationTag);
    static engine::VariantMap getLimeTextList(const engine::VariantMap& scenario);
    static engine::VariantMap getBadEnd01TextList(int relationTag);
    static engine::VariantMap getBadEnd01TextList(const engine::VariantMap& scenario);
    static engine::VariantMap getBadEnd02TextList(int relationTag);
    static engine::VariantMap getBadEnd02TextList(const engine::VariantMap& scenario);
    static engine::VariantMap getHappyEndTextList(int relationTag);
    static engine::VariantMap getHappyEndTextList(const engine::VariantMap& scenario);
    // The number of entries of "LimeText".
    static int getLimeTextListMaxQuestion(int relationTag);
    static int getLimeTextListMaxQuestion(const engine::VariantMap& scenario);
    static engine::VariantMap getLimeQuestionList(int relationTag, int questionNo);
    static engine::VariantMap getLimeQuestionList(const engine::VariantMap& scenario, int questionNo);
    // The relation id that unlocks after this character's first happy ending; 0 none.
    static int getNextOpenRelationship(int relationTag);

    // ---- Shop items ----

    static engine::VariantMap getItemText(int itemNo);

    // ---- Quests ----

    // The quest list, in file order.
    static engine::VariantVector getQuestList();
    // "%s_%s" of the quest's condition and count as text (APP_LAUNCH_3); "" when the quest
    // has no clear condition.
    static std::string getQuestKey(const engine::VariantMap& quest);
    // Whether the quest's clear condition is met now.
    static bool clearedQuest(const engine::VariantMap& quest);
    // Every quest's badge flag false (the first start).
    static void createBatchList();
    // Marks every cleared quest whose badge flag is false as announced; true when any was.
    static bool checkClearQuest();
    static void setBatchList(const char* questKey, bool flag);
    static bool getBatchList(const char* questKey);

    // ---- Player name ----

    // True when the UTF-8 name has 1 to 10 characters, each of the allowed set (ASCII and
    // full-width digits and Latin letters, most kana, eleven marks).
    static bool regex(const std::string& name);
};

} // namespace common
