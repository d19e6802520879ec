#pragma once
// What a display object's drawContent receives from the renderer.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/scene/color_transform.h"
#include "runtime/scene/geom.h"

namespace rt {

class BitmapData;
class SpriteCache;

// An image a render drew, and the version of its pixels then.
struct ImageSeen {
    std::weak_ptr<const BitmapData> image;
    uint64_t version = 0;
};

struct DrawContext {
    cairo_t* cr = nullptr;        // matrix already set to the object's space
    ColorTransform color;         // the composed colour transform (alpha included) to apply
    Matrix toDevice;              // the object's space to device pixels (same as cairo's matrix)
    bool smoothing = true;        // bitmaps: bilinear when true, nearest when false
    double strokeScale = 1;       // device pixels per unit of a non-scaling stroke's width
    Rect clip;                    // the device pixels being drawn: content wholly outside is skipped
    SpriteCache* sprites = nullptr;  // pictures of small library art; null where art is drawn from curves
    std::vector<ImageSeen>* shown = nullptr;  // where images drawn are noted
};

// Takes the alpha that can be applied while painting out of `baked` (the colour transform to bake
// into pixels) and returns it: the alpha multiplier, unless an alpha offset comes after it.
double paintAlpha(ColorTransform& baked);

// The part two rectangles share (empty, of zero size, when they don't meet).
Rect intersectionOf(const Rect& a, const Rect& b);

// `r` widened by `by` on every side.
Rect grown(const Rect& r, double by);

// Whether `local` (in the object's space) can show inside dc.clip once widened by `margin` pixels.
bool mayShow(const DrawContext& dc, const Rect& local, double margin = 1);

}  // namespace rt
