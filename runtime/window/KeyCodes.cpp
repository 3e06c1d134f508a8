/*
 * Turns an SDL key symbol and the modifier state into the key code and character code of one key
 * stroke. keyStrokeFor() tries letters, digits, punctuation, function keys and keypad digits by
 * range or table, then looks up the remaining keys one by one. The two helpers hold the US
 * layout's shifted characters and the punctuation codes. Nothing is kept between calls, so a
 * result depends on the two arguments alone.
 */
#include "runtime/window/KeyCodes.h"

namespace rt {

namespace {

// The US layout's character with Shift held, for the keys that print one.
int shifted(int c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    switch (c) {
        case '1': return '!';
        case '2': return '@';
        case '3': return '#';
        case '4': return '$';
        case '5': return '%';
        case '6': return '^';
        case '7': return '&';
        case '8': return '*';
        case '9': return '(';
        case '0': return ')';
        case '-': return '_';
        case '=': return '+';
        case '[': return '{';
        case ']': return '}';
        case '\\': return '|';
        case ';': return ':';
        case '\'': return '"';
        case ',': return '<';
        case '.': return '>';
        case '/': return '?';
        case '`': return '~';
        default: return c;
    }
}

// Key codes of the punctuation keys.
int punctuationCode(int c) {
    // Returns 0 for a character outside the table, which keyStrokeFor() takes as "not punctuation"
    // before it goes on to the next group.
    switch (c) {
        case ';': return 186;
        case '=': return 187;
        case ',': return 188;
        case '-': return 189;
        case '.': return 190;
        case '/': return 191;
        case '`': return 192;
        case '[': return 219;
        case '\\': return 220;
        case ']': return 221;
        case '\'': return 222;
        default: return 0;
    }
}

}  // namespace

KeyStroke keyStrokeFor(SDL_Keycode symbol, Uint16 modifiers) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool caps = (modifiers & KMOD_CAPS) != 0;
    const bool numLock = (modifiers & KMOD_NUM) != 0;

    // SDL gives a letter key its lower-case symbol whatever is held, so the case is worked out
    // here. Shift and Caps Lock cancel out: the A key gives {65, 97} with neither or both, {65,
    // 65} with just one.
    if (symbol >= SDLK_a && symbol <= SDLK_z) {
        const int upper = 'A' + (symbol - SDLK_a);
        return {upper, shift != caps ? upper : static_cast<int>(symbol)};
    }
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return {static_cast<int>(symbol), shift ? shifted(symbol) : symbol};
    // Caps Lock is left out here, as it changes letters only. The semicolon key gives {186, ';'},
    // and {186, ':'} with Shift.
    if (const int code = punctuationCode(symbol)) return {code, shift ? shifted(symbol) : symbol};
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return {112 + (symbol - SDLK_F1), 0};
    // F13 to F15 need a range of their own because their SDL symbols do not follow F12's; the
    // codes do run on, F12 being 123 and F13 124.
    if (symbol >= SDLK_F13 && symbol <= SDLK_F15) return {124 + (symbol - SDLK_F13), 0};
    // SDL places keypad 0 after keypad 9, so 0 is handled in the switch below. Keypad 5 gives
    // {101, '5'} with Num Lock on and {101, 0} with it off.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) {
        const int digit = 1 + (symbol - SDLK_KP_1);
        return {96 + digit, numLock ? '0' + digit : 0};
    }

    switch (symbol) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return {13, 13};
        case SDLK_SPACE: return {32, 32};
        case SDLK_BACKSPACE: return {8, 8};
        case SDLK_TAB: return {9, 9};
        case SDLK_ESCAPE: return {27, 27};
        case SDLK_DELETE: return {46, 127};
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return {16, 0};
        case SDLK_LCTRL:
        case SDLK_RCTRL: return {17, 0};
        case SDLK_LALT:
        case SDLK_RALT: return {18, 0};
        case SDLK_PAUSE: return {19, 0};
        case SDLK_CAPSLOCK: return {20, 0};
        case SDLK_PAGEUP: return {33, 0};
        case SDLK_PAGEDOWN: return {34, 0};
        case SDLK_END: return {35, 0};
        case SDLK_HOME: return {36, 0};
        case SDLK_LEFT: return {37, 0};
        case SDLK_UP: return {38, 0};
        case SDLK_RIGHT: return {39, 0};
        case SDLK_DOWN: return {40, 0};
        case SDLK_INSERT: return {45, 0};
        case SDLK_LGUI: return {91, 0};
        case SDLK_RGUI: return {92, 0};
        case SDLK_APPLICATION: return {93, 0};
        case SDLK_KP_0: return {96, numLock ? '0' : 0};
        case SDLK_KP_MULTIPLY: return {106, '*'};
        case SDLK_KP_PLUS: return {107, '+'};
        case SDLK_KP_MINUS: return {109, '-'};
        case SDLK_KP_PERIOD: return {110, numLock ? '.' : 0};
        case SDLK_KP_DIVIDE: return {111, '/'};
        case SDLK_NUMLOCKCLEAR: return {144, 0};
        case SDLK_SCROLLLOCK: return {145, 0};
        // Both codes are 0 here, and the window host drops a stroke whose key code is 0.
        default: return {};
    }
}

}  // namespace rt
