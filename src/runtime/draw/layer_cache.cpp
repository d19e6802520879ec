// Bitmap caches for cacheAsBitmap objects.
//
// A cache holds the object drawn in device orientation at (about) its shown scale times its cache
// scale, so that while only its position changes it is painted as a plain copy at a whole-pixel
// offset (a cheap blit; fractional offsets and scaled copies need bilinear filtering, which costs
// several times more).
//
// Scenes have moving parts inside cached layers (machinery on a floor, a ball rolling over a
// green). The subtree is walked down to its drawn pieces every render; a piece that changes on
// renders running is "moving" and is left out of the pixels. Around the moving pieces the cache
// keeps regions: small pictures of the still pieces below, between and above them, painted with
// the moving pieces drawn between, while the main picture is painted everywhere else. A moving
// piece that nothing drawn after it reaches (sparks, an animal over the ground) needs no region:
// it is drawn over the whole layer. Where still pieces change (one starts moving or settles, is
// added, taken away or changed) only those places of the pixels are drawn again, with the regions
// they reach, while they are a small part of it; moving pieces coming and going within a region
// leave its pictures as they are.
//
// A zoom is served from the same pixels while the shown scale stays within a range of the drawn
// one; past it the pixels are drawn again, with room to zoom on, a band of rows a frame for a large
// layer while the old pixels are shown. An object that turns or is tinted anew on renders running
// is drawn directly: redrawing a cache every frame costs more than drawing without one. A layer
// much larger than the picture is cached only around what is in view.

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/draw/layer_cache_parts.h"

