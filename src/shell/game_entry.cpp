#include "shell/game_entry.h"

#include "shell/main.h"

namespace nf {

namespace {

// Each screen registers its maker here as it comes to exist; a kind without one leaves the shell
// on what it has.
ScreenMakers Screens() { return {}; }

}  // namespace

std::unique_ptr<rt::Game> makeGame() { return std::make_unique<Main>(Screens()); }

}  // namespace nf
