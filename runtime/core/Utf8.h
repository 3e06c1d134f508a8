#pragma once
// UTF-8 text as characters, the one rule every text path of the runtime and
// the game uses: a well-formed sequence is its character; a byte that starts
// no well-formed sequence (a stray continuation byte, a lead cut short, an
// overlong form, a surrogate, a value beyond U+10FFFF) stands for itself, as
// the character of the same number. Decoding never fails and never drops a
// byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

struct Char {
    char32_t code = 0;
    std::size_t length = 0;  // bytes taken, 1 to 4; 0 only at the end of the text
};

// The character starting at byte i.
[[nodiscard]] Char at(std::string_view text, std::size_t i);
// The bytes of the character starting at byte i (1 for a byte that stands for itself).
[[nodiscard]] inline std::size_t sequenceLength(std::string_view text, std::size_t i) { return at(text, i).length; }

[[nodiscard]] std::u32string decode(std::string_view text);
// Characters past U+10FFFF and surrogates are written as U+FFFD.
void append(std::string& out, char32_t code);
[[nodiscard]] std::string encode(std::u32string_view chars);

// The last character boundary at or before byte n: cutting the text there
// splits no character.
[[nodiscard]] std::size_t boundaryBefore(std::string_view text, std::size_t n);

}  // namespace rt::utf8
