#include "engine/base/Utf8.h"
#include "engine/render/BMFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// The string literals of a C++ source that the game may show: outside comments, and not
// within the arguments of a log call (log lines are never shown).
std::vector<std::string> shownLiterals(const std::string& src)
{
    std::vector<std::string> out;
    std::vector<bool> inLog; // per open parenthesis: within a log call's arguments
    std::string lastWord;
    auto logging = [&] { return std::find(inLog.begin(), inLog.end(), true) != inLog.end(); };
    for (std::size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        if (src.compare(i, 2, "/*") == 0) {
            const std::size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 2;
            continue;
        }
        if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
            const std::size_t open = src.find('(', i + 2);
            if (open == std::string::npos)
                break;
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = src.find(close, open + 1);
            if (end == std::string::npos)
                break;
            if (!logging())
                out.push_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
            lastWord.clear();
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string text;
            std::size_t j = i + 1;
            for (; j < src.size() && src[j] != c; ++j) {
                if (src[j] == '\\' && j + 1 < src.size())
                    ++j;
                text += src[j];
            }
            if (c == '"' && !logging())
                out.push_back(text);
            i = j + 1;
            lastWord.clear();
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t j = i;
            while (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_'))
                ++j;
            lastWord = src.substr(i, j - i);
            i = j;
            continue;
        }
        if (c == '(')
            inLog.push_back(lastWord == "log" || lastWord == "CCLOG" || lastWord == "CCLOGERROR");
        else if (c == ')' && !inLog.empty())
            inLog.pop_back();
        if (!std::isspace(static_cast<unsigned char>(c)))
            lastWord.clear();
        ++i;
    }
    return out;
}

TEST(GameFont, ShownLiteralsLeaveOutCommentsAndLogLines)
{
    const std::string src = "// 注释\nauto a = \"显示\"; /* 块 */ engine::log(\"日志 %s\", f(\"也是日志\"));\n"
                            "label->setString(std::string(\"名字\") + R\"x(原\"文)x\"); char q = '\"';";
    EXPECT_EQ(shownLiterals(src), (std::vector<std::string>{"显示", "名字", "原\"文"}));
}

// The sample texts: the game's tables and layouts, and the texts of the code (without its log
// lines, which no label shows).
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
    auto check = [&](const std::string& text, const fs::path& file) {
        for (char32_t c : characters(text))
            if (!font->hasGlyph(c) && !missing.count(c))
                missing[c] = fs::relative(file, root).string();
    };
    for (const auto& file : sampleTextFiles()) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        check(text.str(), file);
    }
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / "Classes", ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (ec || !it->is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& literal : shownLiterals(text.str()))
            check(literal, it->path());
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
