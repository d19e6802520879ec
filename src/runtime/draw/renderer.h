#pragma once
// Draws a display tree with cairo into an ARGB32 surface.

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/draw/draw_context.h"
#include "runtime/draw/sprite_cache.h"
#include "runtime/scene/display_object.h"

namespace rt {

struct RenderOptions {
    bool clear = true;       // clear the target to transparent first
    bool useCaches = true;   // draw cacheAsBitmap objects from their caches (made when needed)
    bool smoothing = true;   // false draws every bitmap with nearest-pixel sampling
    // Read caches as they were last drawn (at whatever scale) where nothing in them changed since,
    // the root's own included, and make or redraw none: for samples of a few pixels, which then
    // cost a lookup rather than drawing the scene again.
    bool readCaches = false;
    // An opaque 0xRRGGBB laid under the picture first (instead of clearing it), except where an
    // opaque cached picture painted first covers it all: the window's border, under the stage.
    std::optional<uint32_t> backdrop;
};

class Renderer {
public:
    // Draws `root` and its subtree. `rootToDevice` maps the root's space onto the surface's pixels
    // (for the stage: the design area scaled onto the output size). Clears the surface first when
    // `clear` is set. The root's own transform, colour, visibility, mask and cache are not used:
    // it is drawn as it is in its own space.
    void render(const DisplayObject& root, cairo_surface_t* target, const Matrix& rootToDevice,
                bool clear = true);
    // The same onto a cairo context (its clip limits what is drawn; its matrix is replaced).
    void render(const DisplayObject& root, cairo_t* cr, const Matrix& rootToDevice,
                const RenderOptions& options);

    // Whether the last render drew `root` onto `target` through `rootToDevice` and nothing it
    // drew has changed since: the tree, or the pixels of an image it showed. A window skips
    // drawing and presenting such frames, so an idle screen costs little.
    bool showsAlready(const DisplayObject& root, const cairo_surface_t* target, const Matrix& rootToDevice) const;

    const SpriteCache& sprites() const { return sprites_; }

private:
    SpriteCache sprites_;  // kept from render to render, so art shown every frame is pictured once
    // What the last render drew.
    const DisplayObject* lastRoot_ = nullptr;
    const cairo_surface_t* lastTarget_ = nullptr;
    uint64_t lastRevision_ = 0;
    Matrix lastMatrix_;
    std::vector<ImageSeen> shown_;
};

// Writes an ARGB32 surface as a PNG file; false (and traced) on failure.
bool writePng(cairo_surface_t* surface, const char* path);

}  // namespace rt
