#include "shell/game_entry.h"

#include "shell/main.h"

namespace nf {

std::unique_ptr<rt::Game> makeGame() { return std::make_unique<Main>(); }

}  // namespace nf
