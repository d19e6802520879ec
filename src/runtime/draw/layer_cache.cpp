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
// the moving pieces drawn between, while the main picture is painted everywhere else. Where still
// pieces change (one starts moving or settles, is added, taken away or changed) only those places
// of the pixels are drawn again, with the regions they reach, while they are a small part of it.
//
// A zoom is served from the same pixels while the shown scale stays within a range of the drawn
// one; past it the pixels are drawn again, with room to zoom on, a band of rows a frame for a large
// layer while the old pixels are shown. An object that turns or is tinted anew on renders running
// is drawn directly: redrawing a cache every frame costs more than drawing without one. A layer
// much larger than the picture is cached only around what is in view.
//
// Painting skips the empty ends of the pixels' rows, and copies rather than blends where the
// pixels are opaque over everything they cover (a sky), which also spares the backdrop under it.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "runtime/draw/render_cache.h"
#include "runtime/draw/render_pass.h"
#include "runtime/scene/container.h"

namespace rt {

namespace {

using Cache = DisplayObject::RenderCache;
using Piece = Cache::Piece;

constexpr double kMaxPixels = 4096.0 * 4096.0;  // beyond this a cache costs more memory than it saves
constexpr int kMaxSide = 16384;
constexpr double kPad = 2;  // antialiased edges, and strokes wider on screen than in the bounds
constexpr uint64_t kSettle = 8;  // renders a moving piece holds still before it goes back into the pixels
// Shown scale over drawn scale that the pixels serve; zooming in past the top draws them again at
// kZoomRoom times the shown scale, so an easing zoom draws again only every few steps.
constexpr double kLeastRatio = 0.75, kMostRatio = 1.1, kZoomRoom = 1.25;
// A layer is cached whole when that costs at most this many times the picture's pixels.
constexpr double kWholeFactor = 4;
constexpr double kRegionPad = 3;  // pixels around a region beyond where its moving pieces have been
constexpr double kMostMoving = 0.5;  // share of a layer its moving pieces may cover and it still be cached
// A picture for a new zoom larger than this is drawn about this many pixels a render (in at most
// so many renders), while the old one, scaled within the wider range, is shown.
constexpr double kBandPixels = 0.6e6;
constexpr int kMostBands = 8;
// Still pieces changed over at most this share of the pixels, in at most so many places, are drawn
// again there alone.
constexpr double kMostRepaired = 0.25;
constexpr size_t kMostRepairs = 64;
constexpr double kLeastWhileDrawing = 0.5, kMostWhileDrawing = 1.6;

// Unlike Rect::intersects, boxes of zero width or height (straight lines) still meet.
bool meet(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

Rect both(const Rect& a, const Rect& b) {
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

bool isTranslation(const Matrix& m) {
    constexpr double eps = 1e-9;
    return std::abs(m.a - 1) < eps && std::abs(m.b) < eps && std::abs(m.c) < eps && std::abs(m.d - 1) < eps;
}

Piece pieceOf(const DisplayObject& o, bool contentOnly, const Matrix& toLayer, const ColorTransform& color,
              const Matrix& parentToLayer, const ColorTransform& parentColor) {
    Piece p;
    p.object = &o;
    p.contentOnly = contentOnly;
    p.toLayer = toLayer;
    p.color = color;
    p.parentToLayer = parentToLayer;
    p.parentColor = parentColor;
    p.revision = o.revision();
    p.placements = o.placements();
    p.box = toLayer.applyToRect(contentOnly ? o.contentBounds() : o.bounds(nullptr));
    return p;
}

// Visits the drawn pieces of a container's children, as drawChild would draw them, in drawing
// order: visit(object, contentOnly, toLayer, color, parent's toLayer, parent's color), which
// returns false to stop. Containers are walked into (their own cacheAsBitmap is not needed inside
// this one); masked ones stay whole.
template <class Visit>
bool walkChildren(const Container& c, const Matrix& toLayer, const ColorTransform& color, Visit& visit) {
    for (const auto& child : c.children()) {
        const DisplayObject& o = *child;
        if (!o.visible() || o.isMask()) continue;
        const ColorTransform ct = color.composedOver(o.colorTransform());
        if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) continue;
        const Matrix m = o.matrix().then(toLayer);
        if (m.determinant() == 0) continue;
        const auto* inner = dynamic_cast<const Container*>(&o);
        if (inner && !o.mask()) {
            if (!o.contentBounds().isEmpty() && !visit(o, true, m, ct, toLayer, color)) return false;
            if (!walkChildren(*inner, m, ct, visit)) return false;
        } else if (!visit(o, false, m, ct, toLayer, color)) {
            return false;
        }
    }
    return true;
}

template <class Visit>
bool walk(const DisplayObject& o, Visit&& visit) {
    const auto* c = dynamic_cast<const Container*>(&o);
    const Matrix none = Matrix::identity();
    if ((!c || !o.contentBounds().isEmpty()) && !visit(o, true, none, ColorTransform{}, none, ColorTransform{}))
        return false;
    return !c || walkChildren(*c, Matrix::identity(), ColorTransform{}, visit);
}

std::vector<Piece> gather(const DisplayObject& o, size_t expected) {
    std::vector<Piece> out;
    out.reserve(expected);
    walk(o, [&](const DisplayObject& p, bool contentOnly, const Matrix& m, const ColorTransform& ct,
                 const Matrix& parentM, const ColorTransform& parentCt) {
        out.push_back(pieceOf(p, contentOnly, m, ct, parentM, parentCt));
        return true;
    });
    return out;
}

// Where the moving pieces are now, when nothing else in the cached object changed since its last
// render. Every change below the object moves its revision on by one; when the moving pieces'
// own changes account for all of them, the still pieces are as drawn, and only the moving ones
// need looking at. A piece that has left its region is drawn out of its place among the still
// pieces, which is only right where it covers nothing of `sampled` (the object's space).
struct Moved {
    size_t index;
    Matrix toLayer;
    ColorTransform color;
};

bool onlyMovingChanged(const DisplayObject& o, const Cache& cache, const Rect& sampled, std::vector<Moved>& moved) {
    uint64_t expected = cache.revisionSeen;
    moved.reserve(cache.moving.size());
    for (const size_t i : cache.moving) {
        const Piece& p = cache.pieces[i];
        // A container's own content counts its children's changes too, which could hide a still one.
        if (p.contentOnly) return false;
        const DisplayObject& piece = *p.object;
        if (!piece.visible()) return false;
        expected += (piece.revision() - p.revision) + (piece.placements() - p.placements);
        // Its parents are placed as they were when it was gathered (a change to one of them would
        // count in the object's revision beyond the pieces' own changes), but it may have been
        // taken out of the cached object along with one of them.
        const DisplayObject* q = piece.parent();
        while (q && q != &o) q = q->parent();
        if (!q) return false;
        const Matrix m = piece.matrix().then(p.parentToLayer);
        const Rect now = m.applyToRect(piece.bounds(nullptr));
        if (!holds(p.sweep, now) && meet(now, sampled)) return false;
        moved.push_back({i, m, p.parentColor.composedOver(piece.colorTransform())});
    }
    return o.revision() == expected;
}

// Where a moving piece may go on moving once it is at `now`, having been over `seen`: both, with
// room around them. A piece that jumps clear of where it was starts afresh where it is: covering
// both places would make its region's pictures as large as the layer between them.
Rect sweepAfter(const Rect& seen, const Rect& now) {
    const Rect over = meet(seen, now) ? both(seen, now) : now;
    return grown(over, std::max(over.width, over.height) * 0.25);
}

bool samePlace(const Piece& a, const Piece& b) {
    return a.revision == b.revision && a.toLayer == b.toLayer && a.color == b.color;
}

// Carries what the cache knew about each piece into the newly gathered ones and works out which
// move. Bumps the still version when the still part of the picture changed.
void track(Cache& cache, std::vector<Piece>& now) {
    const uint64_t render = cache.renders;
    std::vector<Piece>& before = cache.pieces;
    bool sameList = before.size() == now.size();
    for (size_t i = 0; sameList && i < now.size(); ++i)
        sameList = before[i].object == now[i].object && before[i].contentOnly == now[i].contentOnly;
    std::unordered_map<const DisplayObject*, size_t> index;
    std::vector<bool> kept;  // which of the pieces before are still there
    if (!sameList) {
        ++cache.stillVersion;
        for (size_t i = 0; i < before.size(); ++i)
            if (!before[i].contentOnly) index.emplace(before[i].object, i);
        kept.assign(before.size(), false);
        // The regions' pieces are counted anew.
        for (Cache::Region& r : cache.regions) r.drawn = false;
    }
    const auto changed = [&](const Rect& box) { cache.dirty.push_back(box); };
    size_t lastKept = 0;  // one past the index before of the last piece that stays
    bool inOrder = true;
    for (size_t i = 0; i < now.size(); ++i) {
        Piece& p = now[i];
        const Piece* old = nullptr;
        if (sameList) {
            old = &before[i];
        } else if (!p.contentOnly) {
            const auto it = index.find(p.object);
            if (it != index.end()) {
                old = &before[it->second];
                kept[it->second] = true;
                inOrder = inOrder && it->second + 1 > lastKept;
                lastKept = it->second + 1;
            }
        }
        if (!old) {
            // Coming into the layer is no move: a piece that changes on the next render as well
            // has changed once, not twice running.
            p.lastChange = 0;
            changed(p.box);
            continue;
        }
        p.lastChange = old->lastChange;
        p.moving = old->moving;
        p.sweep = old->sweep;
        if (!samePlace(*old, p)) {
            if (!p.moving && render - old->lastChange == 1) {
                // It changed last time too: from now on it is drawn on its own, and it gets room
                // to move about in before its region has to grow.
                p.moving = true;
                p.sweep = sweepAfter(old->box, p.box);
                ++cache.stillVersion;
                changed(old->box);
            } else if (p.moving) {
                if (!holds(p.sweep, p.box)) {
                    p.sweep = sweepAfter(p.sweep, p.box);
                    ++cache.regionVersion;
                }
            } else {
                ++cache.stillVersion;
                changed(old->box);
                changed(p.box);
            }
            p.lastChange = render;
        } else if (p.moving && render - p.lastChange > kSettle) {
            p.moving = false;
            ++cache.stillVersion;
            changed(p.box);
        }
    }
    if (!sameList) {
        for (size_t i = 0; i < before.size(); ++i)
            if (!kept[i]) changed(before[i].box);
        if (!inOrder) cache.dirtyAll = true;  // pieces that stay were drawn in another order
    }
    cache.pieces = std::move(now);
    cache.moving.clear();
    for (size_t i = 0; i < cache.pieces.size(); ++i)
        if (cache.pieces[i].moving) cache.moving.push_back(i);
}

// How much of the area the pixels hold the moving pieces cover now (overlaps counted twice).
double movingShare(const Cache& cache) {
    const Rect& whole = cache.area;
    if (cache.redraws == 0 || whole.isEmpty()) return 0;
    double covered = 0;
    for (const size_t i : cache.moving) covered += cache.pieces[i].box.width * cache.pieces[i].box.height;
    return covered / (whole.width * whole.height);
}

// Groups the moving pieces into regions whose areas don't meet. Bumps the region version when
// the grouping differs from the one the pixels were drawn with.
void placeRegions(Cache& cache, double unitsPerPixel) {
    std::vector<Cache::Region> next;
    for (const size_t i : cache.moving) {
        Cache::Region r;
        r.area = grown(cache.pieces[i].sweep, kRegionPad * unitsPerPixel);
        r.moving.push_back(i);
        next.push_back(std::move(r));
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < next.size() && !merged; ++a) {
            for (size_t b = a + 1; b < next.size() && !merged; ++b) {
                if (!meet(next[a].area, next[b].area)) continue;
                next[a].area = both(next[a].area, next[b].area);
                next[a].moving.insert(next[a].moving.end(), next[b].moving.begin(), next[b].moving.end());
                std::sort(next[a].moving.begin(), next[a].moving.end());
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(b));
                merged = true;
            }
        }
    }
    const auto sameRegion = [](const Cache::Region& a, const Cache::Region& b) {
        return a.moving == b.moving && a.area.x == b.area.x && a.area.y == b.area.y && a.area.width == b.area.width &&
               a.area.height == b.area.height;
    };
    bool same = next.size() == cache.regions.size();
    for (size_t i = 0; same && i < next.size(); ++i) same = sameRegion(next[i], cache.regions[i]);
    if (same) return;
    // A region that stays as it was keeps its pictures.
    for (Cache::Region& r : next) {
        for (Cache::Region& old : cache.regions) {
            if (!old.drawn || !sameRegion(r, old)) continue;
            r.groups = std::move(old.groups);
            r.drawn = true;
            old.drawn = false;
            break;
        }
    }
    cache.regions = std::move(next);
    ++cache.regionVersion;
}

void drawPiece(const RenderPass& pass, const Piece& p, const Matrix& layerToDevice, const ColorTransform& layerColor) {
    const Matrix toDevice = p.toLayer.then(layerToDevice);
    const ColorTransform color = layerColor.composedOver(p.color);
    if (p.contentOnly) {
        pass.drawContentOnly(*p.object, toDevice, color);
    } else {
        pass.drawPlaced(*p.object, toDevice, color);
    }
}

void clear(cairo_t* cr) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A pass that draws into cache pixels: `toPixels` maps the cached object's space onto them.
RenderPass innerPass(const RenderPass& pass, const DisplayObject& o, cairo_t* cr, const Matrix& toPixels, double w,
                     double h, double scale) {
    RenderPass inner = pass;
    inner.cr = cr;
    inner.clip = {0, 0, w, h};
    inner.insideCache = true;
    inner.backdrop = nullptr;
    inner.strokeScale = pass.strokeScale * scale;
    inner.globalToDevice = o.concatenatedMatrix().inverted().then(toPixels);
    return inner;
}

// The cache pixels the still pieces `from` (inclusive) to `to` (exclusive) that meet `area` may
// draw on, within the w x h pixels at (px, py); empty when none of them meets it.
void stillBox(const Cache& cache, size_t from, size_t to, const Rect& area, int px, int py, int w, int h, int& x0,
              int& y0, int& x1, int& y1) {
    x0 = y0 = x1 = y1 = 0;
    bool any = false;
    Rect box;
    for (size_t i = from; i < to; ++i) {
        const Piece& p = cache.pieces[i];
        if (p.moving || !meet(p.box, area)) continue;
        const Rect b = grown(cache.toPixels.applyToRect(p.box), kPad + 1);
        box = any ? both(box, b) : b;
        any = true;
    }
    if (!any) return;
    x0 = std::clamp(static_cast<int>(std::floor(box.x)), px, px + w);
    y0 = std::clamp(static_cast<int>(std::floor(box.y)), py, py + h);
    x1 = std::clamp(static_cast<int>(std::ceil(box.right())), px, px + w);
    y1 = std::clamp(static_cast<int>(std::ceil(box.bottom())), py, py + h);
}

// Draws the still pieces `from` (inclusive) to `to` (exclusive) that meet `area` into a fresh
// picture within the w x h pixels at (px, py) of the cache pixels, only as large as they reach.
Cache::Pixels drawStill(const RenderPass& pass, const DisplayObject& o, const Cache& cache, const Cache::Look& look,
                        size_t from, size_t to, const Rect& area, int px, int py, int w, int h, double scale) {
    Cache::Pixels pixels;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stillBox(cache, from, to, area, px, py, w, h, x0, y0, x1, y1);
    if (x1 <= x0 || y1 <= y0) return pixels;
    pixels.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    pixels.x = x0;
    pixels.y = y0;
    cairo_t* cr = cairo_create(pixels.surface);
    const Matrix toPixels = cache.toPixels.then(Matrix::translation(-x0, -y0));
    const RenderPass inner = innerPass(pass, o, cr, toPixels, x1 - x0, y1 - y0, scale);
    for (size_t i = from; i < to; ++i) {
        const Piece& p = cache.pieces[i];
        if (!p.moving && meet(p.box, area)) drawPiece(inner, p, toPixels, look.color);
    }
    cairo_destroy(cr);
    cairo_surface_flush(pixels.surface);
    return pixels;
}

// The cache pixel rectangle of a region, within the cache picture.
void regionPixels(const Cache& cache, const Cache::Region& r, int& x0, int& y0, int& w, int& h) {
    const Rect px = cache.toPixels.applyToRect(r.area);
    const int cw = cairo_image_surface_get_width(cache.surface), ch = cairo_image_surface_get_height(cache.surface);
    x0 = std::clamp(static_cast<int>(std::floor(px.x)), 0, cw);
    y0 = std::clamp(static_cast<int>(std::floor(px.y)), 0, ch);
    w = std::clamp(static_cast<int>(std::ceil(px.right())), 0, cw) - x0;
    h = std::clamp(static_cast<int>(std::ceil(px.bottom())), 0, ch) - y0;
}

// Whether every pixel of the rectangle [x0, x1) x [y0, y1) of an ARGB32 picture is opaque.
bool opaqueWithin(cairo_surface_t* s, int x0, int y0, int x1, int y1) {
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = x0; x < x1; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

// Works out the opaque part of the pixels: an opaque picture (a sky) has a soft or empty edge a
// few pixels wide, inside which it is opaque throughout. Most layers have a transparent pixel
// among the first looked at, so this costs little where it finds nothing.
void findOpaque(Cache& cache) {
    cache.opaqueX0 = cache.opaqueY0 = cache.opaqueX1 = cache.opaqueY1 = 0;
    cairo_surface_t* s = cache.surface;
    cairo_surface_flush(s);
    int x0 = 0, y0 = 0, x1 = cairo_image_surface_get_width(s), y1 = cairo_image_surface_get_height(s);
    constexpr int kEdge = static_cast<int>(kPad) + 2;
    for (int step = 0; step < kEdge && x0 < x1 && y0 < y1; ++step) {
        if (!opaqueWithin(s, x0, y0, x1, y0 + 1)) ++y0;
        if (y0 < y1 && !opaqueWithin(s, x0, y1 - 1, x1, y1)) --y1;
        if (y0 < y1 && !opaqueWithin(s, x0, y0, x0 + 1, y1)) ++x0;
        if (x0 < x1 && !opaqueWithin(s, x1 - 1, y0, x1, y1)) --x1;
    }
    if (x0 >= x1 || y0 >= y1 || !opaqueWithin(s, x0, y0, x1, y1)) return;
    cache.opaqueX0 = x0;
    cache.opaqueY0 = y0;
    cache.opaqueX1 = x1;
    cache.opaqueY1 = y1;
}

// Works out, band of rows by band, which columns of the pixels hold anything. Only the empty ends
// of rows are read through.
void findShown(Cache& cache) {
    constexpr int kRows = 128;
    constexpr double kWorthIt = 0.85;  // clipping to spans covering more than this share gains little
    cache.shown.clear();
    cache.shownAll = true;
    cairo_surface_t* s = cache.surface;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    double spanned = 0;
    for (int y0 = 0; y0 < h; y0 += kRows) {
        const int y1 = std::min(h, y0 + kRows);
        int left = w, right = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            int x = 0;
            while (x < left && (row[x] >> 24) == 0) ++x;
            if (x == w) continue;  // an empty row
            left = std::min(left, x);
            int end = w;
            while (end > right && (row[end - 1] >> 24) == 0) --end;
            right = std::max(right, end);
        }
        if (left >= right) continue;
        if (!cache.shown.empty() && cache.shown.back().y1 == y0 && cache.shown.back().x0 == left &&
            cache.shown.back().x1 == right) {
            cache.shown.back().y1 = y1;
        } else {
            cache.shown.push_back({y0, y1, left, right});
        }
        spanned += static_cast<double>(y1 - y0) * (right - left);
    }
    cache.shownAll = spanned > kWorthIt * w * h;
}

// Marks a region's picture opaque when it covers the region's w x h pixels at (px, py) with
// opaque pixels, and drops one that holds nothing.
void classify(Cache::Pixels& pixels, int px, int py, int rw, int rh) {
    cairo_surface_t* s = pixels.surface;
    if (!s) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    bool opaque = true, empty = true;
    for (int y = 0; y < h && (opaque || empty); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t alpha = row[x] >> 24;
            opaque = opaque && alpha == 255;
            empty = empty && alpha == 0;
        }
    }
    if (empty) {
        pixels = Cache::Pixels{};
        return;
    }
    pixels.opaque = opaque && pixels.x == px && pixels.y == py && w == rw && h == rh;
}

