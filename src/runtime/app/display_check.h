#pragma once
// Whether the window program can show a window a player sees. SDL falls back to drivers that
// draw nowhere ("offscreen", "dummy") when there is no display, and the game would then run
// unseen for ever; the window program stops with one line instead.

#include <functional>
#include <string>

namespace rt {

using EnvironmentLookup = std::function<const char*(const char*)>;

// Before SDL starts: why no display can be reached, or "" when one may be. A video driver named
// in SDL_VIDEODRIVER is left to SDL and judged after it starts.
std::string missingDisplay(const EnvironmentLookup& env);
// After SDL starts: why the video driver in use shows nothing, or "" when it is a real one.
std::string invisibleDriver(const char* driver);
// The one line the window program prints before it exits: the reason and how to run headless.
std::string noWindowMessage(const std::string& reason);

}  // namespace rt
