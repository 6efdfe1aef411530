/*
 * Exercises the shared SpriteFrameCache with plist sheets from the fixtures folder and with sheets
 * written on the spot. Loading goes from the plist to a picture in TextureCache and then to named
 * frames, and the tests follow that path to see which frames appear, which texture they use and
 * who owns a name when sheets clash or are removed. Refused input is checked through the return
 * value, the frames in the cache and the captured log lines.
 */
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"

#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace {

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

// Both caches are singletons, so they are emptied before and after a test; otherwise a sheet left
// loaded would change the counts and skip the reading that the next test is about.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        frames()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, ReadsEveryFrameOfASheet)
{
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("sheet.plist")));
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded(fixture("sheet.plist")));
    // "empty.png" has no size and is skipped.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 5u);

    engine::SpriteFrame* green = frames()->getSpriteFrameByName("green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getRect(), engine::Rect(8, 0, 8, 8));
    EXPECT_FALSE(green->isRotated());
    EXPECT_EQ(green->getOriginalSize(), engine::Size(8, 8));
    // The frame uses the texture cached under the picture's full path, not a second copy of it.
    EXPECT_EQ(green->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(fixture("sheet.png")));

    engine::SpriteFrame* turned = frames()->getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getRect().size, engine::Size(8, 16));

    engine::SpriteFrame* trimmed = frames()->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getOffset(), engine::Vec2(2, -1));
    EXPECT_EQ(trimmed->getOriginalSize(), engine::Size(12, 10));
}

TEST_F(SpriteFrameCacheTest, AddingASheetAgainChangesNothing)
{
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("sheet.plist")));
    engine::SpriteFrame* red = frames()->getSpriteFrameByName("red.png");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("sheet.plist")));
    // The same pointer shows that the frame was kept, not rebuilt.
    EXPECT_EQ(frames()->getSpriteFrameByName("red.png"), red);
    EXPECT_EQ(frames()->getSpriteFrameCount(), 5u);
}

TEST_F(SpriteFrameCacheTest, FirstFrameOfANameWinsAndRemovalTakesOnlyTheSheetsOwn)
{
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("sheet.plist")));
    // The second sheet has no "texture" key: its picture is the .png of the same name.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("othersheet.plist")));
    EXPECT_EQ(frames()->getSpriteFrameByName("red.png")->getRect(), engine::Rect(0, 0, 8, 8));
    EXPECT_EQ(frames()->getSpriteFrameByName("yellow.png")->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey(fixture("othersheet.png")));

    // The later sheet goes first to prove the point: it offers red.png too, but that frame belongs
    // to the sheet that put it there.
    frames()->removeSpriteFramesFromFile(fixture("othersheet.plist"));
    EXPECT_TRUE(frames()->hasSpriteFrame("red.png"));
    EXPECT_FALSE(frames()->hasSpriteFrame("yellow.png"));
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(fixture("othersheet.plist")));

    frames()->removeSpriteFramesFromFile(fixture("sheet.plist"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, SheetWithAnExplicitPicture)
{
    // A picture given by the caller is used instead of the .png that shares the sheet's name.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("othersheet.plist"), fixture("sheet.png")));
    EXPECT_EQ(frames()->getSpriteFrameByName("yellow.png")->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey(fixture("sheet.png")));
    // Without this the next call would find the sheet already loaded and return true without
    // trying the bare picture name.
    frames()->removeSpriteFrames();
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("othersheet.plist"), std::string("sheet.png")));
    EXPECT_TRUE(frames()->hasSpriteFrame("yellow.png"));
}

TEST_F(SpriteFrameCacheTest, BadSheetsAddNothingAndSayWhy)
{
    engine::LogCapture logs;
    EXPECT_FALSE(frames()->addSpriteFramesWithFile(fixture("missing.plist")));
    EXPECT_FALSE(frames()->addSpriteFramesWithFile(fixture("broken.plist")));
    EXPECT_FALSE(frames()->addSpriteFramesWithFile(fixture("sheet.plist"), fixture("no-such.png")));
    // The cast picks the overload that takes a texture, so a null texture is tested rather than a
    // picture path.
    EXPECT_FALSE(frames()->addSpriteFramesWithFile(fixture("sheet.plist"), static_cast<engine::Texture2D*>(nullptr)));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
    // A failed load must not mark the sheet as loaded, or a later try with a good picture would be
    // skipped.
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(fixture("sheet.plist")));
    EXPECT_GE(logs.lines().size(), 4u);
}

