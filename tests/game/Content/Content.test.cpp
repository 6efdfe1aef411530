// Checks of the sample content under Resources/: the shape of every table as the game
// reads it, that every route can be played to each of its endings, that every story uses
// only what the scenario player can show, and that every picture and sound it names is
// there or listed for the art generator (tools/content/pictures.txt).

#include "engine/base/Log.h"
#include "engine/base/VariantValue.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using engine::VariantMap;
using engine::VariantValue;
using engine::VariantVector;

const std::string kResources = TEST_RESOURCES_DIR;
// Also the upper bound for speakers, opened characters and parameter ranges, so a further
// character needs its entries in all of the tables.
constexpr int kCharacters = 8;
// The number of the extra's entry in the art table, outside the range 1 to kCharacters.
constexpr int kExtra = 99;
const char* const kOwnPackage = "jp.vark.sim.tesulan";
// The number of a photo in the route texts fills both patterns, for the small picture in the talk
// and for the full one.
const char* const kPhotoThumb = "sam_%d.png";
const char* const kPhotoFile = "ccbResources/Menu/Lime/Photo/pic_%d.jpg";
const char* const kLimeCommon = "ccbResources/Menu/Lime/LimeCommon.plist";
const char* const kLimeTalkPic = "ccbResources/Menu/Lime/LimeTalkPic.plist";

// The pattern must hold exactly one int conversion: "icons/%02d.png" with 7 gives "icons/07.png".
// Results of 256 bytes or more would be cut off.
std::string format(const char* pattern, int n)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

VariantMap readMap(const std::string& name)
{
    return engine::FileUtils::getInstance().getVariantMapFromFile(kResources + "/" + name);
}

VariantVector readVector(const std::string& name)
{
    return engine::FileUtils::getInstance().getVariantVectorFromFile(kResources + "/" + name);
}

bool has(const VariantMap& m, const std::string& key)
{
    return m.count(key) != 0;
}

// A missing key gives the shared null value, so a test can read a field first and judge it
// afterwards. The reference points into m. A result taken from a temporary map, such as one
// returned by readMap, therefore has to be copied within the same statement.
const VariantValue& at(const VariantMap& m, const std::string& key)
{
    auto it = m.find(key);
    return it == m.end() ? VariantValue::Null : it->second;
}

// Calls can be nested to go down several levels, and the tests expect a missing step to end in an
// empty map. The lifetime rule of at() applies here too.
const VariantMap& mapAt(const VariantMap& m, const std::string& key)
{
    return at(m, key).asVariantMap();
}

bool isString(const VariantValue& v)
{
    return v.getType() == VariantValue::Type::STRING;
}

bool isNonEmptyString(const VariantValue& v)
{
    return isString(v) && !v.asString().empty();
}

// Looks at the stored type, so a number written as a string in the table does not pass.
bool isInt(const VariantValue& v)
{
    return v.getType() == VariantValue::Type::INTEGER;
}

bool isBool(const VariantValue& v)
{
    return v.getType() == VariantValue::Type::BOOLEAN;
}

// A dictionary keyed exactly "1" to "n", as the tables keep their numbered lists.
bool isNumbered(const VariantMap& m)
{
    // Keys are unique, so if 1 to size are all present there is no room for another key. Three
    // entries "1", "2" and "4" fail at 3. An empty map passes, so callers that need entries check
    // for that separately.
    for (std::size_t i = 1; i <= m.size(); ++i) {
        if (!has(m, std::to_string(i))) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> strings(const VariantValue& v)
{
    std::vector<std::string> out;
    for (const auto& s : v.asVariantVector()) {
        out.push_back(s.asString());
    }
    return out;
}

// The printf conversions of a table text, "%%" left out.
std::string conversions(const std::string& text)
{
    // Collects the one character after each percent sign. "%d of 100%%" gives "d", and a percent
    // sign at the very end gives "?", so that a broken text does not pass as one without
    // conversions. A width is not skipped: "%5d" gives "5".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        // Steps over both signs, or the second one would be taken for the start of a conversion.
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        out += i + 1 < text.size() ? text[i + 1] : '?';
        ++i;
    }
    return out;
}

bool fileExists(const std::string& name)
{
    return std::filesystem::is_regular_file(kResources + "/" + name);
}

// The pictures the art generator makes: "name WxH caption", where "sheet:frame" names a
// sprite frame of a sheet and any other name an image file under Resources/.
class PictureList {
public:
    // The list is read on the first call and then shared by all tests, since it does not change
    // during a run.
    static const PictureList& get()
    {
        static const PictureList list;
        return list;
    }

    // A picture may be there already or only be listed for generation. Frames and sheets, in
    // contrast, are looked up in the list alone.
    bool hasFile(const std::string& name) const { return fileExists(name) || _files.count(name) != 0; }
    bool hasFrame(const std::string& sheet, const std::string& frame) const
    {
        return _frames.count({sheet, frame}) != 0;
    }
    bool hasSheet(const std::string& sheet) const { return _sheets.count(sheet) != 0; }

    // Lines that could not be used, kept so that a test can report them instead of the constructor
    // failing in silence.
    std::vector<std::string> malformed;
    std::size_t entries = 0;

private:
    PictureList()
    {
        // If the file cannot be opened the loop reads nothing and entries stays 0, which
        // PictureListIsWellFormed reports.
        std::ifstream in(kResources + "/../tools/content/pictures.txt");
        // Sizes have no leading zero and the caption must not be blank, so "a.png 0x20 text" and
        // "a.png 10x20" followed by spaces are both malformed.
        const std::regex lineForm(R"(^(\S+) ([1-9][0-9]*)x([1-9][0-9]*) (\S.*)$)");
        std::set<std::string> seen;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::smatch m;
            // The name is added to seen only when the form matches. A name that appears a second
            // time counts as malformed too, so entries counts distinct names.
            if (!std::regex_match(line, m, lineForm) || !seen.insert(m[1]).second) {
                malformed.push_back(line);
                continue;
            }
            ++entries;
            const std::string name = m[1];
            // The first colon separates the sheet from the frame. A name without one is a plain
            // file.
            const auto colon = name.find(':');
            if (colon == std::string::npos) {
                _files.insert(name);
            } else {
                // A sheet is known through its frames and has no line of its own.
                _sheets.insert(name.substr(0, colon));
                _frames.insert({name.substr(0, colon), name.substr(colon + 1)});
            }
        }
    }

    std::set<std::string> _files;
    std::set<std::string> _sheets;
    std::set<std::pair<std::string, std::string>> _frames;
};

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }
    const PictureList& pictures = PictureList::get();
};

TEST_F(ContentTest, PictureListIsWellFormed)
{
    // The first bad line is printed because a bare "not empty" would not show where to look. The
    // empty case has to be handled, since the message operand must not index an empty vector.
    EXPECT_TRUE(pictures.malformed.empty()) << "first bad line: "
                                            << (pictures.malformed.empty() ? "" : pictures.malformed[0]);
    EXPECT_GT(pictures.entries, 0u);
}

// ---- Characters ----

