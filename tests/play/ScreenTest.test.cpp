/*
 * Starts the game over a seeded store and checks that it opens on the splash with the seeded value
 * unchanged.
 */
#include "support/ScreenTest.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using SplashScreen = gametest::ScreenTest;

TEST_F(SplashScreen, TheGameStartsOnTheSplashFromASeededStore)
{
    seedStore("launchCount", 3);
    ASSERT_TRUE(startGame());
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    ASSERT_TRUE(waitFor("splash_logo", 1));
    EXPECT_NE(find("SplashScene"), nullptr);
    EXPECT_EQ(storeInt("launchCount"), 3);
    // A second start is refused.
    EXPECT_FALSE(startGame());
}

} // namespace
