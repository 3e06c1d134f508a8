/*
 * Turns UTF-8 bytes into code points and back, with at() as the one judge of what is well formed:
 * decode steps by the lengths it returns, and boundaryBefore asks it whether a sequence reaches
 * past a cut. A byte that stood for itself is encoded as a character of its own, so the byte FF
 * decodes to U+00FF and is written back as the two bytes C3 BF.
 */
#include "runtime/core/Utf8.h"

namespace rt::utf8 {

namespace {

[[nodiscard]] bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

Char at(std::string_view text, std::size_t i) {
    if (i >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[i]);
    const Char itself{lead, 1};
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t least = 0;  // the smallest character this length may carry; less is overlong
    if (lead < 0x80) return itself;
    if ((lead & 0xE0) == 0xC0) extra = 1, code = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) extra = 2, code = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) extra = 3, code = lead & 0x07, least = 0x10000;
    else return itself;
    // A three-byte lead at i = 4 needs a text of at least 7 bytes; this also keeps text[i + k]
    // below in range.
    if (i + extra >= text.size()) return itself;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(c)) return itself;
        code = (code << 6) | (c & 0x3F);
    }
    // The bytes C0 80 give code 0, under the least of 0x80, so C0 stands for itself and the next
    // character starts at 80.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return itself;
    return {code, extra + 1};
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Char c = at(text, i);
        out.push_back(c.code);
        i += c.length;
    }
    return out;
}

void append(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string encode(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t code : chars) append(out, code);
    return out;
}

std::size_t boundaryBefore(std::string_view text, std::size_t n) {
    if (n >= text.size()) return text.size();
    // A lead byte is never inside another well-formed sequence, so the
    // character that holds byte n starts at most three bytes back.
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const std::size_t start = n - back;
        if (isContinuation(static_cast<unsigned char>(text[start]))) continue;
        // For the bytes E2 82 AC 41 and n = 2, byte 1 is passed over and byte 0 starts a length of
        // 3, more than back = 2, so the cut moves to 0.
        return at(text, start).length > back ? start : n;
    }
    return n;
}

}  // namespace rt::utf8
