/*
 * Turns an SDL key symbol into the game's key code. Runs that are contiguous on both sides
 * (letters, digits, F1-F12, keypad 1-9) are mapped by adding an offset; the remaining keys are
 * looked up in a small table, and a key found nowhere gives 0.
 */
#include "runtime/input/key_codes.h"

#include <array>
#include <utility>

namespace rt::key {

namespace {

// Keys that are not a letter, a digit or a function key.
constexpr std::array<std::pair<SDL_Keycode, int>, 45> kTable{{
    {SDLK_BACKSPACE, Backspace},   {SDLK_TAB, Tab},
    {SDLK_RETURN, Enter},          {SDLK_KP_ENTER, Enter},
    {SDLK_LSHIFT, Shift},          {SDLK_RSHIFT, Shift},
    {SDLK_LCTRL, Control},         {SDLK_RCTRL, Control},
    {SDLK_LALT, Alt},              {SDLK_RALT, Alt},
    {SDLK_PAUSE, Pause},           {SDLK_CAPSLOCK, CapsLock},
    {SDLK_ESCAPE, Escape},         {SDLK_SPACE, Space},
    {SDLK_PAGEUP, PageUp},         {SDLK_PAGEDOWN, PageDown},
    {SDLK_END, End},               {SDLK_HOME, Home},
    {SDLK_LEFT, Left},             {SDLK_UP, Up},
    {SDLK_RIGHT, Right},           {SDLK_DOWN, Down},
    {SDLK_INSERT, Insert},         {SDLK_DELETE, Delete},
    {SDLK_KP_MULTIPLY, 106},       {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},          {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},         {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},        {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},            {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},             {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},             {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},       {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},      {SDLK_QUOTE, 222},
    {SDLK_LGUI, 91},               {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},
}};

}  // namespace

int fromSdl(SDL_Keycode k) {
    // SDL names letter keys by their lowercase symbol even while Shift is held, so one range is
    // enough: SDLK_m is 12 past SDLK_a and gives 65 + 12 = 77.
    if (k >= SDLK_a && k <= SDLK_z) return A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Digit0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return F1 + (k - SDLK_F1);
    // SDL's keypad digits are not contiguous: 1-9 follow each other, 0 comes after 9.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Numpad0 + 1 + (k - SDLK_KP_1);
    if (k == SDLK_KP_0) return Numpad0;
    // Left and right modifiers share a code, as do the two Enter keys, so the game can't tell them
    // apart.
    for (const auto& [sdl, code] : kTable)
        if (sdl == k) return code;
    return 0;
}

}  // namespace rt::key
