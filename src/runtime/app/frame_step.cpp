/*
 * Takes in input before the tick check, so a stopped tick holds back only the timelines and the
 * game.
 */
#include "runtime/app/frame_step.h"

#include "runtime/app/game.h"
#include "runtime/app/loop_control.h"
#include "runtime/input/input.h"
#include "runtime/scene/stage.h"

namespace rt {

void stepFrame(Input& input, Stage& stage, Game& game, const LoopControl& loop) {
    input.beginFrame();
    if (!loop.tickActive()) return;
    stage.advanceTimelines();
    game.frame();
}

}  // namespace rt
