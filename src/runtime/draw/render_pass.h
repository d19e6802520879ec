#pragma once
// One walk of a display tree onto a cairo context, and what every object's drawing needs from it.

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "runtime/draw/draw_context.h"

#include "runtime/scene/color_transform.h"
#include "runtime/scene/display_object.h"
#include "runtime/scene/geom.h"

namespace rt {

class SpriteCache;

// An opaque colour to lay under the whole picture, laid only once something is to be drawn over
// it that does not cover the picture opaquely itself.
struct Backdrop {
    bool pending = false;
    double red = 0, green = 0, blue = 0;
};

struct RenderPass {
    cairo_t* cr = nullptr;
    // The tree's topmost space onto the device. A mask is drawn where it stands in the tree, which
    // may be anywhere relative to the object it masks.
    Matrix globalToDevice;
    bool useCaches = true;
    bool readOnly = false;     // a sample: caches are read as they are, never made or drawn again
    bool insideCache = false;  // drawing into a cache's pixels: caches further down aren't needed
    bool smoothing = true;
    double strokeScale = 1;  // device pixels per unit of a non-scaling stroke's width
    Rect clip;               // device pixels that can change
    SpriteCache* sprites = nullptr;  // the renderer's pictures of small library art
    std::vector<ImageSeen>* shown = nullptr;  // the images drawn, to tell when they change
    Backdrop* backdrop = nullptr;  // still to lay on cr before anything else is drawn there

    // Lays the backdrop if it is still pending.
    void layBackdrop() const;

    // A child as its parent shows it; hidden objects and masks are skipped.
    void drawChild(const DisplayObject& o, const Matrix& parentToDevice, const ColorTransform& parentColor) const;
    // The same with the object's own matrix and colour already applied.
    void drawPlaced(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const;
    // The object's content and children, from its cache where it has one.
    void drawBody(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const;
    // The object's content and children, drawn now.
    void drawDirect(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const;
    // The object's own content, without its children.
    void drawContentOnly(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color) const;

private:
    void drawMasked(const DisplayObject& o, const DisplayObject& mask, const Matrix& toDevice,
                    const ColorTransform& color) const;
};

// Draws a cacheAsBitmap object from its cache, redrawing the cache when needed. False when the
// object is better drawn directly this time (too large to cache, or changing every frame).
bool drawFromCache(const RenderPass& pass, const DisplayObject& o, const Matrix& toDevice,
                   const ColorTransform& color);

// The colour a cacheAsBitmap object's last picture gives device pixel (x, y) through `toDevice`,
// premultiplied ARGB32, read without drawing: what rendering it into a one-pixel image with
// readCaches paints there. False when that takes drawing (no picture, something in it changed, or
// one of its moving pieces is near the pixel).
bool colourFromCache(const DisplayObject& o, const Matrix& toDevice, int x, int y, uint32_t& premultiplied);

}  // namespace rt
