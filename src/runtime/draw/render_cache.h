#pragma once
// The bitmap the renderer keeps for an object with cacheAsBitmap, and what it was drawn for.
// Complete here so that DisplayObject can own and destroy it; only the renderer reads or writes it.

#include <cairo.h>

#include <cstdint>

#include "runtime/scene/color_transform.h"
#include "runtime/scene/display_object.h"
#include "runtime/scene/geom.h"

namespace rt {

struct DisplayObject::RenderCache {
    RenderCache() = default;
    ~RenderCache() {
        if (surface) cairo_surface_destroy(surface);
    }
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;

    // What decides whether the pixels can be reused: the subtree's revision, the linear part of
    // the object-to-cache-pixels matrix (shown scale and turn times the cache scale) and the
    // colour transform baked into the pixels.
    struct Key {
        uint64_t revision = 0;
        double a = 0, b = 0, c = 0, d = 0;
        ColorTransform color;
        bool operator==(const Key&) const = default;
    };

    cairo_surface_t* surface = nullptr;
    Key drawnFor;          // the key the pixels were drawn for
    Key lastSeen;          // the key at the previous render, to tell a changing object
    bool changedLastTime = false;  // the key changed at the previous render too
    Matrix toPixels;       // the object's space onto the cache pixels
    uint64_t redraws = 0;  // how many times the pixels were drawn
};

}  // namespace rt
