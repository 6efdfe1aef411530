/*
 * Converts between UTF-8 text and Unicode code points. A strict decoder reports the length of the
 * character at an offset, or 0 if the bytes there are invalid, and a shared walker then moves on
 * by that length or by one byte. Splitting into code points and into substrings both use the
 * walker, so they skip the same bytes and yield equally many entries. A character here is one code
 * point: a letter and a combining mark after it count as two.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {

// Calls f(offset, length, codePoint) for each character of the text, skipping stray bytes.
template <class F>
void eachCharacter(std::string_view text, F&& f)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = Utf8::decodeAt(text, i, c);
        if (length == 0) {
            ++i;
            continue;
        }
        f(i, length, c);
        i += length;
    }
}

} // namespace

// Writes codePoint only on success. The lead byte gives the length and the top bits, and each
// further byte adds six: E2 82 AC goes from 0x2 through 0x82 to 0x20AC, with length 3.
std::size_t Utf8::decodeAt(std::string_view text, std::size_t offset, char32_t& codePoint)
{
    if (offset >= text.size())
        return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + offset;
    const std::size_t left = text.size() - offset;
    const unsigned char lead = s[0];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 are left out because they could only begin two-byte forms of ASCII; like
    // continuation bytes, they end up in the final else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // shorter forms
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90; // shorter forms
        else if (lead == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    // The length test has to come first, so that a character cut off at the end of the text is not
    // read past it.
    if (left < length || s[1] < low || s[1] > high)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((s[k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (s[k] & 0x3F);
    }
    codePoint = c;
    return length;
}

std::vector<char32_t> Utf8::decode(std::string_view text)
{
    std::vector<char32_t> out;
    eachCharacter(text, [&](std::size_t, std::size_t, char32_t c) { out.push_back(c); });
    return out;
}

std::vector<std::string> Utf8::characters(std::string_view text)
{
    std::vector<std::string> out;
    eachCharacter(text, [&](std::size_t offset, std::size_t length, char32_t) {
        out.emplace_back(text.substr(offset, length));
    });
    return out;
}

// An empty result means the code point has no UTF-8 form. Code point 0 is different: it gives a
// string of one zero byte.
std::string Utf8::encode(char32_t codePoint)
{
    const char32_t c = codePoint;
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    // Has to precede the three-byte case, which would otherwise encode surrogates that decodeAt
    // rejects.
    if (c >= 0xD800 && c <= 0xDFFF)
        return {};
    if (c < 0x10000)
        return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    if (c <= 0x10FFFF)
        return {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    return {};
}

} // namespace engine
