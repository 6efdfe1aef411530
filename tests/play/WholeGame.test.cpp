/*
 * Plays every route from an empty data folder and checks the totals and flags left in the store.
 * The onEnding hook counts endings during the run, so it and the favourite must be set before
 * playWholeGame().
 */
#include "support/WholeGameDriver.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using gametest::WholeGameDriver;

class WholeGame : public WholeGameDriver {};

TEST_F(WholeGame, EveryRouteFromAnEmptyDataFolder)
{
    int endings = 0;
    onEnding = [&](int, Goal) { ++endings; };
    favourite = 3;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(playWholeGame());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("whole game: %d endings in %.1f s\n", endings, seconds);
    // Eight characters with three endings each, two bad and one happy; the totals of 16 bad
    // endings and 16 restarts below are two a character.
    EXPECT_EQ(endings, 24);

    // What the whole game leaves: every ending won once, every route restarted twice, the
    // favourite's after-story and those of the characters whose best affection reached 95.
    auto value = [&](const std::string& k) { return storeInt(k); };
    EXPECT_EQ(value("simTotalHappyEndClear"), 8);
    EXPECT_EQ(value("simTotalOpenChara"), 8);
    EXPECT_EQ(value("simTotalViewBadEnd"), 16);
    EXPECT_EQ(value("simTotalRestartGame"), 16);
    EXPECT_EQ(value("simCharaMyFavorite"), 3);
    EXPECT_EQ(value("simTotalEndingClear"), 7) << "all but character 2, whose best stayed below 95";
    EXPECT_EQ(value("simChara02AfterStoryClear"), 0);
    EXPECT_EQ(value("simChara03AfterStoryClear"), 1);
    EXPECT_EQ(storeString("simUserName"), "Yuki");
    EXPECT_EQ(purchases, 1);
    EXPECT_GE(value("simTotalQuestClear"), 10);
    // The totals alone could hide one character counted twice and another missed, so each one's
    // flags are checked too.
    for (int c = 1; c <= 8; ++c) {
        // Keys use two digits, so 3 becomes "03".
        const std::string id = (c < 10 ? "0" : "") + std::to_string(c);
        EXPECT_EQ(value("simOpenChara" + id), 1) << c;
        EXPECT_EQ(value("simChara" + id + "BadEnd01FirstClear"), 1) << c;
        EXPECT_EQ(value("simChara" + id + "BadEnd02FirstClear"), 1) << c;
        EXPECT_EQ(value("simChara" + id + "HappyEndFirstClear"), 1) << c;
        EXPECT_EQ(value("simChara" + id + "HappyEndClear"), 1) << c;
    }
}

} // namespace
