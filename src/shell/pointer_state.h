#pragma once
// The pointer as the shell counts it, frame by frame. The shell writes it from the runtime's
// events and its own per-frame step; screens read it through the const view the shell hands
// their makers, and consume a release or the wheel only through the shell (Shell).

#include <cstdint>

#include "runtime/scene/geom.h"
#include "shell/pinch_zoom.h"

namespace nf {

struct PointerState {
    // The pointer in stage coordinates.
    rt::Point mouse;
    // 0 idle, 1 pressed this frame, above 1 held (frames counted), -1 released this frame, -2
    // pressed and released before one frame (it reads as -1 on the next frame).
    std::int32_t mouseb = 0;
    // mouseb at the start of the frame.
    std::int32_t mouseb_prev = 0;
    // The right button, counted the same way; no configuration of this build feeds it.
    std::int32_t rmouseb = 0;
    // Where the last press began, relative to the screen centre, and whether it began within the
    // edge margin.
    rt::Point firstcont_lmb;
    bool marginstart = false;
    // Accumulated wheel steps; whoever reads them takes them (Shell::TakeMouseWheel).
    double mousewheel = 1000000;
    // How far from a button the pointer still picks it.
    std::int32_t touchexpand = 14;
    // Some button is hovered this frame (the desktop cursor shape).
    bool mouseover = false;
    bool onTouchscreen = false;
    // Two-finger zoom and pan.
    PinchZoom pinch;
};

}  // namespace nf
