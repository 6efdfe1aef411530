#include "engine/render/BMFont.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFolder = std::string(TEST_FIXTURES_DIR) + "/render/";

std::string font(const std::string& common, const std::string& page, const std::string& glyph)
{
    return "info face=\"T\" size=20\n" + common + "\n" + page + "\n" + glyph + "\n";
}

const std::string kCommon = "common lineHeight=24 base=20";
const std::string kPage = "page id=0 file=\"testfont.png\"";
const std::string kGlyph = "char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0";

// Numbers that were once turned into ints or reached the renderer's rounding out of range.
TEST(BMFont, NumbersOutOfRangeLeaveTheirLineOut)
{
    const struct {
        const char* name;
        std::string text;
        bool read;
        bool glyph;
        const char* logLine;
    } cases[] = {
        {"page id 1e10", font(kCommon, "page id=1e10 file=\"testfont.png\"", kGlyph), false, false, "no pages"},
        {"page id 1e39", font(kCommon, "page id=1e39 file=\"testfont.png\"", kGlyph), false, false, "no pages"},
        {"page id 64", font(kCommon, "page id=64 file=\"testfont.png\"", kGlyph), false, false, "bad page numbers"},
        {"glyph page 1e10", font(kCommon, kPage, kGlyph + " page=1e10"), true, false, "1 lines with a number"},
        {"glyph page 1e39", font(kCommon, kPage, kGlyph + " page=1e39"), true, false, "1 lines with a number"},
        {"glyph offset NaN", font(kCommon, kPage, kGlyph + " xoffset=nan"), true, false, "1 lines with a number"},
        {"glyph place 1e30", font(kCommon, kPage, kGlyph + " x=1e30"), true, false, "1 lines with a number"},
        {"advance inf", font(kCommon, kPage, kGlyph + " xadvance=inf"), true, false, "1 lines with a number"},
        {"line height NaN", font("common lineHeight=nan base=20", kPage, kGlyph), false, false,
         "no \"common\" line with a line height"},
        {"page up the tree", font(kCommon, "page id=0 file=\"../render/testfont.png\"", kGlyph), false, false,
         "bad page file"},
        {"the plain font", font(kCommon, kPage, kGlyph), true, true, nullptr},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        engine::BMFont* f = engine::BMFont::createFromText(c.text, kFolder);
        EXPECT_EQ(f != nullptr, c.read) << c.name;
        if (f) {
            EXPECT_EQ(f->getGlyph(U'A') != nullptr, c.glyph) << c.name;
        }
        if (c.logLine)
            EXPECT_TRUE(log.contains(c.logLine)) << c.name;
        else
            EXPECT_TRUE(log.lines().empty()) << c.name;
        engine::AutoreleasePool::getInstance().clear();
    }
}

} // namespace
