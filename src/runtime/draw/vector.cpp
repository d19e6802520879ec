#include "runtime/draw/vector.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Curves are cut into equal parameter steps: a chord of a curve whose second derivative is at most
// M in length strays at most M / (8 n^2) from it, so n steps keep within the tolerance.
constexpr int kMaxSteps = 1024;

int stepsFor(double secondDerivativeBound) {
    const double n = std::ceil(std::sqrt(secondDerivativeBound / (8 * kFlattenTolerance)));
    if (!(n >= 1)) return 1;  // also catches NaN from broken coordinates
    return static_cast<int>(std::min<double>(n, kMaxSteps));
}

double length(double x, double y) { return std::sqrt(x * x + y * y); }

void appendQuad(std::vector<Point>& ring, Point p0, const PathCommand& c) {
    const int n = stepsFor(2 * length(p0.x - 2 * c.c1x + c.x, p0.y - 2 * c.c1y + c.y));
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        ring.push_back({u * u * p0.x + 2 * u * t * c.c1x + t * t * c.x,
                        u * u * p0.y + 2 * u * t * c.c1y + t * t * c.y});
    }
}

void appendCubic(std::vector<Point>& ring, Point p0, const PathCommand& c) {
    const double first = length(p0.x - 2 * c.c1x + c.c2x, p0.y - 2 * c.c1y + c.c2y);
    const double second = length(c.c1x - 2 * c.c2x + c.x, c.c1y - 2 * c.c2y + c.y);
    const int n = stepsFor(6 * std::max(first, second));
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        ring.push_back({w0 * p0.x + w1 * c.c1x + w2 * c.c2x + w3 * c.x,
                        w0 * p0.y + w1 * c.c1y + w2 * c.c2y + w3 * c.y});
    }
}

// Half the width a stroke is hit with: a hairline (width 0) counts as one unit wide.
double halfHitWidth(double width) { return std::max(width, 1.0) / 2; }

// Unlike Rect::contains, a box of zero width or height (a straight line) still holds its points.
bool inBox(const Rect& r, Point p, double margin = 0) {
    return p.x >= r.x - margin && p.x <= r.x + r.width + margin && p.y >= r.y - margin &&
           p.y <= r.y + r.height + margin;
}

Rect unionOf(const Rect& a, const Rect& b) {
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// Winding number of a closed ring around p: +1 for each upward crossing of the ray to the right of
// p, -1 for each downward one. Its parity is the even-odd crossing count.
int winding(const std::vector<Point>& ring, Point p) {
    int wn = 0;
    const size_t n = ring.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = ring[j];
        const Point& b = ring[i];
        const bool aBelow = a.y <= p.y, bBelow = b.y <= p.y;
        if (aBelow == bBelow) continue;  // most edges don't cross the point's row
        const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (aBelow && side > 0) ++wn;
        if (!aBelow && side < 0) --wn;
    }
    return wn;
}

// Whether p lies within `hw` of the segment a-b. Ends marked as caps are shaped by `cap`; the other
// ends are round, which makes the joins between segments round.
bool nearSegment(Point p, Point a, Point b, double hw, bool capAtA, bool capAtB, Stroke::Cap cap) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double px = p.x - a.x, py = p.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double hw2 = hw * hw;
    if (len2 == 0) {
        if (cap == Stroke::Cap::Butt && capAtA && capAtB) return false;
        if (cap == Stroke::Cap::Square && capAtA && capAtB) return std::abs(px) <= hw && std::abs(py) <= hw;
        return px * px + py * py <= hw2;
    }
    const double along = px * dx + py * dy;  // t * len2
    const double cross = dx * py - dy * px;
    const bool inBand = cross * cross <= hw2 * len2;
    if (along >= 0 && along <= len2) return inBand;
    const bool beforeA = along < 0;
    if ((beforeA ? capAtA : capAtB) && cap != Stroke::Cap::Round) {
        if (cap == Stroke::Cap::Butt) return false;
        const double beyond = beforeA ? -along : along - len2;  // distance past the end, times len
        return inBand && beyond * beyond <= hw2 * len2;
    }
    const double ex = beforeA ? px : p.x - b.x, ey = beforeA ? py : p.y - b.y;
    return ex * ex + ey * ey <= hw2;
}

}  // namespace

