#pragma once
// The headless runner: the same game as the window, with no window and no sound device, for
// `frames` frames of a clock that counts frames. See run_options.h for the arguments and
// input_script.h for the input file.

#include <ostream>
#include <span>
#include <string_view>

#include "runtime/app/app_main.h"

namespace rt {

// Runs the game with the given arguments (without the program name); messages go to `err`.
// Returns the exit status of app_main.h.
int runHeadless(std::span<const std::string_view> args, GameFactory makeGame, std::ostream& err);

}  // namespace rt
