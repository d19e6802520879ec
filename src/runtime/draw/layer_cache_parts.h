// What the files of the layer cache share: the cache's pieces, a little geometry, and the steps
// each file takes on the cache (tracking its moving pieces, drawing its pixels, painting them)
// that drawFromCache puts together. Only the layer cache's own files include it.

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/draw/render_cache.h"
#include "runtime/draw/render_pass.h"

namespace rt {

using Cache = DisplayObject::RenderCache;
using Piece = Cache::Piece;

constexpr double kPad = 2;  // antialiased edges, and strokes wider on screen than in the bounds

// Unlike Rect::intersects, boxes of zero width or height (straight lines) still meet.
inline bool meet(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

inline Rect both(const Rect& a, const Rect& b) {
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

inline bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

// Tracking which pieces move, and placing the regions around them (layer_cache_moving.cpp).

std::vector<Piece> gather(const DisplayObject& o, size_t expected);

// Notes what a sample checks of each moving piece, once the pieces are tracked and their regions
// placed.
void watchMoving(Cache& cache);

// Whether only the moving pieces changed in the cached object since its last render. Every change
// below the object moves its revision on by one; when the moving pieces' own changes account for
// all of them, the still pieces are as drawn, and only the moving ones need looking at. A piece
// that has left its region is drawn out of its place among the still pieces, which is only right
// where it covers nothing of `sampled` (the object's space).
bool onlyMovingChanged(const DisplayObject& o, const Cache& cache, const Rect& sampled);

// Where the moving pieces are now, and their colours, for drawing them in their regions.
struct Moved {
    size_t index;
    Matrix toLayer;
    ColorTransform color;
};
std::vector<Moved> movedNow(const Cache& cache);

void track(Cache& cache, std::vector<Piece>& now);
double movingShare(const Cache& cache);
void placeRegions(Cache& cache, double unitsPerPixel);

// Drawing the cache's pixels (layer_cache_pixels.cpp).

void drawPiece(const RenderPass& pass, const Piece& p, const Matrix& layerToDevice, const ColorTransform& layerColor);
void regionPixels(const Cache& cache, const Cache::Region& r, int& x0, int& y0, int& w, int& h);
Rect regionRect(const Cache& cache, const Cache::Region& r);  // the same, as a rectangle
void drawRegions(const RenderPass& pass, const DisplayObject& o, Cache& cache, const Cache::Look& look, double scale,
                 bool belowDrawn);
bool repairPixels(const RenderPass& pass, const DisplayObject& o, Cache& cache, double scale,
                  std::vector<Rect>& repaired);
void pixelsFor(const Cache::Look& look, const Rect& area, int& w, int& h, Matrix& toPixels);
void drawPixels(const RenderPass& pass, const DisplayObject& o, Cache& cache, const Cache::Look& look, double scale);
void drawBand(const RenderPass& pass, const DisplayObject& o, Cache& cache, double scale);
void takeNext(Cache& cache);

// Leaving out of the still pieces what opaque pieces drawn after them cover (layer_cache_cover.cpp).

// Where each still piece still shows in pixels `w` wide drawn through `toPixels` with
// `layerColor`, over the rows [y0, y1). Only the still pieces marked in `drawn` (all of them when
// it is empty) are drawn there, and only they cover. A guard keeps the pieces after `after` from
// covering its rectangle of the pixels: a region's picture below its first moving piece is copied
// from the pixels half drawn, before those pieces are.
class Uncovered {
public:
    struct Guard {
        Rect pixels;
        size_t after;
    };
    // The cache and the pass are to outlive it.
    Uncovered(const Cache& cache, const RenderPass& inner, const Matrix& toPixels, const ColorTransform& layerColor,
              int w, int y0, int y1, const std::vector<Guard>& guards, const std::vector<bool>& drawn);
    // Draws the still piece `i` where it shows.
    void draw(size_t i) const;

private:
    enum class Seen : uint8_t { All, None, Part };
    const Cache& cache_;
    const RenderPass& inner_;
    Matrix toPixels_;
    ColorTransform layerColor_;
    std::vector<Seen> seen_;
    std::vector<std::vector<Rect>> parts_;  // where a piece seen in part shows, in whole tiles
};

// Painting the pixels onto the target (layer_cache_paint.cpp).

void paint(const RenderPass& pass, const Cache& cache, const Matrix& toDevice, const ColorTransform& color,
           double alpha);
// The pixels with the regions, then the moving pieces drawn on top of the layer, where they reach
// what is being drawn (layer_cache.cpp).
void paintAll(const RenderPass& pass, const Cache& cache, const Matrix& toDevice, const ColorTransform& color,
              double alpha);
// Whether a piece drawn on top of the layer through `toDevice` reaches the device pixels `clip`.
bool reaches(const DisplayObject& piece, bool contentOnly, const Matrix& toDevice, const Rect& clip);
// Whether a region of this area is in view through `clip` (device pixels): its pictures and
// moving pieces are then painted.
bool regionInView(const Rect& area, const Matrix& toDevice, const Rect& clip);
// The premultiplied colour the main picture, painted through `toDevice`, gives device pixel (x, y).
uint32_t cachedPixel(const Cache& cache, const Matrix& toDevice, int x, int y);

// Reading a cache for a sample of a few pixels, without drawing it again (layer_cache_sample.cpp).

bool readFromCache(const RenderPass& pass, const DisplayObject& o, const Matrix& toDevice, const ColorTransform& color);

}  // namespace rt
