/*
 * Checks the use counts that decide when a sprite sheet is loaded and unloaded. Each acquire adds
 * a use and makes sure the frames are in the shared sprite frame cache, and the release of the
 * last use removes them. The tests look at the count and at the cache separately, because the
 * cache can also be changed without the counter.
 */
#include "Common/SpriteSheetUse.h"
#include "support/GameTestSupport.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"

#include <gtest/gtest.h>

namespace {

using common::SpriteSheetUse;

constexpr const char* kSheet = "ccbResources/Menu/Profile/ProfYu.plist";

class SpriteSheetUseTest : public ::testing::Test {
protected:
    // The frame cache is shared by the whole process. It is emptied before and after each test, so
    // that loaded() sees only what the test itself has loaded.
    void SetUp() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }
    void TearDown() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }
    // One frame known to be in kSheet stands for the whole sheet.
    static bool loaded() { return engine::SpriteFrameCache::getInstance()->hasSpriteFrame("prof_yu.png"); }
    gametest::ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
};

TEST_F(SpriteSheetUseTest, TheLastOfSeveralUsesUnloadsTheSheet)
{
    ASSERT_TRUE(SpriteSheetUse::acquire(kSheet));
    ASSERT_TRUE(SpriteSheetUse::acquire(kSheet));
    EXPECT_EQ(SpriteSheetUse::count(kSheet), 2);
    SpriteSheetUse::release(kSheet);
    EXPECT_TRUE(loaded());
    SpriteSheetUse::release(kSheet);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(SpriteSheetUse::count(kSheet), 0);
}

TEST_F(SpriteSheetUseTest, ASheetUnloadedBehindTheUsersIsLoadedAgainForTheNextOne)
{
    ASSERT_TRUE(SpriteSheetUse::acquire(kSheet));
    // Removes the frames while one use is still counted. The next acquire has to look at the cache
    // and not only at the count, or its user would find no frames.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    ASSERT_TRUE(SpriteSheetUse::acquire(kSheet));
    EXPECT_TRUE(loaded());
    SpriteSheetUse::release(kSheet);
    SpriteSheetUse::release(kSheet);
    EXPECT_FALSE(loaded());
}

TEST_F(SpriteSheetUseTest, NothingIsCountedForAMissingSheetAndAStrayReleaseChangesNothing)
{
    engine::LogCapture log;
    EXPECT_FALSE(SpriteSheetUse::acquire(""));
    EXPECT_FALSE(SpriteSheetUse::acquire("ccbResources/none.plist"));
    EXPECT_EQ(SpriteSheetUse::count("ccbResources/none.plist"), 0);
    // The sheet is loaded here without a use, so the release finds nothing to count down. It must
    // leave the frames alone and only write a log line.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet));
    SpriteSheetUse::release(kSheet);
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(log.contains("released without a use"));
}

} // namespace
