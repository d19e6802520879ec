#pragma once
// Draws a display tree with cairo into an ARGB32 surface.

#include <cairo.h>

#include "runtime/scene/display_object.h"

namespace rt {

class Renderer {
public:
    // Draws `root` and its subtree. `rootToDevice` maps the root's space onto the surface's pixels
    // (for the stage: the design area scaled onto the output size). Clears the surface first when
    // `clear` is set.
    void render(const DisplayObject& root, cairo_surface_t* target, const Matrix& rootToDevice,
                bool clear = true);
};

// Writes an ARGB32 surface as a PNG file; false (and traced) on failure.
bool writePng(cairo_surface_t* surface, const char* path);

}  // namespace rt
