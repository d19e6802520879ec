// Tracking which pieces of a cached layer move. The layer is walked down to its drawn pieces every
// render and each is matched with what the cache knew of it: one that changes on renders running
// is moving and is left out of the pixels, one that holds still long enough goes back in, and the
// places where still pieces changed are noted to be drawn again. The moving pieces are grouped into
// regions whose areas don't meet, but for those drawn on top of the layer; a region keeps its
// pictures while moving pieces come into it or go, where that leaves them showing what they did.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/draw/layer_cache_parts.h"
#include "runtime/scene/container.h"

namespace rt {

namespace {

constexpr uint64_t kSettle = 8;  // renders a moving piece holds still before it goes back into the pixels
// A piece that moves again within this many renders of settling moves in bursts (an animal that
// leaps now and then): it is moving from its first change on, and holds still kSettleAgain renders
// before it goes back, so that it isn't taken out of the pixels and put back with every burst.
constexpr uint64_t kRecent = 90, kSettleAgain = 60;
// A piece coming into a layer already drawn, covering at most this share of it, is moving from the
// start (a particle, which moves on every render until it goes): drawing it into the pixels first
// would cost drawing its place again once it moves, and again when it goes.
constexpr double kSmallArrival = 0.01;
constexpr double kRegionPad = 3;  // pixels around a region beyond where its moving pieces have been
// Renders over which a moving piece's travel is gathered; the room kept for it is cut down to its
// travel over the last two such spans once it has become more than kMostRoom times as large.
constexpr uint64_t kTravelSpan = 30;
constexpr double kMostRoom = 4;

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

// Where a moving piece may go on moving once it is at `now`, having been over `seen`: both, with
// room around them. A piece that jumps clear of where it was starts afresh where it is: covering
// both places would make its region's pictures as large as the layer between them.
Rect sweepAfter(const Rect& seen, const Rect& now) {
    const Rect over = meet(seen, now) ? both(seen, now) : now;
    // A quarter of its size across: a long, thin piece gets as much room on its long sides as
    // on its short ones, but not as much as its length.
    return grown(over, std::sqrt(over.width * over.height) * 0.25);
}

double areaOf(const Rect& r) { return r.width * r.height; }

// Where a moving piece has been lately, `render` being now.
void travelled(Piece& p, uint64_t render) {
    if (render - p.travelSince >= kTravelSpan) {
        p.travelBefore = p.travel;
        p.travel = p.box;
        p.travelSince = render;
    } else {
        p.travel = both(p.travel, p.box);
    }
}

// A piece that starts moving now, from `was`.
void startTravel(Piece& p, const Rect& was, uint64_t render) {
    p.travelBefore = was;
    p.travel = p.box;
    p.travelSince = render;
    p.sweep = sweepAfter(was, p.box);
}

bool samePlace(const Piece& a, const Piece& b) {
    return a.revision == b.revision && a.toLayer == b.toLayer && a.color == b.color;
}

// One picture of a region holding what `below` and then `above` hold (either may hold nothing).
Cache::Pixels joined(Cache::Pixels below, Cache::Pixels above) {
    if (!above.surface) return below;
    if (!below.surface) return above;
    const int bw = cairo_image_surface_get_width(below.surface), bh = cairo_image_surface_get_height(below.surface);
    const int aw = cairo_image_surface_get_width(above.surface), ah = cairo_image_surface_get_height(above.surface);
    const int x0 = std::min(below.x, above.x), y0 = std::min(below.y, above.y);
    const int x1 = std::max(below.x + bw, above.x + aw), y1 = std::max(below.y + bh, above.y + ah);
    Cache::Pixels both;
    both.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    both.x = x0;
    both.y = y0;
    both.opaque = below.opaque || above.opaque;
    cairo_t* cr = cairo_create(both.surface);
    cairo_set_source_surface(cr, below.surface, below.x - x0, below.y - y0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, above.surface, above.x - x0, above.y - y0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(both.surface);
    return both;
}

// Counts the pieces of a region anew after the layer's list changed: `movedTo` gives where each
// piece before is now, or none. A moving piece that went leaves nothing in the pictures, so the
// pictures on either side of it become one.
void renumber(Cache::Region& r, const std::vector<size_t>& movedTo) {
    constexpr size_t kGone = static_cast<size_t>(-1);
    for (size_t k = r.moving.size(); k-- > 0;) {
        const size_t to = movedTo[r.moving[k]];
        if (to != kGone) {
            r.moving[k] = to;
            continue;
        }
        r.moving.erase(r.moving.begin() + static_cast<std::ptrdiff_t>(k));
        if (r.drawn && r.groups.size() > k + 1) {
            r.groups[k] = joined(std::move(r.groups[k]), std::move(r.groups[k + 1]));
            r.groups.erase(r.groups.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        }
    }
}

// Whether the still pieces from `from` to `to` (exclusive) hold anything within `area`.
bool stillWithin(const Cache& cache, size_t from, size_t to, const Rect& area) {
    for (size_t i = from; i < to; ++i)
        if (!cache.pieces[i].moving && meet(cache.pieces[i].box, area)) return true;
    return false;
}

// Takes the pictures of a region drawn before for `fresh` when they serve it: its area holds the
// new one's, and the moving pieces are the old ones and some more, none of which is in the
// pictures (a piece still when they were drawn and moving now is among the places drawn again,
// which takes the region's pictures with it). A picture that a newcomer splits keeps what it
// holds on the side where the still pieces are, and one holding still pieces on both sides of it
// must be drawn again.
bool reuse(const Cache& cache, Cache::Region& fresh, Cache::Region& old) {
    if (!old.drawn || old.moving.empty() || old.groups.size() != old.moving.size() + 1 || !holds(old.area, fresh.area))
        return false;
    if (!std::includes(fresh.moving.begin(), fresh.moving.end(), old.moving.begin(), old.moving.end())) return false;
    std::vector<Cache::Pixels> groups(fresh.moving.size() + 1);
    size_t k = 0;  // the old picture the new ones are cut from
    size_t from = 0;
    bool taken = false;  // whether old picture k went to a new one already
    for (size_t g = 0; g <= fresh.moving.size(); ++g) {
        const size_t to = g == fresh.moving.size() ? cache.pieces.size() : fresh.moving[g];
        if (stillWithin(cache, from, to, old.area)) {
            if (taken) return false;
            groups[g] = std::move(old.groups[k]);
            taken = true;
        }
        if (k < old.moving.size() && to == old.moving[k]) {
            ++k;
            taken = false;
        }
        from = to + 1;
    }
    fresh.groups = std::move(groups);
    fresh.area = old.area;
    fresh.drawn = true;
    old.drawn = false;
    return true;
}

}  // namespace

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

void watchMoving(Cache& cache) {
    cache.watched.clear();
    cache.watched.reserve(cache.moving.size());
    for (const size_t i : cache.moving) {
        const Piece& p = cache.pieces[i];
        Cache::Watched& w = cache.watched.emplace_back();
        w.object = p.object;
        w.alive = p.object->weak_from_this();
        w.changes = p.revision + p.placements;
        w.index = static_cast<uint32_t>(i);
        w.contentOnly = p.contentOnly;
        w.parentToLayer = p.parentToLayer;
        w.sweep = p.sweep;
    }
    const auto of = [&](size_t i) {
        const auto w = std::lower_bound(cache.watched.begin(), cache.watched.end(), i,
                                        [](const Cache::Watched& v, size_t at) { return v.index < at; });
        return w != cache.watched.end() && w->index == i ? &*w : nullptr;
    };
    for (const size_t i : cache.onTop)
        if (Cache::Watched* w = of(i)) w->onTop = true;
    for (const Cache::Region& r : cache.regions)
        for (const size_t i : r.moving)
            if (Cache::Watched* w = of(i)) {
                w->inRegion = true;
                w->region = r.area;
            }
    cache.watchedAt = cache.renders;
}

bool onlyMovingChanged(const DisplayObject& o, const Cache& cache, const Rect& sampled) {
    // The pieces lie far apart, and a sample comes right after a frame has pushed the scene out of
    // the processor's caches: ask for all of them at once rather than waiting on each in turn.
    for (const Cache::Watched& w : cache.watched) {
        const char* at = reinterpret_cast<const char*>(w.object);
        __builtin_prefetch(at - 16);  // where a shared object's count of owners usually is
        __builtin_prefetch(at + 64);
    }
    uint64_t expected = cache.revisionSeen;
    for (const Cache::Watched& w : cache.watched) {
        // A container's own content counts its children's changes too, which could hide a still one.
        if (w.contentOnly || w.alive.expired()) return false;
        const DisplayObject& piece = *w.object;
        if (!piece.visible()) return false;
        // Each of its own changes moved the object's revision on by one.
        expected += piece.revision() + piece.placements() - w.changes;
        // Its parents are placed as they were when it was gathered (a change to one of them would
        // count in the object's revision beyond the pieces' own changes), but it may have been
        // taken out of the cached object along with one of them.
        const DisplayObject* q = piece.parent();
        while (q && q != &o) q = q->parent();
        if (!q) return false;
        const Rect now = piece.matrix().then(w.parentToLayer).applyToRect(piece.bounds(nullptr));
        if (!holds(w.sweep, now) && meet(now, sampled)) return false;
    }
    return o.revision() == expected;
}

std::vector<Moved> movedNow(const Cache& cache) {
    std::vector<Moved> out;
    out.reserve(cache.watched.size());
    for (const Cache::Watched& w : cache.watched) {
        const DisplayObject& piece = *w.object;
        out.push_back({w.index, piece.matrix().then(w.parentToLayer),
                       cache.pieces[w.index].parentColor.composedOver(piece.colorTransform())});
    }
    return out;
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
    std::vector<size_t> movedTo;  // and where they are now
    if (!sameList) {
        ++cache.stillVersion;
        for (size_t i = 0; i < before.size(); ++i)
            if (!before[i].contentOnly) index.emplace(before[i].object, i);
        kept.assign(before.size(), false);
        movedTo.assign(before.size(), static_cast<size_t>(-1));
    }
    const auto changed = [&](const Rect& box) { cache.dirty.push_back(box); };
    size_t lastKept = 0;  // one past the index before of the last piece that stays
    const bool arrivalsMove = cache.redraws > 0 && !before.empty();
    const double layerArea = areaOf(cache.area);
    bool inOrder = true;
    for (size_t i = 0; i < now.size(); ++i) {
        Piece& p = now[i];
        const Piece* old = nullptr;
        if (sameList) {
            old = &before[i];
        } else if (!p.contentOnly) {
            const auto it = index.find(p.object);
            // A moving piece put back later in the order (a particle taken from its pool again)
            // went and came anew: it is in none of the pictures, wherever it was.
            const bool backAgain = it != index.end() && it->second + 1 <= lastKept && before[it->second].moving;
            if (it != index.end() && !backAgain) {
                old = &before[it->second];
                kept[it->second] = true;
                movedTo[it->second] = i;
                inOrder = inOrder && it->second + 1 > lastKept;
                lastKept = it->second + 1;
            }
        }
        if (!old) {
            if (arrivalsMove && areaOf(p.box) <= kSmallArrival * layerArea) {
                p.moving = true;
                p.lastChange = render;
                startTravel(p, p.box, render);
                ++cache.regionVersion;
                continue;
            }
            // Coming into the layer is no move otherwise: a piece that changes on the next render
            // as well has changed once, not twice running.
            p.lastChange = 0;
            changed(p.box);
            continue;
        }
        p.lastChange = old->lastChange;
        p.moving = old->moving;
        p.sweep = old->sweep;
        p.travel = old->travel;
        p.travelBefore = old->travelBefore;
        p.travelSince = old->travelSince;
        p.settled = old->settled;
        if (!samePlace(*old, p)) {
            const bool burst = old->settled > 0 && render - old->settled <= kRecent;
            if (!p.moving && (render - old->lastChange == 1 || burst)) {
                // It changed last time too: from now on it is drawn on its own, and it gets room
                // to move about in before its region has to grow.
                p.moving = true;
                startTravel(p, old->box, render);
                ++cache.stillVersion;
                changed(old->box);
            } else if (p.moving) {
                // Out of its room, it gets room again about where it has been lately; so too
                // when the room has grown far larger than that (a ball that rolled across the
                // floor and now rocks at rest), so that its region's pictures stay small.
                // One that jumps clear of its room starts afresh where it is.
                const Rect lately = both(p.travelBefore, p.travel);
                travelled(p, render);
                const Rect recent = sweepAfter(both(p.travelBefore, p.travel), p.box);
                if (!meet(p.sweep, p.box)) {
                    startTravel(p, p.box, render);
                    ++cache.regionVersion;
                } else if (!holds(p.sweep, p.box)) {
                    p.sweep = sweepAfter(lately, p.box);
                    ++cache.regionVersion;
                } else if (p.travelSince == render && areaOf(p.sweep) > kMostRoom * areaOf(recent)) {
                    p.sweep = recent;
                    ++cache.regionVersion;
                }
            } else {
                ++cache.stillVersion;
                changed(old->box);
                changed(p.box);
            }
            p.lastChange = render;
        } else if (p.moving && render - p.lastChange > (p.settled > 0 ? kSettleAgain : kSettle)) {
            p.moving = false;
            p.settled = render;
            ++cache.stillVersion;
            changed(p.box);
        }
    }
    if (!sameList) {
        // A moving piece that goes leaves the still ones as they were.
        for (size_t i = 0; i < before.size(); ++i)
            if (!kept[i] && !before[i].moving) changed(before[i].box);
        if (!inOrder) cache.dirtyAll = true;  // pieces that stay were drawn in another order
        // The regions keep their pictures: still pieces that came or went within one are among
        // the places drawn again, and those take its pictures with them.
        for (Cache::Region& r : cache.regions) renumber(r, movedTo);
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
    for (const size_t i : cache.moving) covered += areaOf(cache.pieces[i].box);
    return covered / areaOf(whole);
}

// Groups the moving pieces into regions whose areas don't meet, but for those that nothing drawn
// after them reaches (sparks above a layer, an animal drawn over the ground): these are drawn on
// top of the layer, which shows the same as drawing them in their places. Bumps the region version
// when the grouping differs from the one the pixels were drawn with.
void placeRegions(Cache& cache, double unitsPerPixel) {
    // From the last piece back: the places of the pieces after this one that are not on top.
    const double pad = (kPad + 1) * unitsPerPixel;
    std::vector<Rect> after;
    Rect reach;  // all of them (many sparks over a few still pieces are each checked once)
    std::vector<bool> onTop(cache.pieces.size(), false);
    for (size_t i = cache.pieces.size(); i-- > 0;) {
        const Piece& p = cache.pieces[i];
        const Rect room = grown(p.moving ? p.sweep : p.box, pad);
        if (p.moving && (after.empty() || !meet(reach, room) ||
                         std::none_of(after.begin(), after.end(), [&](const Rect& a) { return meet(a, room); }))) {
            onTop[i] = true;
            continue;
        }
        if (p.box.width > 0 || p.box.height > 0 || p.moving) {
            reach = after.empty() ? room : both(reach, room);
            after.push_back(room);
        }
    }
    cache.onTop.clear();
    std::vector<Cache::Region> next;
    for (const size_t i : cache.moving) {
        if (onTop[i]) {
            cache.onTop.push_back(i);
            continue;
        }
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
    // A region that stays as it was keeps its pictures, and so does one whose moving pieces came
    // or went within where it was (sparks about a wheel), as long as it doesn't reach another.
    for (Cache::Region& r : next) {
        for (Cache::Region& old : cache.regions) {
            if (!old.drawn || !sameRegion(r, old)) continue;
            r.groups = std::move(old.groups);
            r.drawn = true;
            old.drawn = false;
            break;
        }
    }
    for (size_t a = 0; a < next.size(); ++a) {
        Cache::Region& r = next[a];
        if (r.drawn) continue;
        for (Cache::Region& old : cache.regions) {
            if (!old.drawn || !holds(old.area, r.area)) continue;
            bool alone = true;
            for (size_t b = 0; b < next.size() && alone; ++b) alone = b == a || !meet(old.area, next[b].area);
            if (alone && reuse(cache, r, old)) break;
        }
    }
    cache.regions = std::move(next);
    ++cache.regionVersion;
}

}  // namespace rt
