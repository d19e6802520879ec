#pragma once
// Paints small premultiplied pictures straight into the pixels of the image cairo is drawing
// into, the way cairo paints a surface source with the OVER operator, but without its per-call
// machinery (a gstate, a pattern, a composite set up for a few hundred pixels). Particles are a
// thousand such pictures a frame, each turned, shrunk, faded and tinted; painting them is most of
// their cost.
//
// A tint is applied while painting. On premultiplied pixels a colour transform without an alpha
// offset is c * multiplier + alpha * offset / 255, clamped to 0..alpha, which is exactly the
// transformed colour premultiplied wherever a pixel holds one colour: so one plain picture serves
// every tint of its art.

#include <cairo.h>

#include "runtime/scene/color_transform.h"
#include "runtime/scene/geom.h"

namespace rt {

class PictureTarget {
public:
    // What cr draws into now: usable() when it is an ARGB32 image drawn with the OVER operator,
    // without a device scale, clipped (if at all) to one rectangle of whole pixels. A null cr
    // makes a target that is not usable.
    explicit PictureTarget(cairo_t* cr);
    bool usable() const { return usable_; }

    // Paints `picture` (ARGB32), `pictureToDevice` mapping its pixels onto cr's device space,
    // sampled bilinearly when `smooth` is set and from the nearest pixel otherwise (outside the
    // picture is transparent), turned by `color`: its alpha multiplier (0..1) fades the whole
    // picture; it must have no alpha offset. Only when usable().
    void paint(cairo_surface_t* picture, const Matrix& pictureToDevice, const ColorTransform& color, bool smooth) const;

private:
    bool usable_ = false;
    cairo_surface_t* surface_ = nullptr;
    int offsetX_ = 0, offsetY_ = 0;           // the surface's pixels are device space plus these
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // device pixels that may change
};

}  // namespace rt
