#pragma once
// Draws the stage into a frame as the window shows it: black border, then the stage scaled by the
// window's scale mode and alignment. The window and the headless snapshots share it, so a snapshot
// is the picture the window would present.

#include <cairo.h>

#include "runtime/app/window.h"

namespace rt {

class Renderer;
class Stage;

void renderStage(Renderer& renderer, const Stage& stage, const Window& window, cairo_surface_t* frame);
// The same, unless the frame already shows the stage as it is now; true when it drew.
bool renderStageIfChanged(Renderer& renderer, const Stage& stage, const Window& window, cairo_surface_t* frame);

}  // namespace rt
