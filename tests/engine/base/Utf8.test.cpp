/*
 * Pins down how engine::Utf8 splits, decodes and encodes text, with bad bytes dropped rather than
 * replaced. A table of byte strings runs through one parameterised test that holds decode() and
 * characters() against the same expected code points. Two plain tests then check decodeAt() at
 * chosen offsets and send the whole code point range through encode() and back.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Utf8;

namespace {

struct DecodeCase {
    const char* name;
    std::string text;
    std::vector<char32_t> codePoints;
};

// GoogleTest prints the parameter of a failed case through this operator, so the report shows the
// case name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const DecodeCase& c)
{
    return out << c.name;
}

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, KeepsWellFormedCharactersAndSkipsStrayBytes)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Utf8::decode(c.text), c.codePoints);
    // Equal counts alone would miss pieces cut at the wrong bytes, so the pieces are joined and
    // decoded again.
    std::string joined;
    for (const std::string& character : Utf8::characters(c.text))
        joined += character;
    EXPECT_EQ(Utf8::characters(c.text).size(), c.codePoints.size());
    EXPECT_EQ(Utf8::decode(joined), c.codePoints) << "the characters hold exactly the kept bytes";
}

// After a bad sequence reading goes on at the first byte that does not fit: in E3 'a' E3 81 'b'
// the first E3 lacks its continuation, so 'a' is kept, and E3 81 is cut short by 'b', leaving 61
// 62. Some literals are split in two because a hex escape would swallow a following letter that is
// a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"Empty", "", {}},
                      DecodeCase{"OneToFourBytes", "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", {0x61, 0xE9, 0x3042, 0x1F600}},
                      DecodeCase{"Limits", "\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", {0x7F, 0x80, 0xFFFF, 0x10FFFF}},
                      DecodeCase{"LoneContinuation", "a\x80" "b", {0x61, 0x62}},
                      DecodeCase{"OverlongTwoBytes", "\xC0\x80\xC1\xA1", {}},
                      DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF" "a", {0x61}},
                      DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {}},
                      DecodeCase{"Surrogate", "c\xED\xA0\x80", {0x63}},
                      DecodeCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80\xF5\x80\x80\x80", {}},
                      DecodeCase{"InvalidLeads", "\xF8\x88\x80\x80\x80\xFF" "z", {0x7A}},
                      DecodeCase{"CutAtTheEnd", "\xE3\x82\xA2\xE3\x81", {0x30A2}},
                      DecodeCase{"BrokenContinuationRestartsAtTheNextByte", "\xE3" "a\xE3\x81" "b", {0x61, 0x62}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8, DecodeAtGivesTheLengthOrNothing)
{
    // 'a' is at offset 0, the three-byte character at 1 to 3 and the stray byte at 4, so offset 5
    // equals the size.
    const std::string text = "a\xE3\x81\x82\x80";
    char32_t c = 0;
    EXPECT_EQ(Utf8::decodeAt(text, 0, c), 1u);
    EXPECT_EQ(c, U'a');
    EXPECT_EQ(Utf8::decodeAt(text, 1, c), 3u);
    EXPECT_EQ(c, char32_t(0x3042));
    EXPECT_EQ(Utf8::decodeAt(text, 2, c), 0u) << "inside a character";
    EXPECT_EQ(Utf8::decodeAt(text, 4, c), 0u) << "a lone continuation byte";
    EXPECT_EQ(Utf8::decodeAt(text, 5, c), 0u) << "past the end";
    EXPECT_EQ(c, char32_t(0x3042)) << "untouched on failure";
}

TEST(Utf8, EveryScalarValueSurvivesEncodingAndDecoding)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const std::string bytes = Utf8::encode(c);
        // Surrogates are code points but not scalar values, so they have no encoding and skip the
        // round trip.
        if (c >= 0xD800 && c <= 0xDFFF) {
            EXPECT_TRUE(bytes.empty()) << std::hex << unsigned(c);
            continue;
        }
        const std::size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        ASSERT_EQ(bytes.size(), length) << std::hex << unsigned(c);
        char32_t decoded = 0;
        ASSERT_EQ(Utf8::decodeAt(bytes, 0, decoded), length) << std::hex << unsigned(c);
        ASSERT_EQ(decoded, c);
    }
    EXPECT_TRUE(Utf8::encode(0x110000).empty());
}

} // namespace