// Draws the regions' pictures; the one below each region's first moving piece is already there
// when `belowDrawn` (taken from the main picture while it was drawn).
void drawRegions(const RenderPass& pass, const DisplayObject& o, Cache& cache, const Cache::Look& look, double scale,
                 bool belowDrawn) {
    for (Cache::Region& r : cache.regions) {
        if (r.drawn) continue;
        int x0 = 0, y0 = 0, w = 0, h = 0;
        regionPixels(cache, r, x0, y0, w, h);
        if (!belowDrawn) {
            r.groups.clear();
            r.groups.resize(r.moving.size() + 1);
        }
        for (size_t g = belowDrawn ? 1 : 0; g <= r.moving.size(); ++g) {
            const size_t from = g == 0 ? 0 : r.moving[g - 1] + 1;
            const size_t to = g == r.moving.size() ? cache.pieces.size() : r.moving[g];
            if (w > 0 && h > 0) r.groups[g] = drawStill(pass, o, cache, look, from, to, r.area, x0, y0, w, h, scale);
        }
        for (Cache::Pixels& group : r.groups) classify(group, x0, y0, w, h);
        r.drawn = true;
    }
    cache.drawnRegions = cache.regionVersion;
}

// Draws the still pieces again where they changed since the pixels were drawn, when that is a
// small part of them: a piece that starts moving or settles, or a still one that changes, costs
// its own surroundings rather than the whole layer. The rectangles drawn again (in the cache
// pixels) go to `repaired`; false when the pixels are better drawn whole.
bool repairPixels(const RenderPass& pass, const DisplayObject& o, Cache& cache, double scale,
                  std::vector<Rect>& repaired) {
    if (cache.dirtyAll || !cache.surface || cache.dirty.size() > kMostRepairs) return false;
    const int w = cairo_image_surface_get_width(cache.surface), h = cairo_image_surface_get_height(cache.surface);
    double covered = 0;
    std::vector<Rect> rects;
    for (Rect d : cache.dirty) {
        if (d.width <= 0 && d.height <= 0) continue;  // draws nothing
        if (cache.whole && !holds(cache.area, d)) return false;  // the pixels must grow
        if (!cache.whole) {
            d = intersectionOf(d, cache.area);
            if (d.isEmpty()) continue;
        }
        const Rect px = grown(cache.toPixels.applyToRect(d), kPad + 1);
        const double x0 = std::clamp(std::floor(px.x), 0.0, static_cast<double>(w));
        const double y0 = std::clamp(std::floor(px.y), 0.0, static_cast<double>(h));
        const double x1 = std::clamp(std::ceil(px.right()), 0.0, static_cast<double>(w));
        const double y1 = std::clamp(std::ceil(px.bottom()), 0.0, static_cast<double>(h));
        if (x1 <= x0 || y1 <= y0) continue;
        rects.push_back({x0, y0, x1 - x0, y1 - y0});
        covered += (x1 - x0) * (y1 - y0);
    }
    if (covered > kMostRepaired * w * h) return false;
    if (rects.empty()) {
        cache.dirty.clear();
        cache.drawnStill = cache.stillVersion;
        return true;
    }
    // One pass clipped to all the places: a large piece meeting several of them is drawn once.
    cairo_t* cr = cairo_create(cache.surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rect extent = rects.front();
    for (const Rect& r : rects) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        extent = both(extent, r);
    }
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    clear(cr);
    RenderPass inner = innerPass(pass, o, cr, cache.toPixels, w, h, scale);
    inner.clip = extent;
    const Matrix fromPixels = cache.toPixels.inverted();
    std::vector<Rect> local;
    for (const Rect& r : rects) local.push_back(fromPixels.applyToRect(grown(r, kPad)));
    for (const Piece& p : cache.pieces) {
        if (p.moving) continue;
        if (std::any_of(local.begin(), local.end(), [&](const Rect& l) { return meet(p.box, l); }))
            drawPiece(inner, p, cache.toPixels, cache.drawnLook.color);
    }
    cairo_destroy(cr);
    cairo_surface_flush(cache.surface);
    for (const Rect& r : rects) {
        const int x0 = std::max(cache.opaqueX0, static_cast<int>(r.x)), y0 = std::max(cache.opaqueY0, static_cast<int>(r.y));
        const int x1 = std::min(cache.opaqueX1, static_cast<int>(r.right())), y1 = std::min(cache.opaqueY1, static_cast<int>(r.bottom()));
        if (x0 < x1 && y0 < y1 && !opaqueWithin(cache.surface, x0, y0, x1, y1))
            cache.opaqueX0 = cache.opaqueY0 = cache.opaqueX1 = cache.opaqueY1 = 0;
        // A place drawn again outside the spans found may show something there now.
        const bool within = std::any_of(cache.shown.begin(), cache.shown.end(), [&](const Cache::Span& sp) {
            return r.x >= sp.x0 && r.right() <= sp.x1 && r.y >= sp.y0 && r.bottom() <= sp.y1;
        });
        if (!within) cache.shownAll = true;
    }
    cache.dirty.clear();
    cache.drawnStill = cache.stillVersion;
    ++cache.repairs;
    repaired = std::move(rects);
    return true;
}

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

