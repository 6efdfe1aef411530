/*
 * Checks that a manual clock replaces the current one within a scope and converts local time with
 * a fixed offset.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockMovesOnlyWhenToldAndRestores)
{
    const std::int64_t realBefore = engine::Clock::current().now();
    {
        // Starts at second 1000, nine hours ahead of UTC.
        engine::ScopedManualClock clock(1000, 9 * 3600);
        EXPECT_EQ(engine::Clock::current().now(), 1000);
        clock->advance(86400 * 3);
        EXPECT_EQ(engine::Clock::current().now(), 1000 + 86400 * 3);
        // 1970-01-01 00:00 UTC at +9 hours is 09:00 local.
        std::tm t = engine::Clock::current().localTime(0);
        EXPECT_EQ(t.tm_hour, 9);
        EXPECT_EQ(t.tm_year, 70);
        EXPECT_EQ(engine::Clock::current().fromLocalTime(t), 0);
        // 21:00 local minus nine hours is 12:00 UTC, hence 12 * 3600.
        t.tm_hour = 21;
        EXPECT_EQ(engine::Clock::current().fromLocalTime(t), 12 * 3600);
    }
    EXPECT_GE(engine::Clock::current().now(), realBefore);
}