TEST_F(ContentTest, CharacterListHoldsEightCompleteCharacters)
{
    const VariantMap list = readMap("GameText/CharacterList.plist");
    // Both checks are fatal, because the loop below turns each key into a number with std::stoi,
    // which throws on a key that is not one.
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kCharacters));
    ASSERT_TRUE(isNumbered(list));
    const std::vector<std::string> textFields = {
        "RelationName", "CharaName", "CharaLimeName", "CharaLimeIcon", "CharaLimeTitle",
        "CharaProfPlist", "CharaProfNameImage", "CharaProfImage", "CharaProfText",
        "CharaStillBtn", "CharaSnsText", "CharaGroupSnsText", "CharaGroupProfText", "NoticeText"};
    std::set<std::string> names;
    for (const auto& [key, value] : list) {
        SCOPED_TRACE("character " + key);
        const VariantMap& c = value.asVariantMap();
        const int relation = std::stoi(key);
        EXPECT_TRUE(isInt(at(c, "RelationID")));
        // The key, RelationID and CharacterID all have to be the same number, so an entry copied
        // without adjusting its ids is noticed.
        EXPECT_EQ(at(c, "RelationID").asInt(), relation);
        EXPECT_EQ(at(c, "CharacterID").asInt(), relation);
        for (const auto& field : textFields) {
            EXPECT_TRUE(isNonEmptyString(at(c, field))) << field;
        }
        // The insert fails on a repeated name, so no two characters can share one.
        EXPECT_TRUE(names.insert(at(c, "CharaName").asString()).second);
        // Share texts take the footer as their one argument.
        EXPECT_EQ(conversions(at(c, "CharaSnsText").asString()), "s");
        EXPECT_EQ(conversions(at(c, "CharaGroupSnsText").asString()), "s");
        EXPECT_EQ(conversions(at(c, "NoticeText").asString()), "");
        EXPECT_EQ(conversions(at(c, "CharaName").asString()), "");

        EXPECT_TRUE(pictures.hasFrame(kLimeCommon, at(c, "CharaLimeIcon").asString()));
        EXPECT_TRUE(pictures.hasFrame(kLimeCommon, at(c, "CharaLimeTitle").asString()));
        // The four profile frames come from the character's own sheet, while the two talk pictures
        // above come from the common one.
        const std::string sheet = at(c, "CharaProfPlist").asString();
        for (const char* frame : {"CharaProfNameImage", "CharaProfImage", "CharaProfText", "CharaStillBtn"}) {
            EXPECT_TRUE(pictures.hasFrame(sheet, at(c, frame).asString())) << frame;
        }
        // The numbers are padded to two digits, so character 3 needs Share/pic_sns_chara03.png and
        // Share/pic_stillSns03.jpg.
        EXPECT_TRUE(pictures.hasFile(format("Share/pic_sns_chara%02d.png", relation)));
        EXPECT_TRUE(pictures.hasFile(format("Share/pic_stillSns%02d.jpg", relation)));
    }
}

// ---- Routes ----

enum class Ending { None, Bad1, Bad2, Happy };

std::ostream& operator<<(std::ostream& out, Ending e)
{
    // Indexed by the value of the enum, so the names must stay in the order of its enumerators.
    static const char* const names[] = {"no ending", "bad ending 1", "bad ending 2", "happy ending"};
    return out << names[static_cast<int>(e)];
}

// The answer rule of a question's status: kind 0 bad, 1 good, 2 excellent.
Ending decide(int status, int kind, float affection)
{
    // In statuses 2 and 94 only a bad answer ends the route, while 92 and 4 demand an excellent
    // one. Statuses 6 and 96 end it with any answer. With status 6 a good answer at an affection
    // of 80 gives the happy ending, but at 79.9 it gives bad ending 2. Status 96 would refuse the
    // good answer in both cases.
    switch (status) {
    case 2: return kind == 0 ? Ending::Bad1 : Ending::None;
    case 92: return kind < 2 ? Ending::Bad1 : Ending::None;
    case 4: return kind < 2 ? Ending::Bad2 : Ending::None;
    case 94: return kind == 0 ? Ending::Bad2 : Ending::None;
    case 6: return kind > 0 && affection >= 80.0f ? Ending::Happy : Ending::Bad2;
    case 96: return kind == 2 && affection >= 80.0f ? Ending::Happy : Ending::Bad2;
    default: return Ending::None;
    }
}

// A question without a status counts as status 1, which ends nothing in decide().
int statusOf(const VariantMap& question)
{
    return has(question, "QuestionStatus") ? at(question, "QuestionStatus").asInt() : 1;
}

// How far a route was played. If endedAt is 0, the questions ran out without an ending.
struct Walk {
    Ending ending = Ending::None;
    int endedAt = 0;
    float affection = 0.0f;
};

// Plays a route: choose(q) gives the answer kind for question q.
Walk play(const VariantMap& limeText, const std::function<int(int)>& choose)
{
    // The index is the answer kind, so this order must match the kinds used in decide().
    static const char* const keys[] = {"AnswerBad", "AnswerGood", "AnswerExcellent"};
    Walk w;
    // Goes by number and not by the map's own order, because string keys would put "10" before
    // "2".
    for (int q = 1; q <= static_cast<int>(limeText.size()); ++q) {
        const VariantMap& question = mapAt(limeText, std::to_string(q));
        const int kind = choose(q);
        // A bad answer counts 0.1 more than its table value, so a Point of -5 lowers the affection
        // by 4.9.
        const float delta = at(mapAt(question, keys[kind]), "Point").asFloat() + (kind == 0 ? 0.1f : 0.0f);
        // Limited after each answer, not once at the end. Points lost at 0 or gained at 100 are
        // gone, so the order of the answers can change the result.
        w.affection = std::clamp(w.affection + delta, 0.0f, 100.0f);
        // Decided after the points were added, so the last answer still counts towards the 80
        // needed for a happy ending.
        w.ending = decide(statusOf(question), kind, w.affection);
        if (w.ending != Ending::None) {
            w.endedAt = q;
            return w;
        }
    }
    return w;
}

// All texts, photos and speakers of one route, sorted by how they are shown, because each kind has
// its own rules.
struct RouteTexts {
    std::vector<std::string> character; // shown as the character's bubbles (name replaced)
    std::vector<std::string> player;    // the player's bubbles, shown as stored
    std::vector<std::string> markers;   // centred marker lines
    std::vector<int> photos;
    std::set<int> speakers;
};