TEST_F(SpriteFrameCacheTest, AbsentNameIsNullAndAddedFrameReplacesOne)
{
    engine::LogCapture logs;
    EXPECT_EQ(frames()->getSpriteFrameByName("nope.png"), nullptr);
    EXPECT_TRUE(logs.contains("nope.png"));

    ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("sheet.plist")));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(fixture("rgb2x2.png"));
    engine::SpriteFrame* url = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 2, 2));
    frames()->addSpriteFrame(url, "http://x/y.png");
    // Unlike a sheet, which leaves a taken name alone, a direct add replaces the frame already
    // there.
    frames()->addSpriteFrame(url, "red.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("http://x/y.png"), url);
    // A frame put under a sheet's name no longer belongs to the sheet.
    frames()->removeSpriteFramesFromFile(fixture("sheet.plist"));
    EXPECT_EQ(frames()->getSpriteFrameByName("red.png"), url);
}

} // namespace

namespace {

// A sheet beside a copy of sheet.png, in a folder of its own, with one frame.
std::string writeSheet(const std::string& dir, const std::string& texture, const engine::VariantMap& frame)
{
    // Overwriting is needed because the cases share one folder and the copy is made again for each
    // of them.
    std::filesystem::copy_file(fixture("sheet.png"), dir + "/sheet.png",
                               std::filesystem::copy_options::overwrite_existing);
    const engine::VariantMap sheet{{"texture", texture}, {"frames", engine::VariantMap{{"f.png", frame}}}};
    const std::string path = dir + "/hostile.plist";
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot stand
    // in a function that has a result.
    EXPECT_TRUE(engine::PropertyList::writeXmlFile(sheet, path));
    return path;
}

} // namespace

// Sheets whose numbers once reached the renderer's rounding beyond int, or whose picture name
// left the sheet's folder.
TEST_F(SpriteFrameCacheTest, HostileSheetsLeaveOutTheirFramesOrAreRefused)
{
    // mkdtemp writes the real name over the X letters, so the pattern must be a writable array and
    // dir is taken from it afterwards.
    char pattern[] = "/tmp/hostile-sheet-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const engine::VariantMap good{{"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}};
    // Changes one entry of a sound frame, so a case has one reason to fail: with("x", 1e30) leaves
    // y 0, w 8 and h 8. Keys that good lacks, such as offsetX, are added.
    const auto with = [&good](const char* key, double value) {
        engine::VariantMap f = good;
        f[key] = value;
        return f;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A number out of range costs just the frame, and the sheet still counts as read; a bad
    // picture name refuses the whole sheet. sheetRead tells the two apart.
    const struct {
        const char* name;
        std::string texture;
        engine::VariantMap frame;
        bool sheetRead;
        const char* logLine;
    } cases[] = {
        {"offset of inf", "sheet.png", with("offsetX", inf), true, "has a number beyond 65536"},
        {"position of 1e30", "sheet.png", with("x", 1e30), true, "has a number beyond 65536"},
        {"size of 1e30", "sheet.png", with("w", 1e30), true, "has a number beyond 65536"},
        {"source size of -inf", "sheet.png", with("sourceH", -inf), true, "has a number beyond 65536"},
        {"picture up the tree", "../sheet.png", good, false, "names a bad picture \"../sheet.png\""},
        {"picture from the root", "/etc/passwd", good, false, "names a bad picture \"/etc/passwd\""},
    };
    for (const auto& c : cases) {
        // The cases reuse one path and one frame name, so a sheet still counted as loaded would
        // not be read again.
        reset();
        const std::string sheet = writeSheet(dir, c.texture, c.frame);
        // Starts after the sheet is written and lives for one case, so a line from an earlier case
        // cannot match.
        engine::LogCapture log;
        EXPECT_EQ(frames()->addSpriteFramesWithFile(sheet), c.sheetRead) << c.name;
        EXPECT_FALSE(frames()->hasSpriteFrame("f.png")) << c.name;
        EXPECT_TRUE(log.contains(c.logLine)) << c.name;
    }
    reset();
    std::filesystem::remove_all(dir);
}
