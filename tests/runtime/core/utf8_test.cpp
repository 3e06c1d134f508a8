// UTF-8 decoding, encoding and cutting at a character boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Utf8.h"

namespace {

using rt::utf8::boundaryBefore;
using rt::utf8::decode;
using rt::utf8::encode;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string chars;
    bool wellFormed = false;  // encoding the characters gives the bytes back
};

// Every byte that starts no well-formed sequence comes out as the character
// of its own value, and the bytes after it are read afresh.
const DecodeCase kDecodeCases[] = {
    {"ascii", "Hi!", U"Hi!", true},
    {"twoByte", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9", true},
    {"threeByte", "\xE2\x82\xAC", U"\u20AC", true},
    {"fourByte", "\xF0\x9F\x8D\xA9", U"\U0001F369", true},
    {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
    {"strayContinuation", "a\x80z", U"a\u0080z"},
    {"strayAtEnd", "ab\xBF", U"ab\u00BF"},
    {"cutTwoByte", "\xC3", U"\u00C3"},
    {"cutThreeByteAtEnd", "\xE2\x82", U"\u00E2\u0082"},
    {"cutByAscii", "\xE2\x82x", U"\u00E2\u0082x"},
    {"leadAfterLead", "\xC3\xC3\xA9", U"\u00C3\u00E9"},
    {"overlongSlash", "\xC0\xAF", U"\u00C0\u00AF"},
    {"overlongNul", "\xC1\x80", U"\u00C1\u0080"},
    {"overlongThreeByte", "\xE0\x80\xAF", U"\u00E0\u0080\u00AF"},
    {"overlongFourByte", "\xF0\x82\x82\xAC", U"\u00F0\u0082\u0082\u00AC"},
    {"surrogateHigh", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
    {"surrogateLow", "\xED\xBF\xBF", U"\u00ED\u00BF\u00BF"},
    {"justBelowSurrogates", "\xED\x9F\xBF", U"\uD7FF", true},
    {"beyondLargest", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
    {"notALead", "\xF8\x88\x80\x80\x80", U"\u00F8\u0088\u0080\u0080\u0080"},
    {"empty", "", U"", true},
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesEachCharacterAndEachBadByteAsItself) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decode(c.bytes), c.chars);
    // The lengths the walk takes add up to the text: no byte is lost or read twice.
    std::size_t total = 0;
    for (std::size_t i = 0; i < c.bytes.size(); i += rt::utf8::sequenceLength(c.bytes, i)) ++total;
    EXPECT_EQ(total, c.chars.size());
}

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Decode, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, EncodingWellFormedTextGivesTheSameBytesBack) {
    for (const DecodeCase& c : kDecodeCases) {
        const std::u32string chars = decode(c.bytes);
        EXPECT_EQ(decode(encode(chars)), chars) << c.name;
        if (c.wellFormed) {
            EXPECT_EQ(encode(chars), c.bytes) << c.name;
        }
    }
}

TEST(Utf8, EncodesEachLengthAndReplacesWhatIsNoCharacter) {
    EXPECT_EQ(encode(U"A\u00E9\u20AC\U0001F369"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\xA9");
    std::string out;
    rt::utf8::append(out, 0xD800);
    rt::utf8::append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, CutsOnlyAtCharacterBoundaries) {
    struct Case {
        std::string bytes;
        std::size_t n;
        std::size_t boundary;
    };
    const std::string mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\xA9z";  // a é € 🍩 z: starts 0 1 3 6 10
    const Case cases[] = {
        {mixed, 0, 0},
        {mixed, 1, 1},
        {mixed, 2, 1},
        {mixed, 3, 3},
        {mixed, 4, 3},
        {mixed, 5, 3},
        {mixed, 6, 6},
        {mixed, 7, 6},
        {mixed, 8, 6},
        {mixed, 9, 6},
        {mixed, 10, 10},
        {mixed, 11, 11},
        {mixed, 99, 11},
        // Bad bytes stand alone, so every one of them is a boundary.
        {"a\x80\x80\x80\x80", 3, 3},
        {"\xE2\x82x", 1, 1},
        {"\xE2\x82x", 2, 2},
        {"\xC0\xAF", 1, 1},
        {"\xED\xA0\x80", 2, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(boundaryBefore(c.bytes, c.n), c.boundary) << c.bytes.size() << " @" << c.n;
}

}  // namespace
