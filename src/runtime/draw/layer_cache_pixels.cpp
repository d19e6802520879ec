// Drawing a layer cache's pixels: the still pieces into the main picture (each where no opaque
// piece after it covers it), whole or again only where they changed, or a band of rows at a time
// for a new zoom; the regions' pictures of the still pieces around the moving ones; and, once
// drawn, the opaque part of the pixels and the columns of each band of rows that hold anything,
// which painting goes by.

#include <algorithm>
#include <cmath>

#include "runtime/draw/layer_cache_parts.h"

namespace rt {

namespace {

// Still pieces changed over at most this share of the pixels, in at most so many places, are drawn
// again there alone.
constexpr double kMostRepaired = 0.25;
constexpr size_t kMostRepairs = 64;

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
    std::vector<bool> drawn(cache.pieces.size(), false);
    for (size_t i = from; i < to; ++i) drawn[i] = !cache.pieces[i].moving && meet(cache.pieces[i].box, area);
    // Upper floors' greens often cover the whole picture of what lies above a lower floor's wheel.
    const Uncovered uncovered(cache, inner, toPixels, look.color, x1 - x0, 0, y1 - y0, {}, drawn);
    for (size_t i = from; i < to; ++i)
        if (drawn[i]) uncovered.draw(i);
    cairo_destroy(cr);
    cairo_surface_flush(pixels.surface);
    return pixels;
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

}  // namespace

void drawPiece(const RenderPass& pass, const Piece& p, const Matrix& layerToDevice, const ColorTransform& layerColor) {
    const Matrix toDevice = p.toLayer.then(layerToDevice);
    const ColorTransform color = layerColor.composedOver(p.color);
    if (p.contentOnly) {
        pass.drawContentOnly(*p.object, toDevice, color);
    } else {
        pass.drawPlaced(*p.object, toDevice, color);
    }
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

Rect regionRect(const Cache& cache, const Cache::Region& r) {
    int x = 0, y = 0, w = 0, h = 0;
    regionPixels(cache, r, x, y, w, h);
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(w), static_cast<double>(h)};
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
        ++cache.regionDraws;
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
    std::vector<bool> drawn(cache.pieces.size(), false);
    for (size_t i = 0; i < cache.pieces.size(); ++i) {
        const Piece& p = cache.pieces[i];
        drawn[i] = !p.moving && std::any_of(local.begin(), local.end(), [&](const Rect& l) { return meet(p.box, l); });
    }
    const Uncovered uncovered(cache, inner, cache.toPixels, cache.drawnLook.color, w,
                              static_cast<int>(extent.y), static_cast<int>(extent.bottom()), {}, drawn);
    for (size_t i = 0; i < cache.pieces.size(); ++i)
        if (drawn[i]) uncovered.draw(i);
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

// The size of the pixels that hold `area` drawn with `look`, and the object's space onto them.
void pixelsFor(const Cache::Look& look, const Rect& area, int& w, int& h, Matrix& toPixels) {
    const Matrix linear{look.a, look.b, look.c, look.d, 0, 0};
    const Rect px = linear.applyToRect(area);
    const double x0 = std::floor(px.x - kPad), y0 = std::floor(px.y - kPad);
    w = std::max(1, static_cast<int>(std::ceil(px.right() + kPad) - x0));
    h = std::max(1, static_cast<int>(std::ceil(px.bottom() + kPad) - y0));
    toPixels = linear.then(Matrix::translation(-x0, -y0));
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
    std::vector<Uncovered::Guard> guards;
    for (const Cache::Region& r : cache.regions) guards.push_back({regionRect(cache, r), r.moving.front()});
    const Uncovered uncovered(cache, inner, cache.toPixels, look.color, w, 0, h, guards, {});
    for (size_t i = 0; i < cache.pieces.size(); ++i) {
        const Piece& p = cache.pieces[i];
        if (!p.moving) {
            uncovered.draw(i);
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
    const Uncovered uncovered(cache, inner, next.toPixels, next.look.color, w, top, bottom, {}, {});
    for (size_t i = 0; i < cache.pieces.size(); ++i)
        if (!cache.pieces[i].moving) uncovered.draw(i);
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

}  // namespace rt