void ShapePath::flatten() {
    flat = FlatPath{};
    std::vector<Point> ring;
    Point pen, start;
    // A lone point closed on itself is kept: a round or square cap draws a dot there.
    auto finish = [&](bool closed) {
        if (ring.size() >= 2 || (closed && ring.size() == 1)) {
            flat.info.push_back({boxAround(ring), closed});
            flat.rings.push_back(std::move(ring));
        }
        ring.clear();
    };
    for (const PathCommand& c : commands) {
        const Point end{c.x, c.y};
        switch (c.op) {
            case PathCommand::Op::Move:
                finish(false);
                start = end;
                ring.push_back(end);
                break;
            case PathCommand::Op::Line:
            case PathCommand::Op::Quad:
            case PathCommand::Op::Cubic:
                if (ring.empty()) {
                    start = pen;
                    ring.push_back(pen);
                }
                if (c.op == PathCommand::Op::Line) ring.push_back(end);
                if (c.op == PathCommand::Op::Quad) appendQuad(ring, pen, c);
                if (c.op == PathCommand::Op::Cubic) appendCubic(ring, pen, c);
                break;
            case PathCommand::Op::Close:
                finish(true);
                pen = start;
                continue;  // the pen returns to where the ring began
        }
        pen = end;
    }
    finish(false);
    for (size_t i = 0; i < flat.info.size(); ++i)
        flat.box = i == 0 ? flat.info[i].box : unionOf(flat.box, flat.info[i].box);
}

bool FlatPath::containsPoint(Point p, FillRule rule) const {
    if (rings.empty() || !inBox(box, p)) return false;
    int wn = 0;
    for (size_t i = 0; i < rings.size(); ++i)
        if (inBox(info[i].box, p)) wn += winding(rings[i], p);
    return rule == FillRule::EvenOdd ? (wn & 1) != 0 : wn != 0;
}

bool FlatPath::strokeContains(Point p, double width, Stroke::Cap cap) const {
    const double hw = halfHitWidth(width);
    const double reach = cap == Stroke::Cap::Square ? hw * 1.5 : hw;
    if (rings.empty() || !inBox(box, p, reach)) return false;
    for (size_t r = 0; r < rings.size(); ++r) {
        if (!inBox(info[r].box, p, reach)) continue;
        const std::vector<Point>& ring = rings[r];
        const bool closed = info[r].closed;
        const size_t last = ring.size() - 1;
        if (last == 0 && nearSegment(p, ring[0], ring[0], hw, true, true, cap)) return true;
        for (size_t i = 0; i < last; ++i)
            if (nearSegment(p, ring[i], ring[i + 1], hw, !closed && i == 0, !closed && i + 1 == last, cap))
                return true;
        if (closed && last > 0 && nearSegment(p, ring[last], ring[0], hw, false, false, cap)) return true;
    }
    return false;
}

bool FlatPath::nearOutline(Point p, double distance) const {
    if (rings.empty() || !inBox(box, p, distance)) return false;
    for (size_t r = 0; r < rings.size(); ++r) {
        if (!inBox(info[r].box, p, distance)) continue;
        const std::vector<Point>& ring = rings[r];
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if (nearSegment(p, ring[j], ring[i], distance, false, false, Stroke::Cap::Round)) return true;
    }
    return false;
}

int TileCover::count() const { return static_cast<int>(std::count(covered.begin(), covered.end(), uint8_t{1})); }

