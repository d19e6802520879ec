#pragma once
// What the common services (text boxes, display helpers, sound, particles, the message overlay,
// diagnostics) share with the shell and the running course. The shell owns these values: it writes
// them as it starts, builds its layers and courses and runs, and reads the mix values back each
// frame. Until it does, they hold the phone configuration's start values, which is also what
// tests see.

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

struct ShellState {
    // Developer test mode; off in the phone configuration.
    static inline bool testmode = false;
    // 0 on the narrowest screen the game is laid out for, 1 on the widest (sizes that grow with it).
    static inline double screenRange = 0;
    // The main loop's frame counter.
    static inline int inc = 0;
    // The platform kind detected at start; every kind but desktop caches text boxes as bitmaps.
    static inline int platform = Platforms::iPhone;
    // The logical screen the shell last measured.
    static inline LogicalScreen screen;
    // The overlay layer above every screen, its origin at the screen centre.
    static inline std::weak_ptr<rt::Container> overlay;
    // The main menu's debug text clip while the main menu exists.
    static inline std::weak_ptr<rt::Container> mainMenuDebugText;
    // An analytics event (empty in this build).
    static inline std::function<void(std::string_view name)> analyticsEvent;

    // The shell's own generator, which picks sound variants: a real in 0 to 1 (1 included). Unset,
    // variants come from the game's generator.
    static inline std::function<double()> variantDraw;

    // --- sound mix ---
    // The ambience loop's own volume; every start on the ambience channel writes it and the
    // shell's mix multiplies the ambience level by it each frame.
    static inline double env_indivvol = 0.5;
    // Clock time of the record player's last start; far in the past until the first.
    static inline double stopwatch_recordplayer = -100000;

    // --- the running course, while one exists ---
    // The course's display root: a course "exists" while this is alive and is "on screen" while
    // it is also visible.
    static inline std::weak_ptr<rt::DisplayObject> course;
    // The course's tip-fill clip, played when a new tip is dismissed.
    static inline std::weak_ptr<rt::Clip> tipfill;
};

}  // namespace nf
