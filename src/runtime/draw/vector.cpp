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