// Runs each of its tests once per route. The parameter is the route's number and also the id of
// its character.
class ContentRouteTest : public ContentTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The base class version has to be called explicitly, as this override hides its log
        // setting.
        ContentTest::SetUp();
        gameText = readMap("GameText/GameText.plist");
        route = mapAt(gameText, std::to_string(GetParam()));
        limeText = mapAt(route, "LimeText");
    }

    // Walks through the questions and the three endings, and collects without judging. Missing
    // fields add nothing, except that a missing answer adds an empty player text, which a later
    // check rejects.
    RouteTexts collectTexts() const
    {
        RouteTexts t;
        for (const auto& [key, value] : limeText) {
            const VariantMap& q = value.asVariantMap();
            for (const char* group : {"QuestionFirstText", "QuestionSecondText"}) {
                for (const auto& s : strings(at(q, group))) {
                    t.character.push_back(s);
                }
            }
            for (const char* group : {"QuestionFirstImage", "QuestionSecondImage"}) {
                for (const auto& n : at(q, group).asVariantVector()) {
                    t.photos.push_back(n.asInt());
                }
            }
            for (const char* id : {"FirstTextCharaID", "SecondTextCharaID"}) {
                if (has(q, id)) {
                    t.speakers.insert(at(q, id).asInt());
                }
            }
            for (const char* answer : {"AnswerBad", "AnswerGood", "AnswerExcellent"}) {
                t.player.push_back(at(mapAt(q, answer), "Text").asString());
            }
        }
        for (const char* ending : {"BadEnd01Text", "BadEnd02Text", "HappyEndText"}) {
            for (const auto& [key, value] : mapAt(mapAt(route, ending), "LimeText")) {
                const VariantMap& e = value.asVariantMap();
                const auto texts = strings(at(e, "Text"));
                // A text with LeaveFlag is a marker. The next check is separate and not an else,
                // so an entry with both flags puts its text in two lists and has to satisfy the
                // rules of both.
                if (at(e, "LeaveFlag").asBool()) {
                    t.markers.insert(t.markers.end(), texts.begin(), texts.end());
                }
                // The presence of OpponentFlag makes an entry a message, and its value picks the
                // side. False means the player, which is not the same as an absent flag.
                if (has(e, "OpponentFlag")) {
                    auto& side = at(e, "OpponentFlag").asBool() ? t.character : t.player;
                    side.insert(side.end(), texts.begin(), texts.end());
                }
                for (const auto& n : at(e, "Image").asVariantVector()) {
                    t.photos.push_back(n.asInt());
                }
                if (has(e, "CharaID")) {
                    t.speakers.insert(at(e, "CharaID").asInt());
                }
            }
        }
        return t;
    }

    VariantMap gameText;
    VariantMap route;
    VariantMap limeText;
};

TEST_P(ContentRouteTest, QuestionsAreNumberedCompleteAndWellFormed)
{
    EXPECT_EQ(at(route, "CharacterID").asInt(), GetParam());
    EXPECT_TRUE(pictures.hasFile(at(route, "LimeBack").asString()));
    // Fatal, because other code here reads the questions as 1 to size.
    ASSERT_TRUE(isNumbered(limeText));
    EXPECT_GE(limeText.size(), 10u);
    EXPECT_LE(limeText.size(), 15u);
    for (const auto& [key, value] : limeText) {
        SCOPED_TRACE("question " + key);
        const VariantMap& q = value.asVariantMap();
        for (const char* answer : {"AnswerBad", "AnswerGood", "AnswerExcellent"}) {
            const VariantMap& a = mapAt(q, answer);
            // Points may be whole or fractional, so unlike ids they are not tied to the integer
            // type.
            EXPECT_TRUE(at(a, "Point").isNumber()) << answer;
            EXPECT_TRUE(isNonEmptyString(at(a, "Text"))) << answer;
        }
        // Photos show only after a text list of the same group; something must show.
        EXPECT_TRUE(!has(q, "QuestionFirstImage") || has(q, "QuestionFirstText"));
        // Reads as "an image list needs a text list". An empty text list is enough, and that is
        // how a message with only a photo is written.
        EXPECT_TRUE(!has(q, "QuestionSecondImage") || has(q, "QuestionSecondText"));
        const std::size_t shown = at(q, "QuestionFirstText").asVariantVector().size() +
                                  at(q, "QuestionFirstImage").asVariantVector().size() +
                                  at(q, "QuestionSecondText").asVariantVector().size() +
                                  at(q, "QuestionSecondImage").asVariantVector().size();
        EXPECT_GT(shown, 0u);
        // The waiting time is optional, but if it is given it must be a positive whole number.
        if (has(q, "QuestionStandbyTime")) {
            EXPECT_TRUE(isInt(at(q, "QuestionStandbyTime")));
            EXPECT_GT(at(q, "QuestionStandbyTime").asInt(), 0);
        }
    }
}

TEST_P(ContentRouteTest, OnlyTheLastQuestionEndsEveryAnswer)
{
    const int last = static_cast<int>(limeText.size());
    for (int q = 1; q <= last; ++q) {
        const int status = statusOf(mapAt(limeText, std::to_string(q)));
        // These two statuses end the route for any answer. Earlier in the route they would make
        // later questions unreachable, and without one at the end a route could run out with no
        // ending.
        const bool final = status == 6 || status == 96;
        EXPECT_EQ(final, q == last) << "question " << q << " status " << status;
    }
}

TEST_P(ContentRouteTest, EveryEndingCanBeReached)
{
    const int last = static_cast<int>(limeText.size());
    // Excellent answers throughout must lead to the happy ending at the very last question, not
    // before.
    const Walk best = play(limeText, [](int) { return 2; });
    EXPECT_EQ(best.ending, Ending::Happy);
    EXPECT_EQ(best.endedAt, last);
    // The after story opens for every character cleared with 95 or more.
    EXPECT_GE(best.affection, 95.0f);

    // Starts with the happy ending found above, so the walks below only have to add the two bad
    // ones.
    std::set<Ending> reached = {best.ending};
    // Gives one weaker answer at a time and excellent ones otherwise. A route of 12 questions is
    // played 24 times, with a bad and a good answer at each place. Each bad ending must therefore
    // be within reach of a single slip.
    for (int wrong = 1; wrong <= last; ++wrong) {
        for (int kind : {0, 1}) {
            reached.insert(play(limeText, [&](int q) { return q == wrong ? kind : 2; }).ending);
        }
    }
    EXPECT_TRUE(reached.count(Ending::Bad1)) << "no question leads to bad ending 1";
    EXPECT_TRUE(reached.count(Ending::Bad2)) << "no question leads to bad ending 2";
}

TEST_P(ContentRouteTest, EndingsAreNumberedAndShowSomething)
{
    for (const char* name : {"BadEnd01Text", "BadEnd02Text", "HappyEndText"}) {
        SCOPED_TRACE(name);
        const VariantMap& entries = mapAt(mapAt(route, name), "LimeText");
        // isNumbered accepts an empty map, so an ending without entries has to be caught here.
        ASSERT_FALSE(entries.empty());
        ASSERT_TRUE(isNumbered(entries));
        for (const auto& [key, value] : entries) {
            SCOPED_TRACE("entry " + key);
            const VariantMap& e = value.asVariantMap();
            const bool opponent = has(e, "OpponentFlag");
            const bool leave = at(e, "LeaveFlag").asBool();
            EXPECT_TRUE(!has(e, "Image") || opponent) << "photos show only with OpponentFlag";
            // An entry must show something: either a marker, which needs a text, or a message,
            // which needs a text or a photo. An entry that carries nothing but a fade fails.
            EXPECT_TRUE((leave && has(e, "Text")) || (opponent && (has(e, "Text") || has(e, "Image"))));
            // A flag may be left out, but if it is there it must be a real boolean, not a number
            // or a string.
            for (const char* flag : {"OpponentFlag", "LeaveFlag", "BlackFadeOutFlag"}) {
                EXPECT_TRUE(!has(e, flag) || isBool(at(e, flag))) << flag;
            }
        }
    }
}