void markCoveredTiles(const FlatPath& flat, FillRule rule, const Matrix& toDevice, TileCover& cover) {
    if (flat.rings.empty() || cover.cols <= 0 || cover.row1 <= cover.row0 || cover.size <= 0) return;
    const double t = cover.size;
    // cairo draws the curves within its own tolerance of them, a tenth of a pixel, and the rings
    // stray from them by the flattening tolerance times the scale at most.
    constexpr double kDrawTolerance = 0.1;
    const double margin = 1 + kDrawTolerance +
                          kFlattenTolerance * std::sqrt(toDevice.a * toDevice.a + toDevice.b * toDevice.b +
                                                        toDevice.c * toDevice.c + toDevice.d * toDevice.d);
    if (!std::isfinite(margin)) return;
    // Only tiles wholly inside the box can be covered.
    const Rect box = toDevice.applyToRect(flat.box);
    const int c0 = std::max(0, static_cast<int>(std::ceil(box.x / t)));
    const int c1 = std::min(cover.cols, static_cast<int>(std::floor(box.right() / t)));
    const int r0 = std::max(cover.row0, static_cast<int>(std::ceil(box.y / t)));
    const int r1 = std::min(cover.row1, static_cast<int>(std::floor(box.bottom() / t)));
    if (c0 >= c1 || r0 >= r1) return;
    const int nc = c1 - c0, nr = r1 - r0;
    std::vector<uint8_t> crossed(static_cast<size_t>(nc) * nr, 0);
    // Where the edges cross each row of tile centres, and which way they go.
    std::vector<std::vector<std::pair<double, int>>> crossings(static_cast<size_t>(nr));
    const auto clampRow = [&](double v) { return std::clamp(static_cast<int>(std::floor(v)), r0 - 1, r1); };
    const auto clampCol = [&](double v) { return std::clamp(static_cast<int>(std::floor(v)), c0 - 1, c1); };
    // Marks the tiles that the edge a-b comes within the margin of.
    const auto markEdge = [&](Point a, Point b) {
        const int first = std::max(r0, clampRow((std::min(a.y, b.y) - margin) / t));
        const int last = std::min(r1 - 1, clampRow((std::max(a.y, b.y) + margin) / t));
        for (int r = first; r <= last; ++r) {
            double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
            if (a.y != b.y) {
                // The part of the edge within the row's tiles, grown by the margin.
                double s0 = (r * t - margin - a.y) / (b.y - a.y), s1 = ((r + 1) * t + margin - a.y) / (b.y - a.y);
                if (s0 > s1) std::swap(s0, s1);
                s0 = std::max(0.0, s0);
                s1 = std::min(1.0, s1);
                if (s0 > s1) continue;
                const double x0 = a.x + (b.x - a.x) * s0, x1 = a.x + (b.x - a.x) * s1;
                lo = std::min(x0, x1);
                hi = std::max(x0, x1);
            }
            const int from = std::max(c0, clampCol((lo - margin) / t));
            const int to = std::min(c1 - 1, clampCol((hi + margin) / t));
            for (int c = from; c <= to; ++c) crossed[static_cast<size_t>(r - r0) * nc + (c - c0)] = 1;
        }
    };
    std::vector<Point> ring;
    for (const std::vector<Point>& source : flat.rings) {
        ring.clear();
        for (const Point& p : source) ring.push_back(toDevice.apply(p));
        const size_t n = ring.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point a = ring[j], b = ring[i];
            markEdge(a, b);
            // Rows whose centre line lies between the ends (half open, as the winding test has it).
            const int first = std::max(r0, static_cast<int>(std::floor(std::min(a.y, b.y) / t - 0.5)));
            const int last = std::min(r1 - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) / t - 0.5)));
            for (int r = first; r <= last; ++r) {
                const double y = (r + 0.5) * t;
                if ((a.y <= y) == (b.y <= y)) continue;
                crossings[static_cast<size_t>(r - r0)].push_back(
                    {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), b.y > a.y ? 1 : -1});
            }
        }
    }
    for (int r = r0; r < r1; ++r) {
        auto& row = crossings[static_cast<size_t>(r - r0)];
        std::sort(row.begin(), row.end());
        int wn = 0;
        size_t k = 0;
        for (int c = c0; c < c1; ++c) {
            const double x = (c + 0.5) * t;
            for (; k < row.size() && row[k].first < x; ++k) wn += row[k].second;
            const bool inside = rule == FillRule::EvenOdd ? (wn & 1) != 0 : wn != 0;
            if (inside && !crossed[static_cast<size_t>(r - r0) * nc + (c - c0)]) cover.set(c, r);
        }
    }
}

Rect VectorShape::bounds() const {
    Rect out;
    bool any = false;
    for (const ShapePath& path : paths) {
        if (path.flat.rings.empty()) continue;
        Rect r = path.flat.box;
        if (path.stroke) {
            const double hw = halfHitWidth(path.stroke->width);
            r = {r.x - hw, r.y - hw, r.width + 2 * hw, r.height + 2 * hw};
        }
        out = any ? unionOf(out, r) : r;
        any = true;
    }
    return out;
}

bool VectorShape::containsPoint(Point p) const {
    for (const ShapePath& path : paths) {
        if (path.fill.kind != Fill::Kind::None && path.flat.containsPoint(p, path.rule)) return true;
        if (path.stroke && path.flat.strokeContains(p, path.stroke->width, path.stroke->cap)) return true;
    }
    return false;
}

}  // namespace rt