// The size of the pixels that hold `area` drawn with `look`, and the object's space onto them.
void pixelsFor(const Cache::Look& look, const Rect& area, int& w, int& h, Matrix& toPixels) {
    const Matrix linear{look.a, look.b, look.c, look.d, 0, 0};
    const Rect px = linear.applyToRect(area);
    const double x0 = std::floor(px.x - kPad), y0 = std::floor(px.y - kPad);
    w = std::max(1, static_cast<int>(std::ceil(px.right() + kPad) - x0));
    h = std::max(1, static_cast<int>(std::ceil(px.bottom() + kPad) - y0));
    toPixels = linear.then(Matrix::translation(-x0, -y0));
}

// A copy of the main picture's pixels from (x0, y0), w x h, as drawn so far.
Cache::Pixels snapshot(const Cache& cache, int x0, int y0, int w, int h) {
    Cache::Pixels pixels;
    pixels.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    pixels.x = x0;
    pixels.y = y0;
    cairo_t* cr = cairo_create(pixels.surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, cache.surface, -x0, -y0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return pixels;
}

// Draws the still pieces into fresh cache pixels over `area`, then the regions' pictures. Below
// a region's first moving piece its picture is what the main picture holds there at that point,
// so it is copied out on the way instead of drawn a second time.
void drawPixels(const RenderPass& pass, const DisplayObject& o, Cache& cache, const Cache::Look& look, double scale) {
    int w = 0, h = 0;
    Matrix toPixels;
    pixelsFor(look, cache.area, w, h, toPixels);
    cache.next.reset();
    ++cache.redraws;
    if (cache.surface && (cairo_image_surface_get_width(cache.surface) != w ||
                          cairo_image_surface_get_height(cache.surface) != h)) {
        cairo_surface_destroy(cache.surface);
        cache.surface = nullptr;
    }
    const bool reused = cache.surface != nullptr;
    if (!reused) cache.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cache.toPixels = toPixels;
    cache.drawnLook = look;
    std::vector<Cache::Region*> startingAt(cache.pieces.size(), nullptr);
    for (Cache::Region& r : cache.regions) {
        r.groups.clear();
        r.groups.resize(r.moving.size() + 1);
        r.drawn = false;
        startingAt[r.moving.front()] = &r;
    }
    cache.dirty.clear();
    cache.dirtyAll = false;
    cairo_t* cr = cairo_create(cache.surface);
    if (reused) clear(cr);
    const RenderPass inner = innerPass(pass, o, cr, cache.toPixels, w, h, scale);
    for (size_t i = 0; i < cache.pieces.size(); ++i) {
        const Piece& p = cache.pieces[i];
        if (!p.moving) {
            drawPiece(inner, p, cache.toPixels, look.color);
        } else if (Cache::Region* r = startingAt[i]) {
            int rx = 0, ry = 0, rw = 0, rh = 0;
            regionPixels(cache, *r, rx, ry, rw, rh);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stillBox(cache, 0, i, r->area, rx, ry, rw, rh, x0, y0, x1, y1);
            if (x1 > x0 && y1 > y0) {
                cairo_surface_flush(cache.surface);
                r->groups[0] = snapshot(cache, x0, y0, x1 - x0, y1 - y0);
            }
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(cache.surface);
    cache.drawnStill = cache.stillVersion;
    findOpaque(cache);
    findShown(cache);
    drawRegions(pass, o, cache, look, scale, true);
}

void setPixelsSource(cairo_t* cr, cairo_surface_t* s, const Matrix& pixelsToDevice, double x0, double y0) {
    if (isTranslation(pixelsToDevice)) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, std::round(pixelsToDevice.tx) + x0, std::round(pixelsToDevice.ty) + y0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    } else {
        const cairo_matrix_t cm{pixelsToDevice.a, pixelsToDevice.b, pixelsToDevice.c,
                                pixelsToDevice.d, pixelsToDevice.tx, pixelsToDevice.ty};
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, s, x0, y0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    }
}

void paintSource(cairo_t* cr, double alpha) { alpha >= 1 ? cairo_paint(cr) : cairo_paint_with_alpha(cr, alpha); }

// A region's rectangle on the device, in whole pixels inside its pictures (less one pixel for the
// filter), so that the main picture and the regions' pictures share every pixel exactly once.
bool regionOnDevice(const Cache& cache, const Cache::Region& r, const Matrix& pixelsToDevice, int& x, int& y, int& w,
                    int& h) {
    if (r.groups.empty()) return false;
    int px = 0, py = 0, pw = 0, ph = 0;
    regionPixels(cache, r, px, py, pw, ph);
    const bool exact = isTranslation(pixelsToDevice);
    const double inset = exact ? 0 : 1;
    const Rect dev = pixelsToDevice.applyToRect({px + inset, py + inset, pw - 2 * inset, ph - 2 * inset});
    const double rx = exact ? std::round(pixelsToDevice.tx) : 0, ry = exact ? std::round(pixelsToDevice.ty) : 0;
    if (exact) {
        x = px + static_cast<int>(rx);
        y = py + static_cast<int>(ry);
        w = pw;
        h = ph;
    } else {
        x = static_cast<int>(std::ceil(dev.x));
        y = static_cast<int>(std::ceil(dev.y));
        w = static_cast<int>(std::floor(dev.right())) - x;
        h = static_cast<int>(std::floor(dev.bottom())) - y;
    }
    return w > 0 && h > 0;
}

// One premultiplied pixel of an ARGB32 picture as channels 0..1 (blue, green, red, alpha); none
// outside it.
std::array<double, 4> texel(cairo_surface_t* s, int x, int y) {
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) return {};
    const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return {(v & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0, (v >> 24) / 255.0};
}

// Paints the one device pixel (x, y) with the picture's colour there, worked out here as painting
// the picture would sample it (the nearest pixel at a whole-pixel offset, bilinear otherwise):
// a sample of the colour under a point costs a few reads instead of a composite.
void paintOnePixel(cairo_t* cr, cairo_surface_t* s, const Matrix& pixelsToDevice, int x, int y, double alpha) {
    std::array<double, 4> c{};
    if (isTranslation(pixelsToDevice)) {
        c = texel(s, x - static_cast<int>(std::round(pixelsToDevice.tx)), y - static_cast<int>(std::round(pixelsToDevice.ty)));
    } else {
        const Point at = pixelsToDevice.inverted().apply({x + 0.5, y + 0.5});
        const double u = at.x - 0.5, v = at.y - 0.5;
        const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        const double fx = u - x0, fy = v - y0;
        const auto p00 = texel(s, x0, y0), p10 = texel(s, x0 + 1, y0), p01 = texel(s, x0, y0 + 1), p11 = texel(s, x0 + 1, y0 + 1);
        for (size_t i = 0; i < 4; ++i)
            c[i] = (p00[i] * (1 - fx) + p10[i] * fx) * (1 - fy) + (p01[i] * (1 - fx) + p11[i] * fx) * fy;
    }
    const double a = c[3];
    if (!(a > 0)) return;
    cairo_save(cr);
    cairo_set_source_rgba(cr, std::min(1.0, c[2] / a), std::min(1.0, c[1] / a), std::min(1.0, c[0] / a), a);
    paintSource(cr, alpha);  // the clip holds that one pixel
    cairo_restore(cr);
}

// How a region in view is painted: from its own pictures, the first of them `from` (those below
// are hidden under it), or, when no picture above `from` holds anything, from the main picture
// with its moving pieces from `from` on drawn over it.
struct Spot {
    const Cache::Region* region;
    int x, y, w, h;
    size_t from;
    bool overMain;
};

Spot spotOf(const Cache::Region& r, int x, int y, int w, int h) {
    Spot s{&r, x, y, w, h, 0, false};
    // Also when the layer is faded: it fades as one picture, in which nothing shows through.
    for (size_t g = r.groups.size(); g-- > 0;)
        if (r.groups[g].opaque) {
            s.from = g;
            break;
        }
    s.overMain = std::all_of(r.groups.begin() + static_cast<std::ptrdiff_t>(s.from) + 1, r.groups.end(),
                             [](const Cache::Pixels& g) { return !g.surface; });
    return s;
}

void paint(const RenderPass& pass, const Cache& cache, const Matrix& toDevice, const ColorTransform& color,
           double alpha) {
    const Matrix pixelsToDevice = cache.toPixels.inverted().then(toDevice);
    const double w = cairo_image_surface_get_width(cache.surface), h = cairo_image_surface_get_height(cache.surface);
    const Rect area = pixelsToDevice.applyToRect({0, 0, w, h});
    cairo_t* cr = pass.cr;
    std::vector<Spot> spots;
    std::vector<const Cache::Region*> loose;  // out of the cached area: drawn where they are
    bool cut = false;  // some region is painted from its own pictures instead of the main one
    for (const Cache::Region& r : cache.regions) {
        // Its pictures lie within a pixel of its area.
        if (!meet(toDevice.applyToRect(r.area), grown(pass.clip, 2))) continue;
        int x = 0, y = 0, sw = 0, sh = 0;
        if (!regionOnDevice(cache, r, pixelsToDevice, x, y, sw, sh)) {
            loose.push_back(&r);
            continue;
        }
        if (x > pass.clip.right() || x + sw < pass.clip.x || y > pass.clip.bottom() || y + sh < pass.clip.y) continue;
        spots.push_back(spotOf(r, x, y, sw, sh));
        cut = cut || !spots.back().overMain;
    }
    if (pass.readOnly && spots.empty() && loose.empty() && pass.clip.width <= 1 && pass.clip.height <= 1) {
        if (meet(area, pass.clip))
            paintOnePixel(cr, cache.surface, pixelsToDevice, static_cast<int>(std::floor(pass.clip.x)),
                          static_cast<int>(std::floor(pass.clip.y)), alpha);
        return;
    }
    // At a whole-pixel offset, where the opaque part of the pixels covers all they paint, they are
    // copied rather than blended; where it covers the whole picture, the backdrop is not needed.
    bool copy = false;
    Rect copyArea;
    if (alpha >= 1 && !cut && isTranslation(pixelsToDevice) && cache.opaqueX1 > cache.opaqueX0) {
        const double dx = std::round(pixelsToDevice.tx), dy = std::round(pixelsToDevice.ty);
        const Rect opaque{cache.opaqueX0 + dx, cache.opaqueY0 + dy, static_cast<double>(cache.opaqueX1 - cache.opaqueX0),
                          static_cast<double>(cache.opaqueY1 - cache.opaqueY0)};
        const Rect painted = intersectionOf(area, pass.clip);
        const Rect target = pass.backdrop && pass.backdrop->pending ? pass.clip : painted;
        copyArea = {std::floor(target.x), std::floor(target.y), std::ceil(target.right()) - std::floor(target.x),
                    std::ceil(target.bottom()) - std::floor(target.y)};
        copy = holds(opaque, copyArea);
        if (copy && pass.backdrop) pass.backdrop->pending = false;
    }
    pass.layBackdrop();
    if (meet(area, pass.clip)) {
        cairo_save(cr);
        if (copy) {
            // A copy replaces everything under its clip: only where the pixels are.
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, copyArea.x, copyArea.y, copyArea.width, copyArea.height);
            cairo_clip(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        }
        if (!copy && !cache.shownAll) {
            // Only where the pixels hold anything (with a pixel more for the filter's reach).
            cairo_identity_matrix(cr);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            const bool exact = isTranslation(pixelsToDevice);
            for (const Cache::Span& sp : cache.shown) {
                const Rect px{static_cast<double>(sp.x0), static_cast<double>(sp.y0), static_cast<double>(sp.x1 - sp.x0),
                              static_cast<double>(sp.y1 - sp.y0)};
                const Rect dev = exact ? Rect{px.x + std::round(pixelsToDevice.tx), px.y + std::round(pixelsToDevice.ty),
                                              px.width, px.height}
                                       : grown(pixelsToDevice.applyToRect(px), 1);
                const double x0 = std::floor(dev.x), y0 = std::floor(dev.y);
                cairo_rectangle(cr, x0, y0, std::ceil(dev.right()) - x0, std::ceil(dev.bottom()) - y0);
            }
            cairo_clip(cr);
        }
        if (cut) {
            // Everywhere but the regions painted from their own pictures.
            cairo_identity_matrix(cr);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            const Rect c = intersectionOf(area, pass.clip);
            cairo_rectangle(cr, std::floor(c.x), std::floor(c.y), std::ceil(c.right()) - std::floor(c.x),
                            std::ceil(c.bottom()) - std::floor(c.y));
            for (const Spot& s : spots)
                if (!s.overMain) cairo_rectangle(cr, s.x, s.y, s.w, s.h);
            cairo_clip(cr);
        }
        setPixelsSource(cr, cache.surface, pixelsToDevice, 0, 0);
        paintSource(cr, alpha);
        cairo_restore(cr);
    }
    for (const Cache::Region* r : loose)
        for (const size_t i : r->moving) drawPiece(pass, cache.pieces[i], toDevice, color);
    for (const Spot& spot : spots) {
        const Cache::Region& r = *spot.region;
        for (size_t g = spot.from; g < r.groups.size(); ++g) {
            const Cache::Pixels& group = r.groups[g];
            if (!spot.overMain && group.surface) {
                // Within the region, where the picture reaches (with a pixel more for the filter).
                const Rect px{static_cast<double>(group.x), static_cast<double>(group.y),
                              static_cast<double>(cairo_image_surface_get_width(group.surface)),
                              static_cast<double>(cairo_image_surface_get_height(group.surface))};
                const Rect dev = isTranslation(pixelsToDevice)
                                     ? Rect{px.x + std::round(pixelsToDevice.tx), px.y + std::round(pixelsToDevice.ty),
                                            px.width, px.height}
                                     : grown(pixelsToDevice.applyToRect(px), 1);
                const double x0 = std::max<double>(spot.x, std::floor(dev.x)), y0 = std::max<double>(spot.y, std::floor(dev.y));
                const double x1 = std::min<double>(spot.x + spot.w, std::ceil(dev.right()));
                const double y1 = std::min<double>(spot.y + spot.h, std::ceil(dev.bottom()));
                if (x1 > x0 && y1 > y0) {
                    cairo_save(cr);
                    cairo_identity_matrix(cr);
                    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
                    cairo_clip(cr);
                    setPixelsSource(cr, group.surface, pixelsToDevice, group.x, group.y);
                    paintSource(cr, alpha);
                    cairo_restore(cr);
                }
            }
            if (g < r.moving.size()) drawPiece(pass, cache.pieces[r.moving[g]], toDevice, color);
        }
    }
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

// Draws the next band of rows of the picture for the new scale.
void drawBand(const RenderPass& pass, const DisplayObject& o, Cache& cache, double scale) {
    Cache::Next& next = *cache.next;
    cairo_surface_t* s = next.pixels.surface;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int top = next.rowsDone, bottom = std::min(h, top + next.bandRows);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 0, top, w, bottom - top);
    cairo_clip(cr);
    RenderPass inner = innerPass(pass, o, cr, next.toPixels, w, h, scale);
    inner.clip = {0, static_cast<double>(top), static_cast<double>(w), static_cast<double>(bottom - top)};
    for (const Piece& p : cache.pieces)
        if (!p.moving) drawPiece(inner, p, next.toPixels, next.look.color);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    next.rowsDone = bottom;
}

// The picture for the new scale takes the place of the pixels.
void takeNext(Cache& cache) {
    Cache::Next& next = *cache.next;
    if (cache.surface) cairo_surface_destroy(cache.surface);
    cache.surface = next.pixels.surface;
    next.pixels.surface = nullptr;
    cache.toPixels = next.toPixels;
    cache.drawnLook = next.look;
    cache.area = next.area;
    cache.whole = next.whole;
    cache.drawnStill = next.still;
    ++cache.redraws;
    cache.next.reset();
    findOpaque(cache);
    findShown(cache);
    for (Cache::Region& r : cache.regions) r.drawn = false;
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
    const int h = cairo_image_surface_get_height(cache.next->pixels.surface);
    if (cache.next->rowsDone >= h) {
        takeNext(cache);
        ++cache.regionVersion;  // the regions' pictures go with the pixels
    }
    return true;
}

}  // namespace

bool drawFromCache(const RenderPass& pass, const DisplayObject& o, const Matrix& toDevice,
                   const ColorTransform& color) {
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
    if (pass.readOnly) {
        // A sample reads the pixels as they are, whatever scale they were drawn at, as long as
        // nothing in them changed since.
        if (!cache || cache->redraws == 0 || !cache->surface || !(cache->drawnLook.color == want.color) ||
            cache->drawnStill != cache->stillVersion || cache->drawnRegions != cache->regionVersion)
            return false;
        if (o.revision() != cache->revisionSeen) {
            std::vector<Moved> moved;
            const Rect sampled = toDevice.inverted().applyToRect(pass.clip);
            if (!onlyMovingChanged(o, *cache, sampled, moved)) return false;
            // The same pixels, with the moving pieces drawn where they are now.
            for (Moved& m : moved) {
                std::swap(cache->pieces[m.index].toLayer, m.toLayer);
                std::swap(cache->pieces[m.index].color, m.color);
            }
            paint(pass, *cache, toDevice, color, alpha);
            for (Moved& m : moved) {
                std::swap(cache->pieces[m.index].toLayer, m.toLayer);
                std::swap(cache->pieces[m.index].color, m.color);
            }
            return true;
        }
        paint(pass, *cache, toDevice, color, alpha);
        return true;
    }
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
    placeRegions(*cache, 1 / std::sqrt(std::max(1e-12, std::abs(look.a * look.d - look.b * look.c))));
    for (Cache::Region& r : cache->regions) {
        int x = 0, y = 0, w = 0, h = 0;
        regionPixels(*cache, r, x, y, w, h);
        const Rect px{static_cast<double>(x), static_cast<double>(y), static_cast<double>(w), static_cast<double>(h)};
        if (std::any_of(repaired.begin(), repaired.end(), [&](const Rect& q) { return meet(q, px); })) r.drawn = false;
    }
    if (redraw) {
        drawPixels(pass, o, *cache, drawn, scale);
    } else if (cache->drawnRegions != cache->regionVersion ||
               std::any_of(cache->regions.begin(), cache->regions.end(), [](const Cache::Region& r) { return !r.drawn; })) {
        drawRegions(pass, o, *cache, look, scale, false);
    }
    paint(pass, *cache, toDevice, color, alpha);
    return true;
}

}  // namespace rt
