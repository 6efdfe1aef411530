/*
 * Checks which player names common::SimFunc::regex accepts. One test runs a table of names with
 * the expected verdict, and the other feeds it single characters and counts how many pass. The
 * table pins particular characters and malformed UTF-8, while the count catches a character
 * slipping into or out of the set unnoticed.
 */
#include "Common/SimFunc.h"

#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
    const char* what;
    std::string name;
    bool accepted;
};

TEST(NameCheckTest, AcceptsOnlyShortNamesOfTheAllowedCharacters)
{
    // Length is counted in characters, not bytes: ten kana take 30 bytes and pass, while eleven
    // ASCII letters take 11 bytes and fail. The NUL row gives its length as 3, because without it
    // the string would end after "a".
    const std::vector<NameCase> cases = {
        {"empty", "", false},
        {"hiragana", "ゆうき", true},
        {"ASCII letters", "Yuki", true},
        {"full-width letters", "ＹＵＫＩ", true},
        {"digits", "0123456789", true},
        {"full-width digits and small letters", "０９ａｚ", true},
        {"ten kana", "あいうえおかきくけこ", true},
        {"eleven kana", "あいうえおかきくけこさ", false},
        {"ten ASCII letters", "abcdefghij", true},
        {"eleven ASCII letters", "abcdefghijk", false},
        {"kanji", "優希", false},
        {"kana and kanji", "ゆう希", false},
        {"space", "Yu ki", false},
        {"full-width space", "ゆ　き", false},
        {"exclamation mark", "Yuki!", false},
        {"hiragana wi", "ゐ", false},
        {"hiragana we", "ゑ", false},
        {"small hiragana wa", "ゎ", false},
        {"katakana we", "ヱ", false},
        {"small katakana wa", "ヮ", false},
        {"hiragana vu", "ゔ", false},
        {"small ka and ke", "ゕゖ", false},
        {"small katakana ka and ke", "ヵヶ", false},
        {"katakana wi", "ヰ", true},
        {"katakana vu", "ヴ", true},
        {"first and last hiragana", "ぁん", true},
        {"first and last katakana", "ァヴ", true},
        {"stars", "★ゆき☆", true},
        {"wave dash", "ゆ〜き", true},
        {"full-width tilde", "ゆ～き", false},
        {"ASCII marks", "a,b.c~d-e", true},
        {"middle dots", "ユ・キ･", true},
        {"full-width full stop and long vowel", "ユー．", true},
        {"full-width comma", "ゆ，き", false},
        {"emoji", "ゆき😀", false},
        {"Latin letter with accent", "Zoé", false},
        {"truncated kana at the end", std::string("ゆ") + "\xE3\x81", false},
        {"lone continuation byte", "a\x80", false},
        {"overlong a", "\xC1\xA1", false},
        {"NUL character", std::string("a\0b", 3), false},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(common::SimFunc::regex(c.name), c.accepted) << c.what;
}

// The allowed set holds exactly 297 characters.
TEST(NameCheckTest, AllowedSetHasItsSize)
{
    int allowed = 0;
    // Each character is tried as a name of its own, so the length limit plays no part.
    for (char32_t c = 1; c < 0x10000; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form, so they are not encoded.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (common::SimFunc::regex(engine::Utf8::encode(c)))
            ++allowed;
    }
    EXPECT_EQ(allowed, 297);
}

} // namespace
