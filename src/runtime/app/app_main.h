#pragma once
// The two programs' mains: each reads its arguments (run_options.h), builds the services and runs
// the game made by `makeGame` until it quits or, headless, until the last frame.
// Exit status: 0 after a normal end (and after --help); 1, with one line on standard error, when
// the window program finds no display to show a window on; 2, with a message on standard error,
// on a bad argument or a file that cannot be read or written.

#include <memory>

#include "runtime/app/game.h"

namespace rt {

using GameFactory = std::unique_ptr<Game> (*)();

int windowMain(int argc, char** argv, GameFactory makeGame);
int headlessMain(int argc, char** argv, GameFactory makeGame);

}  // namespace rt
