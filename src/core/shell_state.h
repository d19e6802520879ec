#pragma once
// The names under which the common services read what they share with the shell (ShellValues);
// the values belong to the game state.

#include "core/game_state.h"

namespace nf {

struct ShellState {
    static inline auto& testmode = gameState.shell.testmode;
    static inline auto& screenRange = gameState.shell.screenRange;
    static inline auto& inc = gameState.shell.inc;
    static inline auto& platform = gameState.shell.platform;
    static inline auto& screen = gameState.shell.screen;
    static inline auto& overlay = gameState.shell.overlay;
    static inline auto& mainMenuDebugText = gameState.shell.mainMenuDebugText;
    static inline auto& analyticsEvent = gameState.shell.analyticsEvent;
    static inline auto& variantDraw = gameState.shell.variantDraw;
    static inline auto& env_indivvol = gameState.shell.env_indivvol;
    static inline auto& stopwatch_recordplayer = gameState.shell.stopwatch_recordplayer;
    static inline auto& course = gameState.shell.course;
    static inline auto& tipfill = gameState.shell.tipfill;
};

}  // namespace nf
