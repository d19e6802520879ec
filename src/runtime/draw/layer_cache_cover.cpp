// Leaving out of a layer cache's still pieces what opaque pieces drawn after them cover. Floors
// stack over one another, and each floor's green would otherwise be filled in full where the
// greens above hide it.
//
// The pixels are cut into square tiles. An opaque piece covers a tile when its solid, opaque fills
// leave no antialiased edge in it: whatever is drawn there before it no longer shows. Walking the
// pieces from the last drawn back, each is drawn only where nothing after it covers, clipped to
// whole pixels around the open tiles (so cairo clips by region), or not at all when it is covered
// everywhere it reaches. The pixels it does draw are the same as without covers (to within cairo's
// rounding along a clip), and the ones it leaves out are painted over opaquely anyway, so the
// picture is the same. This serves the pixels drawn whole, the bands of a new zoom, repairs, and
// the regions' pictures of what lies above a moving piece (upper floors' greens over a lower
// floor's wheel).

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/draw/layer_cache_parts.h"
#include "runtime/draw/shape.h"

namespace rt {

namespace {

constexpr int kTile = 32;  // device pixels a side
// A piece is clipped this many pixels into the covered tiles around where it shows: cairo's
// antialiasing of an edge just inside a clip can differ a little from that of the same edge
// unclipped, and what it draws in a covered tile is painted over anyway.
constexpr int kSeam = 2;

// The tiles [c0, c1) x [r0, r1) that `covered` leaves open, as disjoint rectangles of pixels.
std::vector<Rect> openRects(const TileCover& covered, int c0, int r0, int c1, int r1) {
    const int t = covered.size;
    // Runs of open tiles, row by row, grown by the seam; cairo's region makes them disjoint and
    // merges the rows that match.
    cairo_region_t* open = cairo_region_create();
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1;) {
            if (covered.at(c, r)) {
                ++c;
                continue;
            }
            const int from = c;
            while (c < c1 && !covered.at(c, r)) ++c;
            const cairo_rectangle_int_t run{from * t - kSeam, r * t - kSeam, (c - from) * t + 2 * kSeam, t + 2 * kSeam};
            cairo_region_union_rectangle(open, &run);
        }
    }
    std::vector<Rect> rects;
    const int n = cairo_region_num_rectangles(open);
    rects.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        cairo_rectangle_int_t rect;
        cairo_region_get_rectangle(open, k, &rect);
        rects.push_back({static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.width),
                         static_cast<double>(rect.height)});
    }
    cairo_region_destroy(open);
    return rects;
}

// The tiles [c0, c1) x [r0, r1) of `tiles` that a rectangle of pixels meets.
void tilesMet(const Rect& px, const TileCover& tiles, int& c0, int& r0, int& c1, int& r1) {
    const double t = tiles.size;
    c0 = std::clamp(static_cast<int>(std::floor(px.x / t)), 0, tiles.cols);
    c1 = std::clamp(static_cast<int>(std::ceil(px.right() / t)), 0, tiles.cols);
    r0 = std::clamp(static_cast<int>(std::floor(px.y / t)), tiles.row0, tiles.row1);
    r1 = std::clamp(static_cast<int>(std::ceil(px.bottom() / t)), tiles.row0, tiles.row1);
}

// How many of the tiles [c0, c1) x [r0, r1) are covered.
int coveredWithin(const TileCover& covered, int c0, int r0, int c1, int r1) {
    int n = 0;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) n += covered.at(c, r) ? 1 : 0;
    return n;
}

// Clips `cr` to the rectangles (pixels), keeping its matrix; undone by cairo_restore.
void clipToRects(cairo_t* cr, const std::vector<Rect>& rects) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
    cairo_identity_matrix(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    for (const Rect& r : rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_antialias(cr, antialias);
    cairo_set_fill_rule(cr, rule);
    cairo_set_matrix(cr, &matrix);
}

// The still piece's shape when it can cover anything: drawn as a shape (no mask), and at least a
// tile wide and high on the pixels.
const Shape* coverOf(const Piece& p, const Rect& px) {
    if (p.moving || p.contentOnly || px.width < kTile || px.height < kTile) return nullptr;
    const auto* shape = dynamic_cast<const Shape*>(p.object);
    return shape && !shape->mask() ? shape : nullptr;
}

}  // namespace

