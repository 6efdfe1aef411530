#include "engine/base/Utf8.h"
#include "engine/render/BMFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path root = fs::path(TEST_RESOURCES_DIR).parent_path();

// Code points of a UTF-8 text that a label may show (no variation selectors or BOM).
std::set<char32_t> characters(const std::string& text)
{
    std::set<char32_t> out;
    for (char32_t cp : engine::Utf8::decode(text))
        if (cp >= 0x80 && !(cp >= 0xFE00 && cp <= 0xFE0F) && cp != 0xFEFF)
            out.insert(cp);
    return out;
}

// The sample texts: the game's tables and layouts. (The font also holds the characters of
// the code's built-in texts, but the code's log lines would make that check fail for
// characters no label shows.)
std::vector<fs::path> sampleTextFiles()
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::path& dir : {root / "Resources"}) {
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec || !it->is_regular_file())
                continue;
            const fs::path& p = it->path();
            const std::string ext = p.extension().string();
            const bool layout = p.string().find("/ccbItems/") != std::string::npos;
            if (ext == ".plist" || layout)
                files.push_back(p);
        }
    }
    return files;
}

TEST(GameFont, HasAGlyphForEveryCharacterOfTheTexts)
{
    engine::BMFont* font = engine::BMFont::getOrLoad((root / "Resources/fonts/myFontCommon.fnt").string());
    ASSERT_NE(font, nullptr);
    EXPECT_FLOAT_EQ(font->getFontSize(), 40);
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        EXPECT_TRUE(font->hasGlyph(c)) << "ASCII " << char(c);

    std::map<char32_t, std::string> missing;
    for (const auto& file : sampleTextFiles()) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (char32_t c : characters(text.str()))
            if (!font->hasGlyph(c) && !missing.count(c))
                missing[c] = fs::relative(file, root).string();
    }
    std::ostringstream report;
    for (const auto& [c, file] : missing) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
        report << "\n  " << code << " in " << file;
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " characters have no glyph; run tools/fontgen/regenerate.sh:" << report.str();
}

TEST(GameFont, CoversEveryCharacterAPlayerNameMayHave)
{
    engine::BMFont* font = engine::BMFont::getOrLoad((root / "Resources/fonts/myFontCommon.fnt").string());
    ASSERT_NE(font, nullptr);
    std::vector<std::pair<char32_t, char32_t>> ranges = {{0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
                                                         {0x3041, 0x3093}, {0x30A1, 0x30F4}};
    for (const auto& [from, to] : ranges)
        for (char32_t c = from; c <= to; ++c)
            EXPECT_TRUE(font->hasGlyph(c)) << std::hex << unsigned(c);
    for (char32_t c : {0x30FB, 0xFF65, 0xFF0E, 0x2606, 0x2605, 0x301C, 0x30FC})
        EXPECT_TRUE(font->hasGlyph(c)) << std::hex << unsigned(c);
}

} // namespace
