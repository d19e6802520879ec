#pragma once
// What the common services (text boxes, display helpers, sound, particles, the message overlay,
// diagnostics) share with the shell and the running course. The shell owns the writing: it sets
// these as it starts, builds its layers and courses and runs, and reads the mix values back each
// frame. Until it does, they hold the phone configuration's start values, which is also what
// tests see. The game state owns one of these; ShellState's names refer into it.

#include <functional>
#include <memory>
#include <string_view>

#include "enums/platform.h"

namespace rt {
class Clip;
class Container;
class DisplayObject;
}  // namespace rt

namespace nf {

// The logical screen: 1125 high and 1125 × the screen's aspect ratio wide, with the width within
// which interface clips are anchored.
struct LogicalScreen {
    double widthCoordinate = 2436;
    double heightCoordinate = 1125;
    double widthCappedUI = 2436;
};

struct ShellValues {
    // Developer test mode: a build constant, off in this build (tests of the diagnostics switch
    // it on).
    bool testmode = false;
    // 0 on the narrowest screen the game is laid out for, 1 on the widest (sizes that grow with it).
    double screenRange = 0;
    // The main loop's frame counter: one per frame that runs, none while the platform's overlay
    // is shown.
    int inc = 0;
    // The platform kind detected at start; every kind but desktop caches text boxes as bitmaps.
    int platform = Platforms::iPhone;
    // The logical screen the shell last measured.
    LogicalScreen screen;
    // The overlay layer above every screen, its origin at the screen centre.
    std::weak_ptr<rt::Container> overlay;
    // The main menu's debug text clip while the main menu exists.
    std::weak_ptr<rt::Container> mainMenuDebugText;
    // An analytics event (empty in this build).
    std::function<void(std::string_view name)> analyticsEvent;

    // The shell's own generator, which picks sound variants: a real in 0 to 1 (1 included). Unset,
    // variants come from the game's generator.
    std::function<double()> variantDraw;

    // --- sound mix ---
    // The ambience loop's own volume; every start on the ambience channel writes it and the
    // shell's mix multiplies the ambience level by it each frame.
    double env_indivvol = 0.5;
    // Clock time of the record player's last start; far in the past until the first.
    double stopwatch_recordplayer = -100000;

    // --- the running course, while one exists ---
    // The course's display root: a course "exists" while this is alive and is "on screen" while
    // it is also visible.
    std::weak_ptr<rt::DisplayObject> course;
    // The course's tip-fill clip, played when a new tip is dismissed.
    std::weak_ptr<rt::Clip> tipfill;
};

}  // namespace nf
