/*
 * Plays the sixteen stories of the text table, 1 to 8 in two kinds, with a tap every half second,
 * and checks that each closes within 200 simulated seconds and reports it once.
 */
#include "ScenarioTest.h"

#include "engine/io/FileUtils.h"

namespace {

using namespace scenariotest;

TEST_F(ScenarioTest, EveryStoryPlaysToItsEndWithTapsAndReportsItOnce)
{
    const VariantMap stories = engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaText.plist");
    for (int r = 1; r <= 8; ++r)
        for (const char* kind : {"DateStory", "AfterStory"}) {
            SCOPED_TRACE(std::to_string(r) + " " + kind);
            host->closes = 0;
            const VariantMap& s = stories.at(std::to_string(r)).asVariantMap().at(kind).asVariantMap();
            open(s);
            const double took = playThrough(0.5, 600);
            EXPECT_FALSE(onScreen());
            EXPECT_EQ(host->closes, 1);
            EXPECT_LT(took, 200);
            // Gives a late second report time to arrive.
            run(3);
            EXPECT_EQ(host->closes, 1);
        }
}

} // namespace
