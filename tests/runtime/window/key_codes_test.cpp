// Key events carry the codes the game compares: letters upper-case, the
// character made with Shift and Caps Lock, and no character for modifiers.
#include <gtest/gtest.h>

#include "runtime/window/KeyCodes.h"

namespace {

struct KeyCase {
    const char* what;
    SDL_Keycode symbol;
    // A mask of KMOD_ bits, so one case can hold several at once, such as KMOD_CAPS | KMOD_RSHIFT.
    Uint16 modifiers;
    rt::KeyStroke expected;
    // GoogleTest finds this by argument-dependent lookup and shows the case's description as the
    // parameter; without it a failure would print the struct's raw bytes.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
};

class KeyStrokes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyStrokes, AreBuiltFromTheSymbolAndTheModifiers) {
    const KeyCase& c = GetParam();
    const rt::KeyStroke got = rt::keyStrokeFor(c.symbol, c.modifiers);
    // Both codes are checked with EXPECT, so a wrong keyCode does not hide a wrong charCode in the
    // same case.
    EXPECT_EQ(got.keyCode, c.expected.keyCode) << c.what;
    EXPECT_EQ(got.charCode, c.expected.charCode) << c.what;
}

// Each expected pair is keyCode, then charCode. The first names the key and ignores modifiers: Q
// gives 81 with or without Shift, while the second moves from 'q' (113) to 'Q' (81). The two
// number ranges overlap, so they can't be swapped: 116 is F5 as a keyCode but 't' as a charCode.
// Delete differs in both, 46 and 127. Keypad 4 keeps keyCode 100 whatever Num Lock says, and only
// its character drops to 0.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyStrokes,
    ::testing::Values(
        KeyCase{"a plain letter", SDLK_q, KMOD_NONE, {81, 'q'}},
        KeyCase{"a letter with Shift", SDLK_q, KMOD_LSHIFT, {81, 'Q'}},
        KeyCase{"a letter with Caps Lock", SDLK_t, KMOD_CAPS, {84, 'T'}},
        KeyCase{"Shift undoes Caps Lock on letters", SDLK_t, KMOD_CAPS | KMOD_RSHIFT, {84, 't'}},
        KeyCase{"Ctrl keeps the character", SDLK_d, KMOD_LCTRL, {68, 'd'}},
        KeyCase{"Ctrl and Shift", SDLK_d, KMOD_LCTRL | KMOD_LSHIFT, {68, 'D'}},
        KeyCase{"a digit", SDLK_7, KMOD_NONE, {55, '7'}},
        KeyCase{"a digit with Shift makes its symbol", SDLK_7, KMOD_LSHIFT, {55, '&'}},
        KeyCase{"Caps Lock leaves digits alone", SDLK_1, KMOD_CAPS, {49, '1'}},
        KeyCase{"punctuation", SDLK_SEMICOLON, KMOD_NONE, {186, ';'}},
        KeyCase{"punctuation with Shift", SDLK_SLASH, KMOD_LSHIFT, {191, '?'}},
        KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, {13, 13}},
        KeyCase{"the keypad's Enter", SDLK_KP_ENTER, KMOD_NUM, {13, 13}},
        KeyCase{"Space", SDLK_SPACE, KMOD_LSHIFT, {32, 32}}, KeyCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8, 8}},
        KeyCase{"Escape", SDLK_ESCAPE, KMOD_NONE, {27, 27}}, KeyCase{"Delete", SDLK_DELETE, KMOD_NONE, {46, 127}},
        KeyCase{"Shift itself makes no character", SDLK_LSHIFT, KMOD_LSHIFT, {16, 0}},
        KeyCase{"the right Shift too", SDLK_RSHIFT, KMOD_RSHIFT, {16, 0}},
        KeyCase{"Ctrl", SDLK_RCTRL, KMOD_RCTRL, {17, 0}}, KeyCase{"Caps Lock", SDLK_CAPSLOCK, KMOD_CAPS, {20, 0}},
        KeyCase{"an arrow", SDLK_LEFT, KMOD_NONE, {37, 0}}, KeyCase{"a function key", SDLK_F5, KMOD_NONE, {116, 0}},
        KeyCase{"a keypad digit with Num Lock", SDLK_KP_4, KMOD_NUM, {100, '4'}},
        KeyCase{"a keypad digit without Num Lock", SDLK_KP_4, KMOD_NONE, {100, 0}},
        KeyCase{"a key without a code", SDLK_AUDIOPLAY, KMOD_NONE, {0, 0}}));

}  // namespace