namespace rt {

namespace {

constexpr double kMaxPixels = 4096.0 * 4096.0;  // beyond this a cache costs more memory than it saves
constexpr int kMaxSide = 16384;
// Shown scale over drawn scale that the pixels serve; zooming in past the top draws them again at
// kZoomRoom times the shown scale, so an easing zoom draws again only every few steps.
constexpr double kLeastRatio = 0.75, kMostRatio = 1.1, kZoomRoom = 1.25;
// A layer is cached whole when that costs at most this many times the picture's pixels.
constexpr double kWholeFactor = 4;
constexpr double kMostMoving = 0.5;  // share of a layer its moving pieces may cover and it still be cached
// A picture for a new zoom larger than this is drawn about this many pixels a render (in at most
// so many renders), while the old one, scaled within the wider range, is shown.
constexpr double kBandPixels = 0.6e6;
constexpr int kMostBands = 8;
constexpr double kLeastWhileDrawing = 0.5, kMostWhileDrawing = 1.6;

// Where the pixels go this time: the whole object, or (when that is far larger than the picture)
// the part in view with room around it. False when the object is too large to cache at all.
bool chooseArea(const RenderPass& pass, const DisplayObject& o, const Matrix& linear, const Matrix& toDevice,
                Rect& area, bool& whole) {
    const Rect local = o.bounds(nullptr);
    const Rect px = linear.applyToRect(local);
    const double wholePixels = (px.width + 2 * kPad) * (px.height + 2 * kPad);
    const double view = std::max(1.0, pass.clip.width * pass.clip.height);
    whole = wholePixels <= kMaxPixels && wholePixels <= kWholeFactor * view && px.width + 2 * kPad <= kMaxSide &&
            px.height + 2 * kPad <= kMaxSide;
    if (whole) {
        area = local;
        return true;
    }
    // The view in the object's space, widened by half of it on every side.
    const Rect seen = toDevice.inverted().applyToRect(pass.clip);
    area = intersectionOf(local, grown(seen, std::max(seen.width, seen.height) / 2));
    const Rect shown = linear.applyToRect(area);
    return (shown.width + 2 * kPad) * (shown.height + 2 * kPad) <= kMaxPixels && shown.width + 2 * kPad <= kMaxSide &&
           shown.height + 2 * kPad <= kMaxSide;
}

// The ratio of the shown linear part to the drawn one, when the first is the second scaled
// evenly; 0 when they differ otherwise (a turn, a skew, an uneven stretch).
double zoomRatio(const Cache::Look& shown, const Cache::Look& drawn) {
    const double dd = std::abs(drawn.a * drawn.d - drawn.b * drawn.c), sd = std::abs(shown.a * shown.d - shown.b * shown.c);
    if (!(dd > 0) || !(sd > 0)) return 0;
    const double k = std::sqrt(sd / dd);
    const double norm = std::abs(shown.a) + std::abs(shown.b) + std::abs(shown.c) + std::abs(shown.d);
    const double off = std::abs(shown.a - k * drawn.a) + std::abs(shown.b - k * drawn.b) +
                       std::abs(shown.c - k * drawn.c) + std::abs(shown.d - k * drawn.d);
    return off <= 1e-9 * norm ? k : 0;
}

// Whether the pixels (as drawn) serve what is to be shown now.
// Whether pixels drawn with `drawn` over `area` serve what is to be shown now, scaled by at most
// the ratios given.
bool fits(const RenderPass& pass, const Cache::Look& drawn, const Rect& area, bool whole, const Cache::Look& want,
          const Matrix& toDevice, double least, double most) {
    if (!(drawn.color == want.color)) return false;
    const double k = zoomRatio(want, drawn);
    if (!(k >= least && k <= most)) return false;
    if (whole) return true;
    const Rect needed = intersectionOf(toDevice.inverted().applyToRect(pass.clip), area);
    return needed.isEmpty() || holds(area, needed);
}

bool serves(const RenderPass& pass, const Cache& cache, const Cache::Look& want, const Matrix& toDevice) {
    return cache.redraws > 0 &&
           fits(pass, cache.drawnLook, cache.area, cache.whole, want, toDevice, kLeastRatio, kMostRatio);
}

// Goes on with, or starts, drawing the picture for a new scale a band at a time while the pixels
// as they are still serve; true when the pixels are to be painted this time (swapped for the new
// picture once it is whole). False where that doesn't apply: the pixels are drawn whole now.
bool drawNextInBands(const RenderPass& pass, const DisplayObject& o, Cache& cache, const Cache::Look& drawn,
                     const Cache::Look& want, const Matrix& toDevice, double scale) {
    if (cache.next && (cache.next->still != cache.stillVersion ||
                       !fits(pass, cache.next->look, cache.next->area, cache.next->whole, want, toDevice,
                             kLeastRatio, kMostRatio)))
        cache.next.reset();
    // The picture whole, it takes the place of the pixels on the render after its last band, so
    // that the regions drawn anew for it don't fall on a render that draws a band too.
    if (cache.next && cache.next->rowsDone >= cairo_image_surface_get_height(cache.next->pixels.surface)) {
        takeNext(cache);
        ++cache.regionVersion;  // the regions' pictures go with the pixels
        return true;
    }
    if (cache.redraws == 0 || !cache.surface || cache.drawnStill != cache.stillVersion ||
        !fits(pass, cache.drawnLook, cache.area, cache.whole, want, toDevice, kLeastWhileDrawing, kMostWhileDrawing)) {
        cache.next.reset();
        return false;
    }
    if (!cache.next) {
        Cache::Next next;
        next.look = drawn;
        if (!chooseArea(pass, o, {drawn.a, drawn.b, drawn.c, drawn.d, 0, 0}, toDevice, next.area, next.whole))
            return false;
        int w = 0, h = 0;
        pixelsFor(drawn, next.area, w, h, next.toPixels);
        const double pixels = static_cast<double>(w) * h;
        if (pixels <= kBandPixels) return false;  // drawn at once
        const int bands = std::min(kMostBands, static_cast<int>(std::ceil(pixels / kBandPixels)));
        next.bandRows = std::max(1, (h + bands - 1) / bands);
        next.still = cache.stillVersion;
        next.pixels.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cache.next = std::move(next);
    }
    drawBand(pass, o, cache, scale);
    return true;
}

}  // namespace

bool reaches(const DisplayObject& piece, bool contentOnly, const Matrix& toDevice, const Rect& clip) {
    const Rect bounds = contentOnly ? piece.contentBounds() : piece.bounds(nullptr);
    return meet(toDevice.applyToRect(bounds), grown(clip, kPad + 1));
}

void paintAll(const RenderPass& pass, const Cache& cache, const Matrix& toDevice, const ColorTransform& color,
              double alpha) {
    paint(pass, cache, toDevice, color, alpha);
    for (const size_t i : cache.onTop) {
        const Piece& p = cache.pieces[i];
        if (reaches(*p.object, p.contentOnly, p.toLayer.then(toDevice), pass.clip)) drawPiece(pass, p, toDevice, color);
    }
}

bool drawFromCache(const RenderPass& pass, const DisplayObject& o, const Matrix& toDevice,
                   const ColorTransform& color) {
    if (pass.readOnly) return readFromCache(pass, o, toDevice, color);
    // Alpha is applied while painting, so that fades reuse the pixels; other colour changes are
    // baked in. An alpha offset comes after the multiplier, so then alpha is baked in too.
    Cache::Look want;
    want.color = color;
    const double alpha = paintAlpha(want.color);
    const double scale = o.cacheScale() > 0 ? o.cacheScale() : 1;
    want.a = toDevice.a * scale;
    want.b = toDevice.b * scale;
    want.c = toDevice.c * scale;
    want.d = toDevice.d * scale;

    Cache* cache = o.renderCache();
    if (!cache) {
        // The cache is the renderer's bookkeeping, not part of the object's observable state.
        const_cast<DisplayObject&>(o).setRenderCache(std::make_unique<Cache>());
        cache = o.renderCache();
        cache->lastLook = want;  // first seen now, not changed
    }
    ++cache->renders;
    std::vector<Piece> now = gather(o, cache->pieces.size());
    track(*cache, now);
    cache->revisionSeen = o.revision();

    // A turn or a new tint on renders running: drawn directly until it holds still.
    const double sinceLast = zoomRatio(want, cache->lastLook);
    const bool lookChanging = sinceLast == 0 || !(want.color == cache->lastLook.color);
    const bool keepsChanging = lookChanging && cache->lookChangedLastTime;
    cache->lookChangedLastTime = lookChanging;
    cache->lastLook = want;

    // Pieces that cover much of the layer and move (a whole floor sliding inside it) are no moving
    // parts of a still picture: the layer is drawn directly until they settle.
    if (movingShare(*cache) > kMostMoving) return false;

    const bool fresh = serves(pass, *cache, want, toDevice);
    bool stillChanged = cache->drawnStill != cache->stillVersion;
    if (!fresh && keepsChanging) return false;
    std::vector<Rect> repaired;
    if (stillChanged && cache->redraws > 0 && cache->drawnLook.color == want.color &&
        repairPixels(pass, o, *cache, scale, repaired))
        stillChanged = false;
    Cache::Look drawn = want;
    if (!fresh) {
        const double k = cache->redraws > 0 ? zoomRatio(want, cache->drawnLook) : 0;
        if (k > kMostRatio) {  // zooming in: leave room to go on
            drawn.a *= kZoomRoom;
            drawn.b *= kZoomRoom;
            drawn.c *= kZoomRoom;
            drawn.d *= kZoomRoom;
        }
    }
    // When only a still piece changed, the pixels are drawn again at the scale shown now (the room
    // left for a zoom costs pixels, and a new hole draws every floor again), over an area chosen
    // again, as the still pieces may reach further than before.
    if (fresh || stillChanged) cache->next.reset();
    const bool banded = !fresh && !stillChanged && drawNextInBands(pass, o, *cache, drawn, want, toDevice, scale);
    const bool redraw = !banded && (!fresh || stillChanged);
    if (redraw && !chooseArea(pass, o, {drawn.a, drawn.b, drawn.c, drawn.d, 0, 0}, toDevice, cache->area, cache->whole))
        return false;
    const Cache::Look& look = redraw ? drawn : cache->drawnLook;
    // Pixels drawn anew take new pictures for every region, each only as large as it is now.
    if (redraw)
        for (Cache::Region& r : cache->regions) r.drawn = false;
    placeRegions(*cache, 1 / std::sqrt(std::max(1e-12, std::abs(look.a * look.d - look.b * look.c))));
    watchMoving(*cache);
    for (Cache::Region& r : cache->regions) {
        const Rect px = regionRect(*cache, r);
        if (std::any_of(repaired.begin(), repaired.end(), [&](const Rect& q) { return meet(q, px); })) r.drawn = false;
    }
    if (redraw) {
        drawPixels(pass, o, *cache, drawn, scale);
    } else if (cache->drawnRegions != cache->regionVersion ||
               std::any_of(cache->regions.begin(), cache->regions.end(), [](const Cache::Region& r) { return !r.drawn; })) {
        drawRegions(pass, o, *cache, look, scale, false);
    }
    paintAll(pass, *cache, toDevice, color, alpha);
    return true;
}

}  // namespace rt
