#pragma once
// Key codes the game uses: the classic keyboard codes of the layout's keys (letters 65-90 whatever
// the case, digits 48-57, space 32, enter 13, escape 27, arrows 37-40, F1-F12 112-123 ...).
// The full table from SDL keys is in key_codes.cpp; a key outside it maps to 0 and is not
// delivered.

#include <SDL_keycode.h>

namespace rt::key {

inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
                     Pause = 19, CapsLock = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34,
                     End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45,
                     Delete = 46, Digit0 = 48, A = 65, Numpad0 = 96, F1 = 112, F11 = 122;

// The code for a key as SDL names it (by the layout's symbol, so the key marked "M" is 77 on any
// layout); 0 when the game has no code for it.
int fromSdl(SDL_Keycode sdlKey);

}  // namespace rt::key
