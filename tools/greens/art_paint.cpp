/*
 * Colours are scaled channel by channel, and green polygons are reshaped in ground coordinates
 * before the projection turns them into art points. For walls, facesOf gathers the visible sides
 * of every piece into one shared list, drawFaces sorts and shades that list, and the resulting
 * paths go to the caller's Paths in painting order.
 */
#include "greens/art_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace greens {
namespace {

struct Rgb {
    double r, g, b;
};

Rgb parse(const std::string& hex) {
    unsigned v = 0;
    std::sscanf(hex.c_str() + 1, "%x", &v);
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

std::string hex(Rgb c) {
    // Rounds, then clamps, so a brightened 220 * 1.25 = 275 becomes 255 and each channel fits the
    // two digits buf has room for.
    auto ch = [](double v) { return static_cast<unsigned>(std::clamp(std::lround(v), 0L, 255L)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

double depthOf(Point p) { return p.x * kViewX + p.y * kViewY; }

}  // namespace

std::string shade(const std::string& colour, double factor) {
    const Rgb c = parse(colour);
    return hex({c.r * factor, c.g * factor, c.b * factor});
}

Polygon project(const Projection& pr, const Polygon& p, double z) {
    Polygon out;
    out.reserve(p.size());
    for (const Point& q : p) out.push_back(pr.art(q.x, q.y, z));
    return out;
}

// The mean of the corners, not of the area, so closely spaced corners pull it their way; the
// polygon must not be empty.
Point centroid(const Polygon& p) {
    Point c;
    for (const Point& q : p) c = {c.x + q.x, c.y + q.y};
    return {c.x / double(p.size()), c.y / double(p.size())};
}

Polygon shrink(const Polygon& p, double factor) {
    const Point c = centroid(p);
    Polygon out;
    for (const Point& q : p) out.push_back({c.x + (q.x - c.x) * factor, c.y + (q.y - c.y) * factor});
    return out;
}

Polygon offset(const Polygon& p, double dx, double dy) {
    Polygon out;
    for (const Point& q : p) out.push_back({q.x + dx, q.y + dy});
    return out;
}

Polygon convexHull(Polygon p) {
    std::sort(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    auto cross = [](const Point& o, const Point& a, const Point& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    Polygon h(2 * p.size());
    size_t k = 0;
    // Popping on a zero cross product also drops duplicates and points along a straight edge.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The bound t keeps the way back from popping points of the first chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The way back ends on the starting point again, so the last entry is dropped.
    h.resize(k - 1);
    return h;
}

void facesOf(const Polygon& p, int outward, double top, double bottom, const Projection& pr, std::vector<Face>& out) {
    // Winding and outward together turn each edge's normal toward the void, whichever way the
    // outline was drawn.
    const double sense = (signedArea(p) > 0 ? 1 : -1) * outward;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        const double nx = dy / len * sense, ny = -dx / len * sense;
        // Edges facing away or seen exactly edge-on give no face.
        if (nx * kViewX + ny * kViewY <= 0) continue;
        out.push_back({{pr.art(a.x, a.y, top), pr.art(b.x, b.y, top), pr.art(b.x, b.y, bottom), pr.art(a.x, a.y, bottom)},
                       depthOf({(a.x + b.x) / 2, (a.y + b.y) / 2}),
                       nx * kLightX + ny * kLightY});
    }
}

void drawFaces(std::vector<Face>& faces, const std::string& colour, Paths& paths) {
    // Greater depth is nearer the viewer and must be painted last; this reorders the caller's
    // list.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
    // A face with normal (0, 1) has light -0.89, so its factor is about 0.66.
    for (const Face& f : faces) paths.fill({f.art}, shade(colour, 0.82 + 0.18 * f.light));
}

void paintWalls(const std::vector<WallPiece>& pieces, double top, const Palette& palette, const Projection& pr, Paths& out) {
    std::vector<Face> faces;
    std::vector<Polygon> shadows, rims;
    for (const WallPiece& w : pieces) {
        shadows.push_back(project(pr, offset(w.outline, 2.5, 2.5), top));
        facesOf(w.outline, 1, top + w.height, top, pr, faces);
        rims.push_back(project(pr, w.outline, top + w.height));
    }
    // Painted first so that faces and then rims cover it; uniting keeps overlapping shadows from
    // darkening twice.
    out.fill(shadows, palette.shadow, 0.18, true);
    drawFaces(faces, palette.wall, out);
    out.fill(rims, palette.rim, 1, true);
}

}  // namespace greens