TEST_P(ContentRouteTest, TextsSpeakersAndPhotosAreUsable)
{
    const RouteTexts t = collectTexts();
    // None of these may occur even inside a longer word, as the search looks at the whole text.
    const std::vector<std::string> endingWords = {"BadEnd1", "BadEnd2", "HappyEnd"};
    // The second argument tells whether the name placeholder is replaced for this kind of text.
    // Where it is not, the player would see the three circles.
    auto check = [&](const std::vector<std::string>& texts, bool mayHoldName) {
        for (const auto& s : texts) {
            EXPECT_FALSE(s.empty());
            // The talk list takes these words in a preview for an ended route.
            for (const auto& w : endingWords) {
                EXPECT_EQ(s.find(w), std::string::npos) << s;
            }
            if (!mayHoldName) {
                EXPECT_EQ(s.find("●●●"), std::string::npos) << "shown without the name: " << s;
            }
        }
    };
    // Only the character's bubbles have the name filled in.
    check(t.character, true);
    check(t.player, false);
    check(t.markers, false);
    // At least one text of each route must address the player by name.
    EXPECT_TRUE(std::any_of(t.character.begin(), t.character.end(),
                            [](const std::string& s) { return s.find("●●●") != std::string::npos; }));
    for (int id : t.speakers) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, kCharacters);
    }
    EXPECT_FALSE(t.photos.empty());
    for (int n : t.photos) {
        // Each photo number needs both its thumbnail frame and its full picture: photo 12 needs
        // sam_12.png in the talk sheet and pic_12.jpg in the photo folder.
        EXPECT_TRUE(pictures.hasFrame(kLimeTalkPic, format(kPhotoThumb, n))) << n;
        EXPECT_TRUE(pictures.hasFile(format(kPhotoFile, n))) << n;
    }
}

// The end of the range is not included, so one is added to reach the last character.
INSTANTIATE_TEST_SUITE_P(Characters, ContentRouteTest, ::testing::Range(1, kCharacters + 1));

// The route tests judge each route alone. This one looks at all routes together, so that the
// sample content shows each feature somewhere without each route having to hold all of them.
TEST_F(ContentTest, RoutesTogetherUseEveryKindOfQuestionAndEntry)
{
    const VariantMap gameText = readMap("GameText/GameText.plist");
    std::set<int> statuses;
    bool standby = false, photoOnly = false, otherSpeaker = false, explicitOne = false;
    std::set<std::string> entryKinds;
    for (int r = 1; r <= kCharacters; ++r) {
        const VariantMap& route = mapAt(gameText, std::to_string(r));
        for (const auto& [key, value] : mapAt(route, "LimeText")) {
            const VariantMap& q = value.asVariantMap();
            statuses.insert(statusOf(q));
            // Looked up directly, because statusOf gives 1 for a missing status as well and would
            // hide the difference.
            explicitOne |= has(q, "QuestionStatus") && at(q, "QuestionStatus").asInt() == 1;
            standby |= at(q, "QuestionStandbyTime").asInt() > 0;
            // The text list must be present but empty, since photos are shown only after a text
            // list of their group.
            photoOnly |= has(q, "QuestionFirstText") && at(q, "QuestionFirstText").asVariantVector().empty() &&
                         !at(q, "QuestionFirstImage").asVariantVector().empty();
            otherSpeaker |= has(q, "FirstTextCharaID") || has(q, "SecondTextCharaID");
        }
        for (const char* ending : {"BadEnd01Text", "BadEnd02Text", "HappyEndText"}) {
            for (const auto& [key, value] : mapAt(mapAt(route, ending), "LimeText")) {
                const VariantMap& e = value.asVariantMap();
                if (has(e, "OpponentFlag")) {
                    entryKinds.insert(at(e, "OpponentFlag").asBool() ? "character" : "player");
                }
                for (const char* k : {"Image", "CharaID", "LeaveFlag", "BlackFadeOutFlag"}) {
                    if (has(e, k)) {
                        entryKinds.insert(k);
                    }
                }
                // A message that also fades is recorded as a kind of its own, because the two
                // flags could otherwise be covered by separate entries.
                if (at(e, "BlackFadeOutFlag").asBool() && has(e, "OpponentFlag")) {
                    entryKinds.insert("faded messages");
                }
            }
        }
    }
    // An exact set, not a minimum. A status used by a route but missing here fails the test, which
    // is a reminder that decide() has to know it too.
    EXPECT_EQ(statuses, (std::set<int>{1, 2, 3, 4, 5, 6, 92, 94, 96}));
    EXPECT_TRUE(explicitOne);
    EXPECT_TRUE(standby);
    EXPECT_TRUE(photoOnly);
    EXPECT_TRUE(otherSpeaker);
    EXPECT_EQ(entryKinds, (std::set<std::string>{"character", "player", "Image", "CharaID", "LeaveFlag",
                                                 "BlackFadeOutFlag", "faded messages"}));
    EXPECT_FALSE(at(gameText, "Prologue").asVariantVector().empty());
    EXPECT_FALSE(at(gameText, "Ending").asVariantVector().empty());
}

// Characters 1 to 3 open with a new game; a first happy ending opens its next character,
// and without one the eighth opens once seven are cleared.
TEST_F(ContentTest, EveryCharacterOpensWhicheverOrderTheyAreCleared)
{
    // Copied, because the map that readMap returns is gone at the end of this statement.
    const VariantMap next = mapAt(readMap("GameText/GameText.plist"), "NextOpenRelationship");
    ASSERT_FALSE(next.empty());
    // Two opposite orders are played, to find a chain that works only when characters are cleared
    // from the front.
    for (bool lowestFirst : {true, false}) {
        SCOPED_TRACE(lowestFirst ? "lowest first" : "highest first");
        std::set<int> open = {1, 2, 3};
        std::set<int> cleared;
        // Cleared characters are always taken from the open ones, so while the sizes differ there
        // is one left to play. The loop ends when nothing open remains, whether or not all eight
        // were reached.
        while (cleared.size() < open.size()) {
            int r = 0;
            for (int c : open) {
                // The set is sorted. Lowest first keeps the first character found, while highest
                // first overwrites it until the last one. From 1, 2 and 3 the first pass picks 1
                // or 3.
                if (!cleared.count(c) && (r == 0 || !lowestFirst)) {
                    r = c;
                }
            }
            cleared.insert(r);
            // A value of 0 stands for no next character.
            const int n = at(mapAt(next, std::to_string(r)), "RelationshipID").asInt();
            if (n != 0) {
                // Opening someone twice would waste a step of the chain and could leave another
                // character closed for good.
                EXPECT_FALSE(open.count(n)) << r << " opens " << n << " a second time";
                EXPECT_GE(n, 1);
                EXPECT_LE(n, kCharacters);
                open.insert(n);
            } else if (cleared.size() >= 7 && !open.count(8)) {
                open.insert(8);
            }
        }
        // If the chain breaks, the loop stops early and fewer than eight are cleared.
        EXPECT_EQ(cleared.size(), static_cast<std::size_t>(kCharacters));
    }
}

