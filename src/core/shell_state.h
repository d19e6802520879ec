#pragma once
// What the common services (text boxes, display helpers, diagnostics) read of the shell. The
// shell owns these values and writes them here as it starts and runs; until it does, they hold
// the phone configuration's start values, which is also what tests see.

#include <functional>
#include <memory>
#include <string_view>

#include "enums/platform.h"

namespace rt {
class Container;
}

namespace nf {

struct ShellState {
    // Developer test mode; off in the phone configuration.
    static inline bool testmode = false;
    // 0 on the narrowest screen the game is laid out for, 1 on the widest (sizes that grow with it).
    static inline double screenRange = 0;
    // The main loop's frame counter.
    static inline int inc = 0;
    // The platform kind detected at start; every kind but desktop caches text boxes as bitmaps.
    static inline int platform = Platforms::iPhone;
    // The logical screen width (1125 × the screen's aspect ratio); the height is always 1125.
    static inline double widthCoordinate = 2436;
    // The overlay layer above every screen, its origin at the screen centre.
    static inline std::weak_ptr<rt::Container> overlay;
    // The main menu's debug text clip while the main menu exists.
    static inline std::weak_ptr<rt::Container> mainMenuDebugText;
    // An analytics event (empty in this build).
    static inline std::function<void(std::string_view name)> analyticsEvent;
};

}  // namespace nf
