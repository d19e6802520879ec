#pragma once
// How the stage's design area is laid onto the window.
//   ShowAll:  the whole design area shows, as large as fits; the rest of the window is border.
//   NoBorder: the design area covers the window, as small as covers; what lies outside is cut off.
//   ExactFit: the design area is stretched to the window, each axis on its own.
//   NoScale:  the design area is shown one pixel per unit, whatever the window's size.
// The alignment places the scaled area: TopLeft keeps its origin at the window's corner (the
// game centres its layers on the window itself), Centre centres it. Nothing is clipped to the
// design area: art beyond it shows in the border.

#include "runtime/scene/geom.h"

namespace rt {

enum class ScaleMode { ShowAll, NoBorder, ExactFit, NoScale };
enum class StageAlign { TopLeft, Centre };

// Maps stage coordinates onto window pixels; the inverse maps the pointer back. An empty window
// or design area maps everything to the origin.
Matrix stageToWindow(ScaleMode mode, StageAlign align, double designWidth, double designHeight,
                     int windowWidth, int windowHeight);

}  // namespace rt