// ---- Quests, items, common texts ----

TEST_F(ContentTest, QuestsCoverEveryConditionWithValidCounts)
{
    const VariantVector quests = readVector("GameInfo/QuestText.plist");
    ASSERT_FALSE(quests.empty());
    // The player's page shows at most 25 received quests.
    EXPECT_LE(quests.size(), 25u);
    // The highest character number that each condition accepts. Bad endings stop at 7, which
    // agrees with the quest tests that never clear them for character 8.
    const std::map<std::string, int> characterConditions = {
        {"CHARA_BADEND1_CLEAR", 7}, {"CHARA_BADEND2_CLEAR", 7},
        {"CHARA_HAPPYEND_CLEAR", 8}, {"CHARA_AFTEREND_CLEAR", 8}};
    std::set<std::string> conditions, keys;
    for (const auto& value : quests) {
        const VariantMap& quest = value.asVariantMap();
        const VariantMap& clear = mapAt(quest, "clear_condition");
        const VariantMap& present = mapAt(quest, "present_item");
        const std::string condition = at(clear, "condition").asString();
        // Read as text, so that a number and a character name can both be joined into the key, as
        // in "APP_LAUNCH_3".
        const std::string count = at(clear, "count").asString();
        SCOPED_TRACE(condition + "_" + count);
        EXPECT_TRUE(isNonEmptyString(at(quest, "text")));
        conditions.insert(condition);
        // The badge flag is stored under this key. Two quests with the same key would share one
        // flag and be announced as one.
        EXPECT_TRUE(keys.insert(condition + "_" + count).second) << "two quests share one key";
        auto limit = characterConditions.find(condition);
        if (limit != characterConditions.end()) {
            std::smatch m;
            // Requires the three-digit form and captures the last digit. "cRelation008" passes
            // here but fails the next check for a bad ending, as 8 is above 7. The check is fatal
            // because the captured digit is read right after it.
            ASSERT_TRUE(std::regex_match(count, m, std::regex("cRelation00([1-9])")));
            EXPECT_LE(std::stoi(m[1]), limit->second);
        } else {
            // Conditions outside the map can only be these two, and they take a positive number
            // instead of a name.
            EXPECT_TRUE(condition == "APP_LAUNCH" || condition == "SNS_SHARE");
            EXPECT_TRUE(isInt(at(clear, "count")));
            EXPECT_GT(at(clear, "count").asInt(), 0);
        }
        const std::string item = at(present, "item").asString();
        EXPECT_TRUE(item == "payItem" || item == "staminaItem") << item;
        EXPECT_TRUE(isInt(at(present, "count")));
        EXPECT_GT(at(present, "count").asInt(), 0);
    }
    // Each known condition must be used by at least one quest, and no other may appear.
    EXPECT_EQ(conditions, (std::set<std::string>{"APP_LAUNCH", "SNS_SHARE", "CHARA_BADEND1_CLEAR",
                                                 "CHARA_BADEND2_CLEAR", "CHARA_HAPPYEND_CLEAR",
                                                 "CHARA_AFTEREND_CLEAR"}));
}

TEST_F(ContentTest, ShopItemsHaveTheirPricesTextsAndPictures)
{
    const VariantMap items = readMap("GameInfo/ItemInfoText.plist");
    // Text, and the one conversion the shop fills in, per item and key.
    const std::vector<std::tuple<int, const char*, const char*>> texts = {
        {0, "buy_description", "d"}, {0, "description", ""}, {1, "buy_description", ""},
        {1, "description", ""},      {3, "title", "s"},      {3, "buy_description", "s"},
        {3, "description", "s"}};
    for (int n = 0; n <= 3; ++n) {
        SCOPED_TRACE("item " + std::to_string(n));
        const VariantMap& item = mapAt(items, std::to_string(n));
        EXPECT_TRUE(isInt(at(item, "itemPay")));
        EXPECT_GT(at(item, "itemPay").asInt(), 0);
        EXPECT_TRUE(isNonEmptyString(at(item, "title")));
        EXPECT_TRUE(pictures.hasFrame(kLimeCommon, at(item, "frame_path").asString()));
    }
    // The buy dialog knows the stamina packs by their prices 5, 25 and 50.
    EXPECT_EQ(at(mapAt(items, "0"), "itemPay").asInt(), 5);
    // Only these texts are listed, as not every item needs each key. The expected conversion
    // guards against a text that asks for an argument of the wrong type.
    for (const auto& [n, key, conv] : texts) {
        const std::string text = at(mapAt(items, std::to_string(n)), key).asString();
        EXPECT_FALSE(text.empty()) << n << " " << key;
        // A different conversion from the one filled in would make the formatting read an argument
        // that is not there, which is undefined behaviour.
        EXPECT_EQ(conversions(text), conv) << n << " " << key;
        // Filled texts must fit the dialog's 255-byte buffer, with the longest relation name.
        EXPECT_LT(text.size() + 64, 255u) << n << " " << key;
    }
}

TEST_F(ContentTest, ReviewTextsAreComplete)
{
    const VariantMap review = mapAt(readMap("GameInfo/CommonText.plist"), "review_text");
    // Only the default text takes an argument. The others are shown as stored, so they must not
    // hold a conversion.
    EXPECT_EQ(conversions(at(review, "Default").asString()), "s");
    for (const char* key : {"Review", "Report", "SettingReport"}) {
        EXPECT_TRUE(isNonEmptyString(at(review, key))) << key;
        EXPECT_EQ(conversions(at(review, key).asString()), "") << key;
    }
    const auto lines = strings(at(review, "report_list"));
    EXPECT_FALSE(lines.empty());
    for (const auto& s : lines) {
        EXPECT_FALSE(s.empty());
    }
}

// ---- App lists ----

TEST_F(ContentTest, AppListIsNumberedWithStoreAddressesAndIcons)
{
    const VariantMap apps = readMap("apps.plist");
    ASSERT_FALSE(apps.empty());
    // Goes by number with three digits, "001" upwards. As many keys as entries must be found, so a
    // gap in the numbering ends the test at the first missing one.
    for (int n = 1; n <= static_cast<int>(apps.size()); ++n) {
        const std::string key = format("%03d", n);
        ASSERT_TRUE(has(apps, key)) << key;
        // The package name needs at least two parts joined by a dot, each starting with a
        // lower-case letter.
        EXPECT_TRUE(std::regex_match(at(mapAt(apps, key), "android").asString(),
                                     std::regex(R"(market://details\?id=[a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)")))
            << key;
        // Icons are padded to two digits, unlike the three of the table key: entry "004" uses
        // icons/04.png.
        EXPECT_TRUE(pictures.hasFrame("ccbResources/Menu/Apps/Apps.plist", format("icons/%02d.png", n))) << n;
    }
}

