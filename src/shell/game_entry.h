#pragma once
// The game the two programs run.

#include <memory>

#include "runtime/app/game.h"

namespace nf {

std::unique_ptr<rt::Game> makeGame();

}  // namespace nf
