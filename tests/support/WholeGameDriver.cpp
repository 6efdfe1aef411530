/*
 * Plays the whole game through its screens and checks the store after the important steps. SetUp()
 * reads the game's own tables into routes and quests, from which the driver works out the answers
 * to give, the affection to expect and the ending that must follow. playWholeGame() takes the
 * opened characters in turn; playCharacter() plays one route per ending, and playGoal() goes from
 * question to question until playEnding() takes over. Progress is read from the store and not
 * remembered, so a stopped game can be continued. Steps return an AssertionResult, and TRY passes
 * a failure up together with the action under way.
 */
#include "support/WholeGameDriver.h"

#include "GameItems/LimeItems/FriendItem.h"
#include "ScriptRunner.h"

#include "engine/base/VariantValue.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gametest {

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// The index is the answer's kind: 0 bad, 1 good, 2 excellent. Question::points, the plans and
// endingOf() use the same numbers, so the order here must not change.
const char* const kAnswerButtons[] = {"ChoiceBadButton", "ChoiceGoodButton", "ChoiceExButton"};
// These names serve twice: as keys of a question's answers in the table, and as the value the game
// stores for the choice made, which answer() compares.
const char* const kAnswerKeys[] = {"AnswerBad", "AnswerGood", "AnswerExcellent"};

// Returns a pointer into the map, or null when the key is missing. The pointer is good only while
// the map lives, so SetUp() keeps the loaded tables in named variables.
const engine::VariantValue* at(const engine::VariantMap& map, const std::string& k)
{
    auto found = map.find(k);
    return found == map.end() ? nullptr : &found->second;
}

// Evaluates the step once and, on failure, leaves the calling method with the action added to the
// message. It needs _action and an AssertionResult return type, so it fits members of the driver
// only. A failing step does not put the former action back, so the callers further up add the
// innermost action too. The do/while makes it one statement, usable under an if without braces.
#define TRY(expr)                                                                                                      \
    do {                                                                                                               \
        if (::testing::AssertionResult tried = (expr); !tried)                                                         \
            return tried << "\n  while " << _action;                                                                   \
    } while (0)

} // namespace

void WholeGameDriver::SetUp()
{
    ScreenTest::SetUp();
    const auto& files = engine::FileUtils::getInstance();
    const engine::VariantMap game = files.getVariantMapFromFile("GameText/GameText.plist");
    const engine::VariantMap characters = files.getVariantMapFromFile("GameText/CharacterList.plist");
    const engine::VariantMap* next = nullptr;
    if (auto* n = at(game, "NextOpenRelationship"))
        next = &n->asVariantMap();
    for (const auto& [id, value] : characters) {
        Route route;
        // The keys must be decimal numbers, as std::stoi throws on text that does not start with
        // one.
        route.id = std::stoi(id);
        if (auto* name = at(value.asVariantMap(), "CharaName"))
            route.name = name->asString();
        if (next)
            if (auto* entry = at(*next, id))
                if (auto* rel = at(entry->asVariantMap(), "RelationshipID"))
                    route.nextOpen = rel->asInt();
        // The scenario is looked up under the character's own id. A character without one, or
        // without its LimeText, still gets a route, with no questions in it.
        const engine::VariantValue* scenario = at(game, id);
        const engine::VariantValue* lime = scenario ? at(scenario->asVariantMap(), "LimeText") : nullptr;
        if (lime) {
            for (const auto& [number, q] : lime->asVariantMap()) {
                Question question;
                question.number = std::stoi(number);
                const engine::VariantMap& m = q.asVariantMap();
                if (auto* s = at(m, "QuestionStatus"))
                    question.status = s->asInt();
                for (int k = 0; k < 3; ++k)
                    if (auto* a = at(m, kAnswerKeys[k]))
                        if (auto* p = at(a->asVariantMap(), "Point"))
                            question.points[k] = p->asFloat();
                // Each line overwrites the one before, so what stays is the last line of the
                // second text, or of the first when the second is missing or empty. playGoal()
                // looks for it on the screen to know that the question has been shown to its end.
                for (const char* texts : {"QuestionFirstText", "QuestionSecondText"})
                    if (auto* t = at(m, texts))
                        for (const auto& line : t->asVariantVector())
                            question.lastText = line.asString();
                route.questions.push_back(question);
            }
            // As text, "10" would come before "2". Sorting by number puts question q at index q -
            // 1, which the rest of the driver counts on, so the numbers must run from 1 without
            // gaps.
            std::sort(route.questions.begin(), route.questions.end(),
                      [](const Question& a, const Question& b) { return a.number < b.number; });
        }
        routes[route.id] = route;
    }
    for (const auto& entry : files.getVariantVectorFromFile("GameInfo/QuestText.plist")) {
        const engine::VariantMap& m = entry.asVariantMap();
        Quest quest;
        if (auto* t = at(m, "text"))
            quest.text = t->asString();
        if (auto* c = at(m, "clear_condition")) {
            if (auto* v = at(c->asVariantMap(), "condition"))
                quest.condition = v->asString();
            // Kept as text because it holds either a number or a character, such as cRelation3.
            // questCleared() tells them apart, and the text is also part of the key under which
            // the reward is marked as received.
            if (auto* v = at(c->asVariantMap(), "count"))
                quest.count = v->asString();
        }
        if (auto* p = at(m, "present_item")) {
            if (auto* v = at(p->asVariantMap(), "item"))
                quest.item = v->asString();
            if (auto* v = at(p->asVariantMap(), "count"))
                quest.reward = v->asInt();
        }
        quests.push_back(quest);
    }
    // Happy playthroughs answer excellently, except that the second character answers "good"
    // to ordinary questions from the start while its happy ending stays in reach, so that
    // its best affection ends below 95 (its after-story then stays locked).
    for (const auto& [id, route] : routes) {
        // One entry more than there are questions: index 0 is unused, so plan[q] is the answer to
        // question q. The 2 is the excellent answer.
        std::vector<int> plan(route.questions.size() + 1, 2);
        if (id == 2) {
            for (std::size_t i = 0; i < route.questions.size(); ++i) {
                // Only questions of status 1 are changed. endingOf() gives them no ending whatever
                // the answer, so the route keeps its length.
                if (endingOf(route.questions[i].status, 1, 50.0f) != 0 || route.questions[i].status != 1)
                    continue;
                // The trial starts from the last plan accepted, so the good answers pile up from
                // the first question on until another would cost too much.
                std::vector<int> trial = plan;
                trial[i + 1] = 1;
                float affection = 0;
                for (std::size_t j = 0; j < route.questions.size(); ++j) {
                    const int k = trial[j + 1];
                    // The same sum as in playGoal(), limited at each step and not at the end, as
                    // the order matters: 97 + 5 stops at 100, and a later -4 leaves 96, not 98.
                    affection = std::clamp(affection + route.questions[j].points[k] + (k == 0 ? 0.1f : 0.0f), 0.0f, 100.0f);
                }
                // The happy ending needs 80, so a trial is kept only with 2 points to spare.
                if (affection >= 82.0f)
                    plan = trial;
            }
        }
        happyPlan[id] = plan;
    }
}