TEST_F(ContentTest, BuiltInCrossPromotionListHasAnEntryForEveryRank)
{
    const VariantVector list = readVector("ZedeVuv/ZedeVuvDefText.plist");
    std::set<int> ranks;
    for (const auto& value : list) {
        const VariantMap& e = value.asVariantMap();
        const std::string package = at(e, "AndroidURL").asString();
        SCOPED_TRACE(package);
        for (const char* key : {"title", "text", "AndroidURL", "iOSURL", "imageName"}) {
            EXPECT_TRUE(isNonEmptyString(at(e, key))) << key;
        }
        // Despite its name, the field holds a bare package name here, not a store address as in
        // apps.plist.
        EXPECT_TRUE(std::regex_match(package, std::regex(R"([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)")));
        // The game must not advertise itself, so its package may not occur even as a part of the
        // name.
        EXPECT_EQ(package.find(kOwnPackage), std::string::npos);
        const std::string image = at(e, "imageName").asString();
        // The image name is only a file name. The folder is put in front of it below, so a slash
        // would point to another place.
        EXPECT_EQ(image.find('/'), std::string::npos);
        EXPECT_TRUE(pictures.hasFile("ZedeVuv/" + image));
        ASSERT_TRUE(isInt(at(e, "viewRank")));
        ranks.insert(at(e, "viewRank").asInt());
    }
    // Several entries may share a rank, but each rank from 1 to 5 must have at least one and no
    // other rank may be used.
    EXPECT_EQ(ranks, (std::set<int>{1, 2, 3, 4, 5}));
}

// ---- Stories and character art ----

std::string illustOf(const VariantMap& c)
{
    return has(c, "illustType") ? at(c, "illustType").asString() : "Def";
}

// Runs on one story at a time, chosen by the character's number and the story kind. A missing
// story gives empty maps, which the first checks of the test report.
class ContentStoryTest : public ContentTest,
                         public ::testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        art = readMap("GameText/CharaIllustType.plist");
        const auto& [relation, kind] = GetParam();
        // The result is copied into a member because the table read here lasts only for this
        // statement. The lines are then taken from that copy.
        story = mapAt(mapAt(readMap("GameText/CharaText.plist"), std::to_string(relation)), kind);
        lines = mapAt(story, "serifDic");
    }

    // Sounds must really be there, while pictures may also be merely listed, as there is no such
    // list for sounds.
    bool soundExists(const VariantValue& path) const
    {
        return isNonEmptyString(path) && fileExists(path.asString());
    }

    // A fatal check in here leaves only this function, and the calling test goes on with its next
    // check.
    void checkCharacter(const VariantMap& c) const
    {
        for (const char* key : {"position", "characterType", "actionStartType", "actionEndType"}) {
            ASSERT_TRUE(isInt(at(c, key))) << key;
        }
        ASSERT_TRUE(isBool(at(c, "visibleFlag")));
        // There are three places on the stage, 0 to 2, and 2 is the centre.
        EXPECT_GE(at(c, "position").asInt(), 0);
        EXPECT_LE(at(c, "position").asInt(), 2);
        for (const char* key : {"actionStartType", "actionEndType"}) {
            EXPECT_GE(at(c, key).asInt(), 0) << key;
            EXPECT_LE(at(c, key).asInt(), 13) << key;
        }
        // The number is read as text because the art table is keyed by strings: type 99 looks for
        // the entry "99". The entry must also hold the picture type that the line asks for, or
        // "Def" if it names none.
        const std::string type = at(c, "characterType").asString();
        EXPECT_TRUE(has(mapAt(art, type), illustOf(c))) << "art " << type << " " << illustOf(c);
    }

    VariantMap art;
    VariantMap story;
    VariantMap lines;
};

TEST_P(ContentStoryTest, ScriptPlaysOnlyWhatThePlayerCanShow)
{
    EXPECT_TRUE(isNonEmptyString(at(story, "memo")));
    const int start = at(story, "startViewAnime").asInt();
    EXPECT_TRUE(start == 1 || start == 14) << "the first timeline must report its end and add the text";
    for (const char* key : {"startFadeColor", "endFadeColor"}) {
        for (const char* c : {"r", "g", "b"}) {
            const VariantValue& v = at(mapAt(story, key), c);
            EXPECT_TRUE(isInt(v)) << key << c;
            EXPECT_GE(v.asInt(), 0);
            EXPECT_LE(v.asInt(), 255);
        }
    }
    EXPECT_TRUE(pictures.hasFile(at(story, "startBgImage").asString()));
    EXPECT_TRUE(pictures.hasFile(at(story, "startFilterImage").asString()));
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(isNumbered(lines));

    // These two values carry over from line to line: whether a still has been made so far, and
    // whether the line before had a visible character in the centre.
    bool stillMade = false;
    bool centreBefore = false;
    const int count = static_cast<int>(lines.size());
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        const VariantMap& ln = mapAt(lines, std::to_string(n));
        const std::string serif = at(ln, "serif").asString();
        // Fatal, because reading the last character of an empty string is undefined.
        ASSERT_FALSE(serif.empty());
        // The last glyph ends the line; a trailing break or blank has none.
        EXPECT_NE(serif.back(), '\n');
        EXPECT_NE(serif.back(), ' ');

        std::set<int> positions;
        bool centreNow = false;
        for (const char* slot : {"character", "partner01", "partner02"}) {
            if (!has(ln, slot)) {
                continue;
            }
            const VariantMap& c = mapAt(ln, slot);
            checkCharacter(c);
            // A hidden character takes no place, so it may name the same position as a visible
            // one.
            if (at(c, "visibleFlag").asBool()) {
                EXPECT_TRUE(positions.insert(at(c, "position").asInt()).second) << "two in one slot";
                centreNow |= at(c, "position").asInt() == 2;
            }
        }
        // A name can be shown only if the line says who is speaking.
        EXPECT_TRUE(!at(ln, "nameFlag").asBool() || has(ln, "character"));

        if (has(ln, "playViewAnime")) {
            const VariantMap& anime = mapAt(ln, "playViewAnime");
            const int id = at(anime, "id").asInt();
            const bool waits = id == 2 || id == 3 || id == 4 || id == 5 || id == 11 || id == 12;
            EXPECT_TRUE(id >= 2 && id <= 13) << "timeline " << id << " would add a second text";
            // Holds in both directions. Timeline 3 without a callback fails, and so does timeline
            // 7 with one.
            EXPECT_EQ(has(anime, "callback"), waits) << "timeline " << id;
            if (id == 11 || id == 12) {
                // Looks at the line before, because the character who fades out has to be on stage
                // when this line begins.
                EXPECT_TRUE(centreBefore) << "the date animation fades out the centre character";
            }
        }
        for (const char* key : {"bgImage", "filterImage"}) {
            if (has(mapAt(ln, key), "path")) {
                EXPECT_TRUE(pictures.hasFile(at(mapAt(ln, key), "path").asString())) << key;
            }
        }
        // Captures stillMade by reference, so a still made in one line counts for the later ones.
        // It looks at "make" first, so a line may make a still and show it at once.
        auto checkStill = [&](const VariantMap& s) {
            if (has(s, "make")) {
                const int tag = at(s, "stillCharaTag").asInt();
                EXPECT_GE(tag, 1);
                EXPECT_TRUE(has(mapAt(art, std::to_string(tag)), "StillList"));
                stillMade = true;
            }
            if (has(s, "visible") || has(s, "change")) {
                EXPECT_TRUE(stillMade) << "a still shown or changed before it is made";
            }
            EXPECT_TRUE(!has(s, "visible") || has(s, "textBox")) << "the text must wait for the still";
        };
        // Checked before the closing still of the same line, so that a still made here may be used
        // there.
        if (has(ln, "stillImage")) {
            checkStill(mapAt(ln, "stillImage"));
        }
        if (has(ln, "closeStillImage")) {
            EXPECT_EQ(n, count) << "only the last line's closing still is read";
            const VariantMap& close = mapAt(ln, "closeStillImage");
            EXPECT_TRUE(at(close, "delayTime").isNumber());
            EXPECT_FALSE(has(mapAt(close, "stillImage"), "visible")) << "a closing timeline runs past the end";
            checkStill(mapAt(close, "stillImage"));
        }

        const VariantMap& sound = mapAt(ln, "sound");
        // The only keys a cue may have. A cue under another number would be rejected, whichever
        // kind of sound it is.
        const std::set<std::string> timings = {"1", "3", "4", "5", "7", "9"};
        for (const auto& [timing, cue] : mapAt(sound, "bgm")) {
            EXPECT_TRUE(timings.count(timing)) << timing;
            const VariantValue& path = at(cue.asVariantMap(), "path");
            // Music may have no path or an empty one, for stopping it or keeping what plays. Any
            // other path must lead to a file. Effects and voices below do not have that choice.
            EXPECT_TRUE(path.isNull() || path.asString().empty() || soundExists(path)) << path.asString();
        }
        for (const auto& [timing, cue] : mapAt(sound, "se")) {
            EXPECT_TRUE(timings.count(timing)) << timing;
            EXPECT_TRUE(soundExists(at(cue.asVariantMap(), "path")));
        }
        for (const auto& [timing, cues] : mapAt(sound, "voice")) {
            EXPECT_TRUE(timings.count(timing)) << timing;
            // A timing holds a list of voices, unlike music and effects with one cue each. Each
            // voice has its own start time, which must not be negative.
            for (const auto& cue : cues.asVariantVector()) {
                EXPECT_TRUE(soundExists(at(cue.asVariantMap(), "path")));
                EXPECT_GE(at(cue.asVariantMap(), "time").asFloat(), 0.0f);
            }
        }
        // Set last, so that the timeline check above still sees the value of the previous line.
        centreBefore = centreNow;
    }
}

