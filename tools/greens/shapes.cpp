/*
 * Builds rectangles, discs and bands as point lists, measures them, tests points against them and
 * writes them as path text. signedArea is the shared measure of direction: sameWinding reverses
 * the polygons it finds negative, so that overlapping pieces add up under a non-zero fill.
 * insideOutline rests on insidePolygon, and pathData formats each coordinate through number.
 */
#include "greens/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace greens {

Polygon rectPolygon(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Polygon discPolygon(double cx, double cy, double r, int sides) {
    Polygon p;
    p.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * std::numbers::pi * i / sides;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

std::vector<Polygon> bandPolygons(const std::vector<Point>& line, double width, bool closed) {
    std::vector<Polygon> out;
    const double h = width / 2;
    const size_t n = line.size();
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Point a = line[i], b = line[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        // (nx, ny) is the segment's normal, half the width long. The quad runs opposite to the
        // joint discs: from (0, 0) to (10, 0) at width 4 its signedArea is -40 while a disc's is
        // positive, so a non-zero fill of the band as one shape needs sameWinding first.
        const double nx = -dy / len * h, ny = dx / len * h;
        out.push_back({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }
    // Round joints keep corners closed; 16 sides are plenty for a wall a few units wide.
    for (const Point& p : line) out.push_back(discPolygon(p.x, p.y, h, 16));
    return out;
}

double signedArea(const Polygon& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& u = p[i];
        const Point& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

std::vector<Polygon> sameWinding(std::vector<Polygon> polygons) {
    for (Polygon& p : polygons)
        if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    return polygons;
}

bool insidePolygon(const Polygon& p, Point q) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const Point& a = p[i];
        const Point& b = p[j];
        // Counts the edges crossed to the right of q; an odd count means inside. The half-open y
        // test counts a corner shared by two edges once and skips level edges, so the divisor is
        // not zero here.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool insideOutline(const Outline& o, Point q) {
    if (!insidePolygon(o.outer, q)) return false;
    for (const Polygon& c : o.cuts)
        if (insidePolygon(c, q)) return false;
    return true;
}

std::string number(double v) {
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", r);
    return buf;
}

std::string pathData(const std::vector<Polygon>& polygons, bool closed) {
    std::string d;
    for (const Polygon& p : polygons) {
        if (p.size() < (closed ? 3u : 2u)) continue;
        if (!d.empty()) d += ' ';
        d += "M " + number(p[0].x) + " " + number(p[0].y);
        for (size_t i = 1; i < p.size(); ++i) d += " L " + number(p[i].x) + " " + number(p[i].y);
        if (closed) d += " Z";
    }
    return d;
}

}  // namespace greens
