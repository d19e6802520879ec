/*
 * Checks key::fromSdl against a table of SDL keycodes and the numeric codes expected for them,
 * printing the SDL value of a row that fails.
 */
#include "runtime/input/key_codes.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(KeyCodes, SdlKeysMapToTheClassicCodes) {
    // A letter gives the code of its capital: SDLK_a is 97 in SDL and must come out as 65. Keys
    // without a code, such as SDLK_F13, give 0.
    const struct {
        SDL_Keycode sdl;
        int code;
    } cases[] = {
        {SDLK_SPACE, 32},     {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
        {SDLK_BACKSPACE, 8},  {SDLK_TAB, 9},       {SDLK_LEFT, 37},     {SDLK_UP, 38},
        {SDLK_RIGHT, 39},     {SDLK_DOWN, 40},     {SDLK_a, 65},        {SDLK_b, 66},
        {SDLK_m, 77},         {SDLK_z, 90},        {SDLK_0, 48},        {SDLK_9, 57},
        {SDLK_KP_0, 96},      {SDLK_KP_1, 97},     {SDLK_KP_9, 105},    {SDLK_F1, 112},
        {SDLK_F11, 122},      {SDLK_F12, 123},     {SDLK_LSHIFT, 16},   {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},      {SDLK_DELETE, 46},   {SDLK_HOME, 36},     {SDLK_PAGEDOWN, 34},
        {SDLK_MINUS, 189},    {SDLK_PERIOD, 190},  {SDLK_QUOTE, 222},   {SDLK_KP_MINUS, 109},
        {SDLK_F13, 0},        {SDLK_VOLUMEUP, 0},  {SDLK_UNKNOWN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(key::fromSdl(c.sdl), c.code) << "SDL key " << c.sdl;
}

}  // namespace
}  // namespace rt