// Eight characters with two stories each give 16 instances per test.
INSTANTIATE_TEST_SUITE_P(Stories, ContentStoryTest,
                         ::testing::Combine(::testing::Range(1, kCharacters + 1),
                                            ::testing::Values("DateStory", "AfterStory")),
                         [](const auto& info) {
                             // Names each instance by kind and number, for example "DateStory3".
                             // The names must be unique and may hold only letters, digits and
                             // underscores.
                             return std::string(std::get<1>(info.param)) +
                                    std::to_string(std::get<0>(info.param));
                         });

// What one story uses of the scenario player's commands, by name, with the action numbers,
// slots, timelines and character types it uses.
struct CommandsUsed {
    std::set<std::string> used;
    std::set<int> actions, positions, timelines, characterTypes;

    // Adds to what is already recorded, so one object can describe a single story or all of them
    // together. Commands are noted under readable names that the two tests below look for.
    void add(const VariantMap& story)
    {
        used.insert("start" + at(story, "startViewAnime").asString());
        if (isNonEmptyString(at(story, "memo"))) {
            used.insert("memo");
        }
        for (const auto& [n, lnValue] : mapAt(story, "serifDic")) {
            const VariantMap& ln = lnValue.asVariantMap();
            for (const char* key : {"nameFlag", "nameNoneFlag", "fadeFlag", "fadeShortFlag", "character", "partner01",
                                    "partner02", "bgImage", "filterImage", "closeStillImage"}) {
                // One check serves both forms: flags count when they are true, and sections such
                // as "bgImage" when they are not empty. A flag written as false is not a use.
                if (at(ln, key).asBool() || !at(ln, key).asVariantMap().empty()) {
                    used.insert(key);
                }
            }
            for (const char* key : {"bgImage", "filterImage"}) {
                if (has(mapAt(ln, key), "visible")) {
                    used.insert("picture visible");
                }
            }
            for (const char* slot : {"character", "partner01", "partner02"}) {
                const VariantMap& c = mapAt(ln, slot);
                if (c.empty()) {
                    continue;
                }
                characterTypes.insert(at(c, "characterType").asInt());
                positions.insert(at(c, "position").asInt());
                // Both numbers go into one set, including 0 for no action. Only a value above 0
                // counts as an entrance or an exit.
                actions.insert(at(c, "actionStartType").asInt());
                actions.insert(at(c, "actionEndType").asInt());
                if (at(c, "actionStartType").asInt() > 0) {
                    used.insert("entrance");
                }
                if (at(c, "actionEndType").asInt() > 0) {
                    used.insert("exit");
                }
                if (!at(c, "visibleFlag").asBool()) {
                    used.insert("hidden character");
                }
                for (const char* key : {"illustType", "charaAnimeTimeline"}) {
                    if (has(c, key)) {
                        used.insert(key);
                    }
                }
            }
            if (has(ln, "playViewAnime")) {
                const VariantMap& anime = mapAt(ln, "playViewAnime");
                timelines.insert(at(anime, "id").asInt());
                // Split by the callback, so that a timeline the script waits for and one that runs
                // alongside both have to occur.
                used.insert(has(anime, "callback") ? "timeline waited for" : "timeline");
            }
            const VariantMap& still = mapAt(ln, "stillImage");
            for (const char* key : {"make", "fadeColor", "change", "delayTime"}) {
                if (has(still, key)) {
                    used.insert(std::string("still ") + key);
                }
            }
            if (has(still, "visible")) {
                used.insert(at(still, "visible").asBool() ? "still shown" : "still hidden");
            }
            const VariantMap& sound = mapAt(ln, "sound");
            for (const auto& [t, cue] : mapAt(sound, "bgm")) {
                const VariantMap& c = cue.asVariantMap();
                // A cue without a path stops the music, an empty path keeps what is playing, and
                // any other path starts a piece.
                used.insert(!has(c, "path") ? "music stop" : at(c, "path").asString().empty() ? "music kept" : "music");
            }
            if (!mapAt(sound, "se").empty()) {
                used.insert("effect");
            }
            for (const auto& [t, cues] : mapAt(sound, "voice")) {
                // More than one voice at the same timing is recorded separately, so single voices
                // alone do not cover the case.
                used.insert(cues.asVariantVector().size() > 1 ? "voices" : "voice");
            }
        }
    }
};

