#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 text read strictly: a character is the shortest form of a Unicode scalar value (no
// surrogates, nothing past U+10FFFF). A byte that starts no such character is skipped on its
// own, so the next one may start a character again. Pure functions; any thread.
class Utf8 {
public:
    // The length (1 to 4 bytes) of the character that starts at `offset`, its code point in
    // `codePoint`; 0 (and `codePoint` untouched) when none starts there or `offset` is past
    // the text.
    static std::size_t decodeAt(std::string_view text, std::size_t offset, char32_t& codePoint);
    // The code points of the text's characters, in order.
    static std::vector<char32_t> decode(std::string_view text);
    // The text's characters, each as its bytes, in order.
    static std::vector<std::string> characters(std::string_view text);
    // The shortest form of a code point; empty for a surrogate or a value past U+10FFFF.
    static std::string encode(char32_t codePoint);
};

} // namespace engine