Uncovered::Uncovered(const Cache& cache, const RenderPass& inner, const Matrix& toPixels,
                     const ColorTransform& layerColor, int w, int y0, int y1, const std::vector<Guard>& guards,
                     const std::vector<bool>& drawn)
    : cache_(cache), inner_(inner), toPixels_(toPixels), layerColor_(layerColor), seen_(cache.pieces.size(), Seen::All),
      parts_(cache.pieces.size()) {
    const int cols = (std::max(0, w) + kTile - 1) / kTile;
    const int row0 = std::max(0, y0) / kTile, row1 = (std::max(0, y1) + kTile - 1) / kTile;
    if (cols == 0 || row1 <= row0) return;
    TileCover after(kTile, cols, row0, row1);  // covered by the pieces drawn after the one at hand
    TileCover own(kTile, cols, row0, row1);    // covered by the piece at hand
    bool anyCover = false;
    for (size_t i = cache.pieces.size(); i-- > 0;) {
        const Piece& p = cache.pieces[i];
        if (p.moving || (!drawn.empty() && !drawn[i])) continue;
        const Rect px = toPixels.applyToRect(p.box);
        if (anyCover) {
            int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
            tilesMet(grown(px, kPad + 1), after, c0, r0, c1, r1);
            const int covered = coveredWithin(after, c0, r0, c1, r1);
            if (covered > 0 && covered == (c1 - c0) * (r1 - r0)) {
                seen_[i] = Seen::None;
            } else if (covered > 0) {
                parts_[i] = openRects(after, c0, r0, c1, r1);
                seen_[i] = Seen::Part;
            }
        }
        if (seen_[i] == Seen::None) continue;  // what it covers is covered already
        const Shape* shape = coverOf(p, px);
        if (!shape) continue;
        // It marks tiles within its box only, and `own` is left clear there again afterwards.
        int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
        tilesMet(grown(px, 1), own, c0, r0, c1, r1);
        shape->markCoveredTiles(p.toLayer.then(toPixels), layerColor.composedOver(p.color), inner.sprites, own);
        for (const Guard& g : guards) {
            if (i <= g.after) continue;
            int gc0 = 0, gr0 = 0, gc1 = 0, gr1 = 0;
            tilesMet(grown(g.pixels, 1), own, gc0, gr0, gc1, gr1);
            for (int r = std::max(r0, gr0); r < std::min(r1, gr1); ++r)
                for (int c = std::max(c0, gc0); c < std::min(c1, gc1); ++c) own.clear(c, r);
        }
        for (int r = r0; r < r1; ++r) {
            for (int c = c0; c < c1; ++c) {
                if (!own.at(c, r)) continue;
                own.clear(c, r);
                after.set(c, r);
                anyCover = true;
            }
        }
    }
}

void Uncovered::draw(size_t i) const {
    const Piece& p = cache_.pieces[i];
    if (seen_[i] == Seen::None) return;
    if (seen_[i] == Seen::All) {
        drawPiece(inner_, p, toPixels_, layerColor_);
        return;
    }
    cairo_t* cr = inner_.cr;
    cairo_save(cr);
    clipToRects(cr, parts_[i]);
    Rect extent = parts_[i].front();
    for (const Rect& r : parts_[i]) extent = both(extent, r);
    RenderPass part = inner_;
    part.clip = intersectionOf(inner_.clip, extent);
    if (!part.clip.isEmpty()) drawPiece(part, p, toPixels_, layerColor_);
    cairo_restore(cr);
}

}  // namespace rt
