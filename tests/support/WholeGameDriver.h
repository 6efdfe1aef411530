#pragma once

#include "support/ScreenTest.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gametest {

// The whole game played as a player plays it, through the screens only: taps, typing and the
// clock. What it knows of the game comes from the route tables ("GameText/GameText.plist":
// which answer leads where) and from what the screen and the store show; it never calls the
// game's classes.
//
// It plays from whatever state the store holds, so a run cut off anywhere continues from
// where it stopped: the first start when the new game is not made, then every opened
// character in turn (the lowest open one whose happy ending is not won first): a playthrough
// to bad ending 1, the route restarted, one to bad ending 2, restarted, one to the happy
// ending with its date story, which opens the next character; after the eighth the
// after-stories the friend list offers; quests collected and one purchase on the way.
// Each step it takes is named (action()), so a test can tell what it was doing.
class WholeGameDriver : public ScreenTest {
protected:
    struct Question {
        int number = 0;
        int status = 1;
        float points[3] = {0, 0, 0}; // bad, good, excellent
        std::string lastText;        // the last text the character sends, shown when it arrived
    };
    struct Route {
        int id = 0;
        std::string name;
        std::vector<Question> questions; // by number, from 1
        int nextOpen = 0;                // the character its first happy ending opens (0 none)
    };
    struct Quest {
        std::string text, condition, count, item;
        int reward = 0;
    };
    enum class Goal { BadEnd1, BadEnd2, Happy };

    void SetUp() override;
    void TearDown() override;

    // Plays to the end from the state in the store. Fails at the first step that fails.
    ::testing::AssertionResult playWholeGame();
    // Starts the game (from a stored or empty data folder) and reaches the home screen,
    // through the first start and the name when the game is new.
    ::testing::AssertionResult startToHome();

    // What the driver does now ("first-start", "answer 2/5", "ending 2 happy", ...).
    const std::string& action() const { return _action; }
    // Called with each new action.
    std::function<void(const std::string&)> onAction;
    // Called at every ending with its character and goal, once its stored keys are checked.
    std::function<void(int, Goal)> onEnding;
    // Every stored key and value, as the store's dump lists them.
    static std::vector<std::pair<std::string, std::string>> storeEntries();

    std::map<int, Route> routes;
    std::vector<Quest> quests; // "GameInfo/QuestText.plist", in its order
    // The answer kinds the driver picks for each character's happy playthrough, question by
    // question (from 1); made from the tables in SetUp.
    std::map<int, std::vector<int>> happyPlan;
    int favourite = 0; // the favourite picked on the friend list (0: left as it is)
    int dailyBonuses = 0; // daily cards scratched
    int purchases = 0;    // items bought in the shop

    // Steps a test can take on its own: the dialogs and help in the way closed (today's
    // scratch card scratched), home, the talk list, character c's conversation.
    ::testing::AssertionResult dismissOverlays(int rounds = 6);
    ::testing::AssertionResult toHome();
    ::testing::AssertionResult toTalkList();
    ::testing::AssertionResult openConversation(int c);

private:
    void setAction(const std::string& name);
    ::testing::AssertionResult playCharacter(int c);
    ::testing::AssertionResult playGoal(int c, Goal goal);
    ::testing::AssertionResult awaitQuestion(int c, int q);
    ::testing::AssertionResult answer(int c, int q, int kind, Goal goal);
    static const char* goalName(Goal goal);
    ::testing::AssertionResult playEnding(int c, Goal goal);
    ::testing::AssertionResult readStory();
    ::testing::AssertionResult afterStories();
    ::testing::AssertionResult scratchDailyCard();
    ::testing::AssertionResult chooseFavourite(int c);
    ::testing::AssertionResult tapFriendButton(int c, const std::string& button);
    engine::Node* friendRow(int c) const;
    bool questCleared(const Quest& quest) const;
    engine::Node* labelWithText(const std::string& text) const;
    ::testing::AssertionResult tapInList(const std::function<engine::Node*()>& node);
    ::testing::AssertionResult collectQuests();
    ::testing::AssertionResult buyInShop();
    ::testing::AssertionResult checkStored(int c, Goal goal);
    ::testing::AssertionResult tapNodeCentre(engine::Node* node);
    ::testing::AssertionResult tapIfShown(const std::string& target);

    int kindFor(int c, Goal goal, int q) const;
    static int endingOf(int status, int kind, float affection); // 0 none, 1, 2, 3 happy

    bool shown(const std::string& target) const;
    static std::string key(const char* pattern, int a, int b = 0);
    bool storeBool(const std::string& k) const { return storeInt(k) != 0; }
    float storeFloat(const std::string& k) const;

    std::string _action;
    std::string _name = "Yuki";
    // Expected counters, kept as the driver plays (read from the store when it starts).
    int _badEnds = 0;
    int _restarts = 0;
};

} // namespace gametest
