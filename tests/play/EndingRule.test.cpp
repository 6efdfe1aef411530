#include "RouteTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

using gametest::RouteTest;

std::string key(const char* pattern, int a, int b = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// One answer to one question of a real route from a stored affection: what it stores and
// which ending (if any) it decides.
struct Case {
    const char* name;
    int relation;
    int question;
    int kind;
    float affection;
    float stored;
    char ending; // '1' bad ending 1, '2' bad ending 2, 'H' happy, '-' none
};

// Points: character 1, question 4 (status 2): bad -5, good 3; question 12 (status 6): bad -5,
// good 5, excellent 10; question 1 (ordinary): bad -4, excellent 9. Character 8, question 15
// (status 96): good and excellent end by the same rule with their own points.
const Case kCases[] = {
    {"status 6, good, reaching exactly 80: happy", 1, 12, 1, 75.0f, 80.0f, 'H'},
    {"status 6, good, 79.5: the second bad ending", 1, 12, 1, 74.5f, 79.5f, '2'},
    {"status 6, bad: the second bad ending", 1, 12, 0, 95.0f, 90.1f, '2'},
    {"status 6, excellent from 99: stored 100, happy", 1, 12, 2, 99.0f, 100.0f, 'H'},
    {"status 2, bad: the first bad ending", 1, 4, 0, 30.0f, 25.1f, '1'},
    {"status 2, good: no ending", 1, 4, 1, 30.0f, 33.0f, '-'},
    {"ordinary, bad from 0: stays 0", 1, 1, 0, 0.0f, 0.0f, '-'},
    {"ordinary, excellent: no ending", 1, 1, 2, 10.0f, 19.0f, '-'},
    {"status 96, good at 100: the second bad ending", 8, 15, 1, 100.0f, 100.0f, '2'},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class EndingRule : public RouteTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EndingRule, DecidesByStatusAndAffection)
{
    const Case& c = GetParam();
    seedStoreBool(key("simOpenChara%02d", c.relation), true);
    seedStore(key("simChara%02dQuestionNo", c.relation), c.question);
    seedStore(key("simChara%02dQuestionNo%02dReadTime", c.relation, c.question), kStart - 30);
    seedStoreFloat(key("simChara%02dParam", c.relation), c.affection);
    seedStoreBool(key("simFirstOpenTalkDetailChara%02d", c.relation), true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(c.relation));
    ASSERT_TRUE(answer(c.kind));
    EXPECT_NEAR(storeFloat(key("simChara%02dParam", c.relation)), c.stored, 0.001f);
    auto* screen = conversation();
    EXPECT_EQ(screen->isBadEnd01(), c.ending == '1');
    EXPECT_EQ(screen->isBadEnd02(), c.ending == '2');
    EXPECT_EQ(screen->isHappyEnd(), c.ending == 'H');
    EXPECT_EQ(storeBool(key("simChara%02dBadEnd01Clear", c.relation)), c.ending == '1');
    EXPECT_EQ(storeBool(key("simChara%02dBadEnd02Clear", c.relation)), c.ending == '2');
    EXPECT_EQ(storeBool(key("simChara%02dHappyEndClear", c.relation)), c.ending == 'H');
    EXPECT_EQ(storeInt("simTotalViewBadEnd"), c.ending == '1' || c.ending == '2' ? 1 : 0);
    ASSERT_TRUE(run("wait-workers"));
    // No ending: the next question is scheduled; an ending schedules nothing.
    const int nextArrival = storeInt(key("simChara%02dQuestionNo%02dReadTime", c.relation, c.question + 1));
    if (c.ending == '-')
        EXPECT_GT(nextArrival, kStart);
    else
        EXPECT_EQ(nextArrival, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, EndingRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

} // namespace