void WholeGameDriver::TearDown()
{
    ScreenTest::TearDown();
}

std::string WholeGameDriver::key(const char* pattern, int a, int b)
{
    // A pattern with one number ignores b: simChara%02dParam with 3 gives simChara03Param. A
    // longer key than 127 characters would be cut.
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

float WholeGameDriver::storeFloat(const std::string& k) const
{
    return engine::KeyValueStore::getInstance().getFloatForKey(k, 0.0f);
}

std::vector<std::pair<std::string, std::string>> WholeGameDriver::storeEntries()
{
    return engine::KeyValueStore::getInstance().entries();
}

void WholeGameDriver::setAction(const std::string& name)
{
    // Set before the step it names: TRY reads it when something fails, and the observer, if there
    // is one, hears of it before the step runs.
    _action = name;
    if (onAction)
        onAction(name);
}

bool WholeGameDriver::shown(const std::string& target) const
{
    // runner() is not a const method, hence the cast. It dereferences the runner, so SetUp() must
    // have succeeded.
    return const_cast<WholeGameDriver*>(this)->runner().isShown(target);
}

AssertionResult WholeGameDriver::tapIfShown(const std::string& target)
{
    // A target that is not there counts as success, so this suits buttons that may or may not
    // appear. Use tap() where absence is an error.
    if (!shown(target))
        return AssertionSuccess();
    return tap(target);
}

AssertionResult WholeGameDriver::tapNodeCentre(engine::Node* node)
{
    if (!node)
        return AssertionFailure() << "no node to tap";
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own coordinates and then converted, so the places and
    // scales of its parents count. The script line gets whole numbers: 319.7 becomes 319.
    const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    char line[64];
    std::snprintf(line, sizeof line, "tap @%d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
    return run(line);
}

// The ending rule of the conversation, as the tables' statuses mean it: 0 none, 1 and 2 the
// bad endings, 3 the happy ending.
int WholeGameDriver::endingOf(int status, int kind, float affection)
{
    // Affection matters only for statuses 6 and 96, and there only when the answer itself does not
    // give ending 2. With status 6, a good answer at 79.9 gives 2 and at 80 gives 3, while a bad
    // one gives 2 even at 100. Statuses not listed let the conversation go on.
    const int happyOr2 = affection >= 80.0f ? 3 : 2;
    switch (status) {
    case 2: return kind == 0 ? 1 : 0;
    case 92: return kind <= 1 ? 1 : 0;
    case 4: return kind <= 1 ? 2 : 0;
    case 94: return kind == 0 ? 2 : 0;
    case 6: return kind == 0 ? 2 : happyOr2;
    case 96: return kind <= 1 ? 2 : happyOr2;
    default: return 0;
    }
}

// The answer to question q on the way to the goal: excellent until the first question where
// a bad answer reaches the wanted bad ending.
int WholeGameDriver::kindFor(int c, Goal goal, int q) const
{
    const Route& route = routes.at(c);
    // Throws when q lies outside the route; playGoal() tests the range before it calls this.
    // Questions count from index 0 here, the happy plan from 1.
    const Question& question = route.questions.at(static_cast<std::size_t>(q - 1));
    if (goal == Goal::Happy)
        return happyPlan.at(c).at(static_cast<std::size_t>(q));
    const int wanted = goal == Goal::BadEnd1 ? 1 : 2;
    // The affection of 0 has no influence, since a bad answer's ending does not depend on it.
    // Until the wanted ending comes up the answer is excellent, which passes statuses 2, 92, 4 and
    // 94 without an ending. On the way to ending 2, a question of status 2 is therefore answered
    // excellently and one of status 4 badly.
    return endingOf(question.status, 0, 0.0f) == wanted ? 0 : 2;
}

AssertionResult WholeGameDriver::dismissOverlays(int rounds)
{
    // One overlay a turn, looked for anew each time, since closing one may uncover another. It
    // returns early once none is found. When the rounds run out it also reports success, so a
    // caller that needs a certain screen must check for it.
    for (int i = 0; i < rounds; ++i) {
        if (std::getenv("WHOLE_GAME_TRACE"))
            std::printf("dismiss round %d: help %d card %d review %d dialog %d\n", i, shown("HelpLayer"),
                        shown("Dialog::CharaDetailDialog"), shown("Dialog::ReviewDialog"), shown("common::DialogBase"));
        if (shown("Dialog::CharaDetailDialog")) {
            TRY(run("tap closeButton\nrun 0.5"));
        } else if (shown("HelpLayer")) {
            TRY(run("tap @320,300\nrun 0.5"));
        } else if (shown("Dialog::ReviewDialog")) {
            // The button may not be there yet. The tap is then left out, half a second passes, and
            // the next round tries again.
            TRY(tapIfShown("closeButton"));
            TRY(run("run 0.5"));
        } else if (shown("Dialog::DailyBonusDialog")) {
            TRY(scratchDailyCard());
        } else if (shown("common::DialogBase") && shown("closeButton")) {
            // Comes after the particular dialogs. A dialog without a close button is left standing
            // for the caller to deal with.
            TRY(run("tap closeButton\nrun 0.5"));
        } else {
            return AssertionSuccess();
        }
    }
    return AssertionSuccess();
}

// Today's scratch card: two covers scratched, the reward granted once, then closed.
AssertionResult WholeGameDriver::scratchDailyCard()
{
    const std::string previous = _action;
    setAction("daily bonus");
    // The reward may be points or stamina items, so the two are added up: 12 points and 3 items
    // make 15, and 16 to 18 is accepted after the scratching.
    const int before = storeInt("simUserPointCount") + storeInt("simItemStamina");
    TRY(run("run 0.5\ntap cover3\ntap cover0"));
    const int after = storeInt("simUserPointCount") + storeInt("simItemStamina");
    if (after - before < 1 || after - before > 3)
        return AssertionFailure() << "the daily card gave " << after - before;
    TRY(run("run 2\ntap @320,80\nrun 0.5"));
    // The sum must not move while the card stays open for 2 s more and is closed, which shows that
    // the reward is not granted a second time.
    if (storeInt("simUserPointCount") + storeInt("simItemStamina") != after)
        return AssertionFailure() << "the daily card gave twice";
    ++dailyBonuses;
    // Reached on success only. After a failure the action stays "daily bonus", so the message
    // names the right step.
    setAction(previous);
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::startToHome()
{
    // Read before startGame(), as the start may change these flags. It only chooses the action's
    // name; whether the name dialog is filled in depends on the screen.
    const bool newGame = storeInt("simNewGameFlag") == 0 || storeInt("simTutorialFlag") == 0;
    setAction(newGame ? "first-start" : "start");
    TRY(startGame());
    // Up to twenty turns of one second, stopping as soon as the header exists. The waitFor() after
    // it reports the failure if it never came.
    for (int i = 0; i < 20 && !find("MenuHeaderItem"); ++i)
        TRY(run("run 1\nwait-workers"));
    TRY(waitFor("MenuHeaderItem", 3));
    TRY(run("wait-workers\nrun 1.2"));
    if (shown("MyProfileDialog")) {
        setAction("first-start name");
        TRY(expectText("请告诉我你的名字"));
        TRY(run("tap EditBox\ntype " + _name + "\nreturn\ntap decisionBtn"));
        TRY(expectText("这个名字可以吗？"));
        TRY(run("tap beginButton"));
        TRY(expectText("设定完成！"));
        TRY(run("tap endButton\nrun 0.5"));
        if (storeString("simUserName") != _name)
            return AssertionFailure() << "the name was not stored";
    }
    TRY(dismissOverlays());
    // The counts begin at the stored totals, so a store that already holds endings and restarts
    // can be played on. Later checks compare the game's totals with these plus what the driver has
    // caused itself.
    _badEnds = storeInt("simTotalViewBadEnd");
    _restarts = storeInt("simTotalRestartGame");
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::toHome()
{
    if (find("MainGame") && shown("MenuHeaderItem"))
        return AssertionSuccess();
    // A conversation lies one level deeper than the talk list, so it is left first; the tab or
    // back button below then leads home.
    if (shown("Lime::LimeTalkDetailLayer")) {
        TRY(run("tap onBackBtn\nrun 1\nwait-workers\nwait-for talkList 2"));
    }
    if (shown("tabHome"))
        TRY(run("tap tabHome\nrun 1\nwait-workers\nwait-for MenuHeaderItem 2\nrun 0.5"));
    else if (shown("onBackBtn"))
        TRY(run("tap onBackBtn\nrun 1\nwait-workers\nwait-for MenuHeaderItem 2\nrun 0.5"));
    TRY(dismissOverlays());
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::toTalkList()
{
    // An overlay would catch the taps that follow, so it is closed before the screen is judged.
    TRY(dismissOverlays());
    if (shown("talkList"))
        return AssertionSuccess();
    if (shown("Lime::LimeTalkDetailLayer")) {
        TRY(run("tap onBackBtn\nrun 1\nwait-workers\nwait-for talkList 2"));
    } else {
        TRY(toHome());
        TRY(run("tap menuOpenButton\nrun 0.5\ntap limeButton\nrun 1\nwait-workers\nrun 0.5"));
        TRY(dismissOverlays());
        // The messenger need not open on its talk tab, so the tab is tapped when the list does not
        // show.
        if (!shown("talkList"))
            TRY(run("tap tabTalk\nrun 0.5"));
        TRY(waitFor("talkList", 2));
    }
    TRY(dismissOverlays());
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::openConversation(int c)
{
    setAction("open " + std::to_string(c));
    TRY(toTalkList());
    const std::string row = "talkRow" + std::to_string(c);
    // The failed tap is itself the test for a row out of reach; its message is dropped and the
    // list dragged by 200. After six failures nothing is reported here, but the wait for the
    // conversation below then fails.
    for (int i = 0; i < 6 && !tap(row); ++i)
        TRY(run("drag 320,500 320,300 10\nrun 0.5"));
    TRY(run("run 1\nwait-workers\nwait-for Lime::LimeTalkDetailLayer 2\nrun 1"));
    TRY(dismissOverlays());
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::awaitQuestion(int c, int q)
{
    // The question has arrived when the store names q as the current one and its read time is set
    // and past. A read time of 0 means none is set yet, so only frames run.
    for (int i = 0; i < 40; ++i) {
        const int now = static_cast<int>(clock().now());
        const int due = storeInt(key("simChara%02dQuestionNo%02dReadTime", c, q));
        if (storeInt(key("simChara%02dQuestionNo", c)) == q && due != 0 && due <= now) {
            TRY(run("run 2\nwait-workers\nrun 0.5"));
            return AssertionSuccess();
        }
        // Jumps to one second past the due time instead of playing through the wait: with 500 s to
        // go the clock moves 501. The frames after it let the game notice.
        if (due > now)
            advance(due - now + 1);
        TRY(run("run 5.1\nwait-workers"));
    }
    return AssertionFailure() << "question " << q << " of " << c << " did not arrive";
}

const char* WholeGameDriver::goalName(Goal goal)
{
    // The leading space belongs to the name, since it is appended to texts such as "answer 3/2".
    return goal == Goal::BadEnd1 ? " bad 1" : goal == Goal::BadEnd2 ? " bad 2" : " happy";
}

AssertionResult WholeGameDriver::answer(int c, int q, int kind, Goal goal)
{
    setAction("answer " + std::to_string(c) + "/" + std::to_string(q) + goalName(goal));
    // The choices may be closed, so the talk button is tapped until the wanted one shows, five
    // times at most. If it still does not show, the tap after the loop fails.
    for (int i = 0; i < 5 && !shown(kAnswerButtons[kind]); ++i)
        TRY(run("tap talkButton\nrun 0.5"));
    TRY(tap(kAnswerButtons[kind]));
    TRY(run("run 0.1\nwait-workers"));
    if (storeString(key("simUserChoiceChara%02dQuestionNo%02d", c, q)) != kAnswerKeys[kind])
        return AssertionFailure() << "the answer to " << c << "/" << q << " was not stored";
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::playEnding(int c, Goal goal)
{
    setAction("ending " + std::to_string(c) + goalName(goal));
    TRY(run("run 6"));
    // Waits up to 40 turns for either sign of an ending, tapping on through the talk where the
    // button shows. Both kinds of ending are awaited here; which one was right is decided below.
    for (int i = 0; i < 40; ++i) {
        if (shown("Dialog::BadDialog") || find("Typewriter::TypewriterLayer"))
            break;
        TRY(tapIfShown("talkButton"));
        TRY(run("run 1"));
    }
    TRY(run("run 0.5"));
    if (goal == Goal::Happy) {
        if (!find("Typewriter::TypewriterLayer"))
            return AssertionFailure() << "no date story after the happy ending of " << c;
        setAction("story " + std::to_string(c));
        TRY(readStory());
        // Checked after the story has been read, since the win is not sure to be stored until the
        // story closes.
        TRY(checkStored(c, goal));
        setAction("story closed " + std::to_string(c));
        TRY(dismissOverlays());
        return AssertionSuccess();
    }
    if (!shown("Dialog::BadDialog"))
        return AssertionFailure() << "no bad-end dialog for " << c;
    // Checked before the restart, because the ending flags describe the route just ended and
    // playGoal() refuses to play on while one of them is set.
    TRY(checkStored(c, goal));
    setAction("restart " + std::to_string(c) + goalName(goal));
    TRY(run("tap beginButton\nrun 1.5\nwait-workers"));
    // The driver keeps its own count, so a restart that the game counts twice or not at all shows
    // up at once.
    ++_restarts;
    if (storeInt("simTotalRestartGame") != _restarts)
        return AssertionFailure() << "restarts " << storeInt("simTotalRestartGame") << ", expected " << _restarts;
    if (storeInt(key("simChara%02dQuestionNo", c)) != 1)
        return AssertionFailure() << "the route of " << c << " did not restart";
    TRY(dismissOverlays());
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::readStory()
{
    // 2000 turns of a quarter second allow 500 s of play. The text area may be hidden for a while,
    // and then only time passes.
    for (int i = 0; i < 2000 && find("Typewriter::TypewriterLayer"); ++i) {
        if (shown("textArea"))
            TRY(tap("textArea"));
        TRY(run("run 0.25"));
    }
    TRY(run("run 2.5"));
    // Tells the two ways out of the loop apart: a layer that is still there means the limit was
    // reached.
    if (find("Typewriter::TypewriterLayer"))
        return AssertionFailure() << "the story did not end";
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::checkStored(int c, Goal goal)
{
    auto fail = [&](const std::string& what) { return AssertionFailure() << "character " << c << ": " << what; };
    // These three describe the current ending, so exactly the goal's flag must be set. The
    // FirstClear flags tested further down are the lasting record of what was won.
    const bool b1 = storeBool(key("simChara%02dBadEnd01Clear", c));
    const bool b2 = storeBool(key("simChara%02dBadEnd02Clear", c));
    const bool h = storeBool(key("simChara%02dHappyEndClear", c));
    if (b1 != (goal == Goal::BadEnd1) || b2 != (goal == Goal::BadEnd2) || h != (goal == Goal::Happy))
        return fail("ending flags " + std::to_string(b1) + std::to_string(b2) + std::to_string(h));
    if (goal != Goal::Happy) {
        ++_badEnds;
        if (storeInt("simTotalViewBadEnd") != _badEnds)
            return fail("bad endings counted " + std::to_string(storeInt("simTotalViewBadEnd")));
    }
    if (goal == Goal::BadEnd1 && !storeBool(key("simChara%02dBadEnd01FirstClear", c)))
        return fail("bad ending 1 not won");
    if (goal == Goal::BadEnd2 && !storeBool(key("simChara%02dBadEnd02FirstClear", c)))
        return fail("bad ending 2 not won");
    if (goal == Goal::Happy) {
        if (!storeBool(key("simChara%02dHappyEndFirstClear", c)))
            return fail("happy ending not won");
        const float best = storeFloat(key("simChara%02dMaxParam", c));
        // Routes stop at the first happy ending, so the best affection must be the one just
        // reached. The 0.01 allows for float rounding.
        if (best < 80.0f || std::abs(best - storeFloat(key("simChara%02dParam", c))) > 0.01f)
            return fail("best affection " + std::to_string(best));
        const int next = routes.at(c).nextOpen;
        // A nextOpen of 0 means that the table names nobody to open after this character.
        if (next && !storeBool(key("simOpenChara%02d", next)))
            return fail("character " + std::to_string(next) + " not opened");
    }
    int cleared = 0;
    int open = 0;
    // The totals are counted again from the characters' own flags, so a game counter that drifts
    // from them is caught after the ending that caused it.
    for (const auto& [id, route] : routes) {
        cleared += storeBool(key("simChara%02dHappyEndFirstClear", id)) ? 1 : 0;
        open += storeBool(key("simOpenChara%02d", id)) ? 1 : 0;
    }
    if (storeInt("simTotalHappyEndClear") != cleared)
        return fail("happy endings counted " + std::to_string(storeInt("simTotalHappyEndClear")) + " for " +
                    std::to_string(cleared));
    if (storeInt("simTotalOpenChara") != open)
        return fail("unlocks counted " + std::to_string(storeInt("simTotalOpenChara")) + " for " + std::to_string(open));
    // Told only once the checks have passed and, for a bad ending, before the restart, so the
    // observer sees the store as the ending left it.
    if (onEnding)
        onEnding(c, goal);
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::playGoal(int c, Goal goal)
{
    const Route& route = routes.at(c);
    // One turn answers a question or waits for the next, so 200 is far more than a route of
    // ordinary length needs and only stops a route that goes round in circles.
    for (int guard = 0; guard < 200; ++guard) {
        // Read from the store in each turn, so a route broken off halfway goes on at its own
        // question. A character without a stored number begins at 1.
        const int q = storeInt(key("simChara%02dQuestionNo", c), 1);
        const bool ended = storeBool(key("simChara%02dBadEnd01Clear", c)) ||
                           storeBool(key("simChara%02dBadEnd02Clear", c)) ||
                           storeBool(key("simChara%02dHappyEndClear", c));
        if (ended)
            return AssertionFailure() << "a stored ending of " << c << " at question " << q;
        if (q < 1 || q > static_cast<int>(route.questions.size()))
            return AssertionFailure() << "question " << q << " of " << c << " is outside its route";
        // An empty choice means question q is still open. Otherwise it was answered already and
        // the next one is awaited.
        if (storeString(key("simUserChoiceChara%02dQuestionNo%02d", c, q)).empty()) {
            setAction("wait " + std::to_string(c) + "/" + std::to_string(q) + goalName(goal));
            TRY(awaitQuestion(c, q));
            const Question& question = route.questions[static_cast<std::size_t>(q - 1)];
            // The line is searched for as the table has it, so lines containing ●●● are passed
            // over.
            if (!question.lastText.empty() && question.lastText.find("●●●") == std::string::npos)
                TRY(expectText(question.lastText));
            const int kind = kindFor(c, goal, q);
            const float before = storeFloat(key("simChara%02dParam", c));
            TRY(answer(c, q, kind, goal));
            // A bad answer adds 0.1 to its points: 60 with -5 becomes 55.1. The result stays
            // within 0 and 100, and the stored value must agree to 0.01.
            const float after =
                std::clamp(before + question.points[kind] + (kind == 0 ? 0.1f : 0.0f), 0.0f, 100.0f);
            if (std::abs(storeFloat(key("simChara%02dParam", c)) - after) > 0.01f)
                return AssertionFailure() << "affection " << storeFloat(key("simChara%02dParam", c)) << ", expected "
                                          << after;
            // The ending follows from the affection after the answer: 78 with an answer worth 4
            // makes 82 and reaches the happy ending on status 6.
            const int ending = endingOf(question.status, kind, after);
            if (ending != 0) {
                const Goal reached = ending == 1 ? Goal::BadEnd1 : ending == 2 ? Goal::BadEnd2 : Goal::Happy;
                if (reached != goal)
                    return AssertionFailure() << "question " << q << " of " << c << " ends otherwise than planned";
                return playEnding(c, goal);
            }
        } else {
            setAction("wait " + std::to_string(c) + "/" + std::to_string(q + 1) + goalName(goal));
            TRY(awaitQuestion(c, q + 1));
        }
    }
    return AssertionFailure() << "the route of " << c << " never ended";
}

AssertionResult WholeGameDriver::playCharacter(int c)
{
    // The goals come in a fixed order: bad ending 1, bad ending 2, then happy, which ends the
    // loop. With ending 1 won and 2 not, the next goal is ending 2. As the flags come from the
    // store, endings won in an earlier session are not played again.
    while (!storeBool(key("simChara%02dHappyEndFirstClear", c))) {
        const bool b1 = storeBool(key("simChara%02dBadEnd01FirstClear", c));
        const bool b2 = storeBool(key("simChara%02dBadEnd02FirstClear", c));
        const Goal goal = !b1 ? Goal::BadEnd1 : !b2 ? Goal::BadEnd2 : Goal::Happy;
        TRY(openConversation(c));
        // A route that ended before (the game stopped during its ending): the conversation
        // shows the stored ending again; its dialog restarts the route.
        if (shown("Dialog::BadDialog") && storeBool(key("simChara%02dHappyEndClear", c))) {
            // A happy ending whose story never closed: reopening won it; the dialog closes.
            setAction("happy reopened " + std::to_string(c));
            TRY(run("tap endButton\nrun 1"));
            TRY(dismissOverlays());
            // Without this test a win that was not stored would send the loop round the same
            // dialog for good.
            if (!storeBool(key("simChara%02dHappyEndFirstClear", c)))
                return AssertionFailure() << "the stored happy ending of " << c << " was not won on reopening";
            continue;
        }
        if (shown("Dialog::BadDialog")) {
            setAction("restart " + std::to_string(c));
            TRY(run("tap beginButton\nrun 1.5\nwait-workers"));
            TRY(dismissOverlays());
            // Read afresh and not raised by one, so that later comparisons start from the game's
            // own total.
            _restarts = storeInt("simTotalRestartGame");
            // Goes round again so that the goal is chosen and the conversation opened anew on the
            // restarted route.
            continue;
        }
        TRY(playGoal(c, goal));
    }
    return AssertionSuccess();
}

// The friend list's row of the character, or null.
engine::Node* WholeGameDriver::friendRow(int c) const
{
    // Walks the node tree with a list of its own instead of recursion. With no running scene the
    // list is empty and the result null.
    std::vector<engine::Node*> stack;
    if (auto* scene = engine::Director::getInstance()->getRunningScene())
        stack.push_back(scene);
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        if (auto* row = dynamic_cast<Lime::FriendItem*>(node); row && row->getRelationTag() == c)
            return row;
        for (engine::Node* child : node->getChildren())
            stack.push_back(child);
    }
    return nullptr;
}

// Taps the button of the character's friend-list row, scrolling the list until it shows.
AssertionResult WholeGameDriver::tapFriendButton(int c, const std::string& button)
{
    TRY(toTalkList());
    TRY(run("tap tabFriends\nrun 0.5"));
    TRY(dismissOverlays());
    for (int i = 0; i < 8; ++i) {
        // Looked up in each turn, because the drag runs frames and the list may have made its rows
        // anew.
        engine::Node* row = friendRow(c);
        if (!row)
            return AssertionFailure() << "no friend-list row of " << c;
        engine::Node* node = row->getChildByName(button);
        if (!node)
            return AssertionFailure() << "no " << button << " on the row of " << c;
        const engine::Vec2 p = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        // Only a centre between 150 and 990 is tapped. At 150 or below, the list is dragged from
        // 300 to 600, which moves the row up; at 990 or above, the other way.
        if (p.y > 150 && p.y < 990)
            return tapNodeCentre(node);
        TRY(run(p.y <= 150 ? "drag 320,300 320,600 10\nrun 0.5" : "drag 320,600 320,300 10\nrun 0.5"));
    }
    engine::Node* row = friendRow(c);
    engine::Node* node = row ? row->getChildByName(button) : nullptr;
    const engine::Vec2 p = node ? node->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
    return AssertionFailure() << "the row of " << c << " never came into view (at " << p.x << "," << p.y << ")";
}

AssertionResult WholeGameDriver::chooseFavourite(int c)
{
    setAction("favourite " + std::to_string(c));
    TRY(tapFriendButton(c, "onAfterStory"));
    TRY(run("run 0.5"));
    // afterStories() taps the same button to read a story, so the stored favourite is what shows
    // that this tap made a choice. It reads as 1 when nothing is stored.
    if (storeInt("simCharaMyFavorite", 1) != c)
        return AssertionFailure() << "the favourite is " << storeInt("simCharaMyFavorite", 1);
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::afterStories()
{
    setAction("after-stories");
    // The messenger, made anew, unlocks the stories that are due.
    TRY(toHome());
    TRY(toTalkList());
    const int fav = storeInt("simCharaMyFavorite", 1);
    int unlocked = 0;
    for (const auto& [id, route] : routes) {
        // Checked both ways: a best affection of 95 or being the favourite must unlock the story,
        // and 94.9 without being the favourite must leave it locked.
        const bool due = storeFloat(key("simChara%02dMaxParam", id)) >= 95.0f || id == fav;
        if (storeBool(key("simChara%02dAfterStoryClear", id)) != due)
            return AssertionFailure() << "the after-story of " << id << (due ? " is locked" : " is unlocked");
        unlocked += due ? 1 : 0;
    }
    if (storeInt("simTotalEndingClear") != unlocked)
        return AssertionFailure() << "after-stories counted " << storeInt("simTotalEndingClear") << " for " << unlocked;
    for (const auto& [id, route] : routes) {
        if (!storeBool(key("simChara%02dAfterStoryClear", id)))
            continue;
        setAction("after-story " + std::to_string(id));
        TRY(tapFriendButton(id, "onAfterStory"));
        TRY(run("run 0.2"));
        char logged[64];
        // The logged name carries the character's number, [AfterStory03] for 3, which shows that
        // the tapped row opened its own story.
        std::snprintf(logged, sizeof logged, "expect-log analytics Talk [AfterStory%02d]", id);
        TRY(run(logged));
        TRY(readStory());
        TRY(dismissOverlays());
    }
    return AssertionSuccess();
}

// Whether the quest's condition is met, as its table row names it and the store tells.
bool WholeGameDriver::questCleared(const Quest& quest) const
{
    const std::string& c = quest.condition;
    // rfind from position 0 tests how the text begins. The prefix is 9 characters long, so
    // cRelation3 gives 3. A plain number leaves `who` at 0 and is read into n below.
    const int who = quest.count.rfind("cRelation", 0) == 0 ? std::atoi(quest.count.c_str() + 9) : 0;
    const int n = std::atoi(quest.count.c_str());
    if (c == "APP_LAUNCH")
        return storeInt("simTotalAppLaunch") >= n;
    if (c == "SNS_SHARE")
        return storeInt("simSNSPosting") >= n;
    if (c == "CHARA_BADEND1_CLEAR")
        return storeBool(key("simChara%02dBadEnd01FirstClear", who));
    if (c == "CHARA_BADEND2_CLEAR")
        return storeBool(key("simChara%02dBadEnd02FirstClear", who));
    if (c == "CHARA_HAPPYEND_CLEAR")
        return storeBool(key("simChara%02dHappyEndFirstClear", who));
    if (c == "CHARA_AFTEREND_CLEAR")
        return storeBool(key("simChara%02dAfterStoryClear", who));
    // A condition not known here counts as not met, so collectQuests() passes that quest over.
    return false;
}

// The label showing the text, anywhere on the running scene, or null.
engine::Node* WholeGameDriver::labelWithText(const std::string& text) const
{
    std::vector<engine::Node*> stack;
    if (auto* scene = engine::Director::getInstance()->getRunningScene())
        stack.push_back(scene);
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        // The whole text must match, so a label that merely contains it is not taken.
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text)
            return label;
        for (engine::Node* child : node->getChildren())
            stack.push_back(child);
    }
    return nullptr;
}

// Taps the node once it is scrolled between the screen's bars.
AssertionResult WholeGameDriver::tapInList(const std::function<engine::Node*()>& node)
{
    // The node is asked for again in each turn, since a pointer kept across a drag could belong to
    // a row that is gone. The band is narrower than in the friend list, and 30 turns allow for a
    // long list.
    for (int i = 0; i < 30; ++i) {
        engine::Node* n = node();
        if (!n)
            return AssertionFailure() << "nothing to tap in the list";
        const engine::Vec2 p =
            n->convertToWorldSpace(engine::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
        if (p.y > 170 && p.y < 900)
            return tapNodeCentre(n);
        TRY(run(p.y <= 170 ? "drag 320,300 320,600 10\nrun 0.5" : "drag 320,600 320,300 10\nrun 0.5"));
    }
    return AssertionFailure() << "the row never came into view";
}

AssertionResult WholeGameDriver::collectQuests()
{
    setAction("quests");
    TRY(toHome());
    TRY(run("tap menuOpenButton\nrun 0.5\ntap questButton\nrun 1\nwait-workers\nrun 0.5"));
    TRY(dismissOverlays());
    for (const Quest& quest : quests) {
        // APP_LAUNCH with a count of 3 gives sim_quest_item_received_APP_LAUNCH_3.
        const std::string receivedKey = "sim_quest_item_received_" + quest.condition + "_" + quest.count;
        // Rewards already received are left out, so the method can be called again later for the
        // quests met since.
        if (!questCleared(quest) || storeBool(receivedKey))
            continue;
        setAction("quest " + quest.text);
        const int points = storeInt("simUserPointCount");
        const int stamina = storeInt("simItemStamina");
        const int total = storeInt("simTotalQuestClear");
        const std::string text = quest.text;
        // The button is found through the parent of the quest's text, as its name alone does not
        // tell one row from another. Without the label or its parent the null makes tapInList()
        // fail.
        TRY(tapInList([&]() -> engine::Node* {
            engine::Node* label = labelWithText(text);
            return label && label->getParent() ? label->getParent()->getChildByName("onQuestBtn") : nullptr;
        }));
        TRY(run("run 0.5"));
        TRY(expectText("接受了"));
        TRY(dismissOverlays());
        const bool pay = quest.item == "payItem";
        // Both balances are compared, so a reward paid into the wrong one is caught: 3 of payItem
        // turn 10 points into 13 and must leave the stamina items alone.
        if (!storeBool(receivedKey) || storeInt("simTotalQuestClear") != total + 1 ||
            storeInt("simUserPointCount") != points + (pay ? quest.reward : 0) ||
            storeInt("simItemStamina") != stamina + (pay ? 0 : quest.reward))
            return AssertionFailure() << "the reward of \"" << quest.text << "\" was not stored as it should";
    }
    setAction("quests");
    TRY(run("tap onBackBtn\nrun 1\nwait-workers\nrun 0.5"));
    TRY(dismissOverlays());
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::buyInShop()
{
    setAction("shop");
    TRY(toHome());
    TRY(run("tap menuOpenButton\nrun 0.5\ntap shopButton\nrun 1\nwait-workers\nrun 0.5"));
    TRY(dismissOverlays());
    // One stamina-recovery item for 5 points, through the buy dialog.
    const int points = storeInt("simUserPointCount");
    const int stamina = storeInt("simItemStamina");
    // The item costs 5 points, so this fails early with a clear message instead of at the dialog.
    if (points < 5)
        return AssertionFailure() << "no points to buy with";
    setAction("purchase");
    TRY(run("tap buyItemBtn0101\nrun 0.5"));
    TRY(run("tap buyButton\nrun 0.5"));
    if (storeInt("simUserPointCount") != points - 5 || storeInt("simItemStamina") != stamina + 1)
        return AssertionFailure() << "the purchase left " << storeInt("simUserPointCount") << " points and "
                                  << storeInt("simItemStamina") << " items";
    ++purchases;
    setAction("shop");
    // Either button may close what the purchase left open, and one that is missing is passed over.
    for (const char* close : {"okButton", "closeButton"})
        TRY(tapIfShown(close));
    TRY(run("run 0.5"));
    TRY(dismissOverlays());
    TRY(run("tap onBackBtn\nrun 1\nwait-workers\nrun 0.5"));
    TRY(dismissOverlays());
    return AssertionSuccess();
}

AssertionResult WholeGameDriver::playWholeGame()
{
    if (!isStarted())
        TRY(startToHome());
    for (;;) {
        int next = 0;
        // Takes the lowest id that is open and not yet won. It is worked out anew after each
        // character, since a happy ending may open the next one.
        for (const auto& [id, route] : routes)
            if (storeBool(key("simOpenChara%02d", id)) && !storeBool(key("simChara%02dHappyEndFirstClear", id))) {
                next = id;
                break;
            }
        // 0 means nobody is left to play: all are won, or the rest were never opened, which the
        // loop below tells apart.
        if (next == 0)
            break;
        // Once, before the second character. The quests come first because their rewards can
        // supply the points that buyInShop() needs.
        if (next == 2 && storeInt("simTotalQuestClear") == 0) {
            TRY(collectQuests());
            TRY(buyInShop());
        }
        // Done before the character with the highest id is played, so the choice is stored when
        // afterStories() reads it. A favourite of 0 leaves the game's own choice.
        if (next == routes.rbegin()->first && favourite != 0 && storeInt("simCharaMyFavorite", 1) != favourite)
            TRY(chooseFavourite(favourite));
        TRY(playCharacter(next));
    }
    for (const auto& [id, route] : routes)
        if (!storeBool(key("simChara%02dHappyEndFirstClear", id)))
            return AssertionFailure() << "character " << id << " was never opened";
    TRY(afterStories());
    // A second round, for the quests met since the first, among them those that ask for an
    // after-story.
    TRY(collectQuests());
    return AssertionSuccess();
}

} // namespace gametest
