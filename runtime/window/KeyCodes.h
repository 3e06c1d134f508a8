#pragma once
// The codes a key event carries, built from the keyboard state SDL reports:
// the key's symbol and the modifiers held (or locked) when it went down.
//
// keyCode: upper-case ASCII for letters, 48-57 for digits, Enter 13, Space 32,
// Backspace 8, Tab 9, Escape 27, Shift 16, Ctrl 17, Alt 18, Caps Lock 20, the
// arrows 37-40, Delete 46, F1-F15 112-126, the keypad 96-111, punctuation
// 186-192 and 219-222. 0 for a key without one (it sends no key event).
//
// charCode: the character the key makes, Shift and Caps Lock applied (Caps
// Lock changes letters only; Shift gives the shifted symbols of the US
// layout); 13 for Enter, 8 for Backspace, 9 for Tab, 27 for Escape, 127 for
// Delete; 0 for keys that make none (Shift, Ctrl, Caps Lock, the arrows, the
// function keys; keypad digits while Num Lock is off). Ctrl does not change
// it. What a field receives as typed text comes separately, from the
// platform's text input, so other layouts still type their own characters.
#include <SDL_keycode.h>

namespace rt {

struct KeyStroke {
    int keyCode = 0;
    int charCode = 0;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

[[nodiscard]] KeyStroke keyStrokeFor(SDL_Keycode symbol, Uint16 modifiers);

}  // namespace rt