// Each date story and after story is a scene of its own that shows every command at least once.
TEST_F(ContentTest, EachStoryUsesEveryScenarioCommand)
{
    const VariantMap texts = readMap("GameText/CharaText.plist");
    for (int relation = 1; relation <= kCharacters; ++relation) {
        for (const char* kind : {"DateStory", "AfterStory"}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(relation));
            // A new object for each story, so that one story cannot make up for what another
            // leaves out.
            CommandsUsed story;
            story.add(mapAt(mapAt(texts, std::to_string(relation)), kind));
            for (const char* key :
                 {"memo", "nameFlag", "nameNoneFlag", "character", "partner01", "partner02", "hidden character",
                  "illustType", "charaAnimeTimeline", "entrance", "exit", "fadeFlag", "fadeShortFlag", "bgImage",
                  "filterImage", "picture visible", "timeline", "timeline waited for", "still make", "still shown",
                  "still hidden", "still fadeColor", "still change", "still delayTime", "closeStillImage", "music",
                  "music stop", "music kept", "effect", "voice", "voices"}) {
                EXPECT_TRUE(story.used.count(key)) << key;
            }
            // An exact match: all three places are used, and nothing outside them.
            EXPECT_EQ(story.positions, (std::set<int>{0, 1, 2}));
            EXPECT_GE(story.characterTypes.size(), 3u) << "three figures on stage";
        }
    }
}

TEST_F(ContentTest, StoriesTogetherUseEveryScenarioCommand)
{
    const VariantMap texts = readMap("GameText/CharaText.plist");
    CommandsUsed all;
    for (const auto& [relation, entry] : texts) {
        for (const auto& [kind, storyValue] : entry.asVariantMap()) {
            // The kind is recorded too, so the check below can ask for both sorts of story.
            all.used.insert(kind);
            all.add(storyValue.asVariantMap());
        }
    }
    for (const char* key : {"DateStory", "AfterStory", "start1", "start14", "nameFlag", "nameNoneFlag",
                            "fadeFlag", "fadeShortFlag", "partner01", "partner02", "bgImage", "filterImage",
                            "closeStillImage", "hidden character", "illustType", "charaAnimeTimeline",
                            "still make", "still fadeColor", "still change", "still delayTime", "still shown",
                            "still hidden", "music", "music stop", "music kept", "effect", "voice", "voices"}) {
        EXPECT_TRUE(all.used.count(key)) << key;
    }
    // Each action must occur as an entrance or an exit in some story. Action 0 is left out, since
    // it means that nothing moves.
    for (int a = 1; a <= 13; ++a) {
        EXPECT_TRUE(all.actions.count(a)) << "action " << a;
    }
    EXPECT_EQ(all.positions, (std::set<int>{0, 1, 2}));
    // The extra does not have to be in each story, but must appear in at least one.
    EXPECT_TRUE(all.characterTypes.count(kExtra));
    // The two timelines that fade out the centre character. They are required over all stories,
    // not in each one.
    for (int id : {11, 12}) {
        EXPECT_TRUE(all.timelines.count(id)) << "timeline " << id;
    }
}

TEST_F(ContentTest, ArtTableHasEveryCharacterWithStillsAndPictures)
{
    const VariantMap art = readMap("GameText/CharaIllustType.plist");
    // The order is that of the character numbers, with character 1 at index 0. A folder in the
    // wrong place would make the parts be looked for in another character's sheet.
    const std::vector<std::string> folders = {"Natsuki", "Riku", "Yu", "Akihito",
                                              "Kazuaki", "Takuma", "Terada", "Izumi"};
    for (int r = 1; r <= kCharacters; ++r) {
        SCOPED_TRACE("character " + std::to_string(r));
        const VariantMap& entry = mapAt(art, std::to_string(r));
        const std::string partsSheet = "ccbResources/TextBox/Characters/" + folders[r - 1] + "/" +
                                       folders[r - 1] + "Parts.plist";
        // "Def" is what illustOf returns for a line without a picture type, so each character
        // needs it.
        ASSERT_TRUE(has(entry, "Def"));
        for (const auto& [name, value] : entry) {
            // The stills share the dictionary with the picture types but have another form. They
            // are checked after the loop.
            if (name == "StillList") {
                continue;
            }
            const VariantMap& type = value.asVariantMap();
            // A picture is required only when its flag is set, and the same holds for the three
            // face parts below.
            if (at(type, "illustTypeBodyFlag").asBool()) {
                EXPECT_TRUE(pictures.hasFile(at(type, "illustTypeBody").asString())) << name;
            }
            for (const char* part : {"illustTypeMe", "illustTypeMayu", "illustTypeKuchi"}) {
                // Each part has a flag under its own name plus "Flag", for example
                // "illustTypeMeFlag" for "illustTypeMe".
                if (at(type, std::string(part) + "Flag").asBool()) {
                    EXPECT_TRUE(pictures.hasFrame(partsSheet, at(type, part).asString())) << name << part;
                }
            }
        }
        const VariantMap& still = mapAt(entry, "StillList");
        const VariantMap& paths = mapAt(still, "SpritePathList");
        const std::string sheet = at(paths, "SpriteFramesPlist").asString();
        EXPECT_TRUE(pictures.hasSheet(sheet));
        EXPECT_TRUE(isNonEmptyString(at(paths, "SpriteFramesFileName")));
        EXPECT_TRUE(pictures.hasFile(at(paths, "SpritePath").asString()));
        const VariantVector& parts = at(still, "StillPartsList").asVariantVector();
        // A list of groups, each a list of frame names. At least two groups are needed, and none
        // may be empty.
        EXPECT_GE(parts.size(), 2u);
        for (const auto& group : parts) {
            EXPECT_FALSE(group.asVariantVector().empty());
            for (const auto& frame : strings(group)) {
                EXPECT_TRUE(pictures.hasFrame(sheet, frame)) << frame;
            }
        }
    }
    // The extra has no parts sheet, so only a whole body picture.
    const VariantMap& extra = mapAt(mapAt(art, std::to_string(kExtra)), "Def");
    EXPECT_TRUE(pictures.hasFile(at(extra, "illustTypeBody").asString()));
    // A set flag would ask for a face part from a sheet that the extra does not have.
    for (const char* part : {"illustTypeMeFlag", "illustTypeMayuFlag", "illustTypeKuchiFlag"}) {
        EXPECT_FALSE(at(extra, part).asBool()) << part;
    }
}

// ---- Sounds ----

TEST_F(ContentTest, EverySoundTheGamePlaysIsThereAndShort)
{
    // The sounds that the game names itself. Those named by the stories are checked with each
    // story.
    for (const char* name : {"game", "ng", "button00", "cancell", "login", "login_item", "lime", "lime_ex",
                             "lime_good", "lime_bad", "badend", "tap", "se_buzzer", "se_glass", "bgm_cinema"}) {
        const std::string path = std::string("Sounds/") + name + ".mp3";
        // Fatal, so the first missing file ends the test before the folder is walked.
        ASSERT_TRUE(fileExists(path)) << path;
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(kResources + "/Sounds")) {
        if (e.is_regular_file()) {
            EXPECT_EQ(e.path().extension(), ".mp3") << e.path();
            // Less than 65536 bytes for each file, which keeps the samples short. The walk
            // includes subfolders, so files that nothing refers to are held to it as well.
            EXPECT_LT(e.file_size(), 64u * 1024u) << e.path();
            EXPECT_GT(e.file_size(), 0u) << e.path();
        }
    }
}

} // namespace
