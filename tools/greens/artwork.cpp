// The course animation and the occlusion mask, drawn from the same geometry as the greens through
// the green projection: floor tops in the location's colours, darker side faces down to the floor
// below, soft shadows, raised wall rims, the cup, and each zone kind drawn the way it plays.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>

#include "greens/compile.h"

namespace greens {
namespace {

constexpr double kViewX = 0.6156614753256582, kViewY = 0.788010753606722;  // toward the viewer
constexpr double kLightX = -0.45, kLightY = -0.89;                          // light from the back left
constexpr int kDropFrames = 10;
constexpr double kDropHeight = 90;  // art units a layer falls through while it builds in

struct Rgb {
    double r, g, b;
};

Rgb parse(const std::string& hex) {
    unsigned v = 0;
    std::sscanf(hex.c_str() + 1, "%x", &v);
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

std::string hex(Rgb c) {
    auto ch = [](double v) { return static_cast<unsigned>(std::clamp(std::lround(v), 0L, 255L)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

std::string shade(const std::string& colour, double factor) {
    const Rgb c = parse(colour);
    return hex({c.r * factor, c.g * factor, c.b * factor});
}


const std::map<std::string, std::string> kLookColours = {
    {"ramp", "#c9a56b"},     {"bowl", "#8fbf5a"},  {"magnet", "#c0392b"}, {"rough", "#4f7d32"},
    {"sand", "#e3cf8f"},     {"water", "#3d8fd1"}, {"pit", "#1e2a16"},    {"pipe", "#5d6770"},
    {"conveyor", "#44484d"}, {"lift", "#e0b43a"},  {"platform", "#b9b2a4"}, {"pen", "#9a7b52"},
    {"grass", "#7cc653"},    {"plank", "#a8773f"}, {"cup", "#15140f"},    {"tee", "#d8efb8"},
    {"canopy", "#23421b"},
};

// One art symbol's worth of filled and stroked paths.
class Paths {
public:
    // Even-odd: a list of an outline and its cut-outs; use `unite` for polygons that overlap.
    void fill(const std::vector<Polygon>& polygons, const std::string& colour, double alpha = 1, bool unite = false) {
        const std::string d = pathData(unite ? sameWinding(polygons) : polygons);
        if (d.empty()) return;
        Json p = {{"d", d}, {"fill", colour}};
        if (unite) p["rule"] = "nonzero";
        if (alpha != 1) p["fillAlpha"] = alpha;
        paths_.push_back(std::move(p));
    }
    void stroke(const std::vector<Polygon>& lines, const std::string& colour, double width, double alpha = 1) {
        const std::string d = pathData(lines, false);
        if (d.empty()) return;
        paths_.push_back({{"d", d}, {"stroke", {{"width", width}, {"color", colour}, {"alpha", alpha}, {"cap", "round"}, {"join", "round"}}}});
    }
    bool empty() const { return paths_.empty(); }
    Json symbol(const std::string& name) const { return {{"name", name}, {"kind", "shape"}, {"paths", paths_}}; }

private:
    Json paths_ = Json::array();
};

Polygon project(const Projection& pr, const Polygon& p, double z) {
    Polygon out;
    out.reserve(p.size());
    for (const Point& q : p) out.push_back(pr.art(q.x, q.y, z));
    return out;
}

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

// The convex hull of the points (monotone chain), for the silhouette of a swept footprint.
Polygon convexHull(Polygon p) {
    std::sort(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    auto cross = [](const Point& o, const Point& a, const Point& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    Polygon h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

double depthOf(Point p) { return p.x * kViewX + p.y * kViewY; }

// A vertical face between two heights along one edge, for the sides of floors, walls and ramps.
struct Face {
    Polygon art;
    double depth;
    double light;
};

// The faces of an outline's edges that look toward the viewer. `outward` is +1 when the polygon's
// outside is the void (a floor's outline, a wall) and -1 for a cut-out, whose void is inside.
void facesOf(const Polygon& p, int outward, double top, double bottom, const Projection& pr, std::vector<Face>& out) {
    const double sense = (signedArea(p) > 0 ? 1 : -1) * outward;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        const double nx = dy / len * sense, ny = -dx / len * sense;
        if (nx * kViewX + ny * kViewY <= 0) continue;
        out.push_back({{pr.art(a.x, a.y, top), pr.art(b.x, b.y, top), pr.art(b.x, b.y, bottom), pr.art(a.x, a.y, bottom)},
                       depthOf({(a.x + b.x) / 2, (a.y + b.y) / 2}),
                       nx * kLightX + ny * kLightY});
    }
}

void drawFaces(std::vector<Face>& faces, const std::string& colour, Paths& paths) {
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
    for (const Face& f : faces) paths.fill({f.art}, shade(colour, 0.82 + 0.18 * f.light));
}

double profile(double e, int curve, bool unsteep) {
    e = std::clamp(e, 0.0, 1.0);
    switch (curve) {
        case 1:
            return unsteep ? e * (1 - e) + std::sqrt(1 - (1 - e) * (1 - e)) * e : std::sqrt(1 - (1 - e) * (1 - e));
        case -1:
            return unsteep ? 0.8 * e * e + (1 - std::sqrt(1 - e * e)) * (1 - 0.8 * e) : 1 - std::sqrt(1 - e * e);
        case 2:
            return 1 - (std::cos(std::numbers::pi * e) + 1) / 2;
        default:
            return e;
    }
}

struct Local {
    const ZoneSource& z;
    Point at(double lx, double ly) const {
        const double r = z.rotation * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
        const double x = lx * z.scaleX, y = ly * z.scaleY;
        return {z.x + x * c - y * s, z.y + x * s + y * c};
    }
};

std::string lookColour(const LocationSource& loc, const std::string& look) {
    const auto own = loc.palette.looks.find(look);
    return own != loc.palette.looks.end() ? own->second : kLookColours.at(look);
}

// A ramp as strips along its length, each at the heights its profile gives, lit by its slope, with
// chevrons pointing downhill; a raised ramp shows its side toward the viewer.
void drawRamp(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths) {
    constexpr int kStrips = 12;
    const Local local{z};
    auto elevation = [&](double d) {
        const double e = z.symmetry ? 1 - std::abs(2 * d - 1) : 1 - d;
        return profile(e, z.curve, z.unsteep) * z.height;
    };
    const std::string colour = lookColour(loc, z.look);
    const double r = z.rotation * std::numbers::pi / 180;
    const Point u{-std::sin(r), std::cos(r)};
    if (z.height > 0) {
        std::vector<Face> faces;
        for (const double side : {-50.0, 50.0}) {
            Polygon art;
            for (int i = 0; i <= kStrips; ++i) {
                const Point p = local.at(side, 100.0 * i / kStrips);
                art.push_back(pr.art(p.x, p.y, base + elevation(double(i) / kStrips)));
            }
            for (int i = kStrips; i >= 0; --i) {
                const Point p = local.at(side, 100.0 * i / kStrips);
                art.push_back(pr.art(p.x, p.y, base));
            }
            const Point n{std::cos(r) * (side > 0 ? 1 : -1), std::sin(r) * (side > 0 ? 1 : -1)};
            if (n.x * kViewX + n.y * kViewY > 0) faces.push_back({art, 0, n.x * kLightX + n.y * kLightY});
        }
        drawFaces(faces, shade(colour, 0.6), paths);
    }
    for (int i = 0; i < kStrips; ++i) {
        const double d0 = double(i) / kStrips, d1 = double(i + 1) / kStrips;
        const double z0 = base + elevation(d0), z1 = base + elevation(d1);
        const Point a = local.at(-50, 100 * d0), b = local.at(50, 100 * d0), c = local.at(50, 100 * d1), d = local.at(-50, 100 * d1);
        const Polygon art = {pr.art(a.x, a.y, z0), pr.art(b.x, b.y, z0), pr.art(c.x, c.y, z1), pr.art(d.x, d.y, z1)};
        const double dz = z1 - z0, run = 100 * z.scaleY / kStrips;
        const double downhill = dz < 0 ? 1 : -1;  // along u
        const double lit = (u.x * kLightX + u.y * kLightY) * downhill * std::min(1.0, std::abs(dz) / run * 1.5);
        paths.fill({art}, shade(colour, 1 + 0.3 * lit));
    }
    std::vector<Polygon> chevrons;
    for (const double d : {0.2, 0.45, 0.7}) {
        const double dz = elevation(d + 0.05) - elevation(d - 0.05);
        if (std::abs(dz) < 1e-6) continue;
        const double tip = dz < 0 ? 0.08 : -0.08;  // points downhill
        Polygon v;
        for (const auto& [lx, ld] : {std::pair{-18.0, d}, std::pair{0.0, d + tip}, std::pair{18.0, d}}) {
            const Point p = local.at(lx, 100 * ld);
            v.push_back(pr.art(p.x, p.y, base + elevation(ld) + 0.5));
        }
        chevrons.push_back(v);
    }
    paths.stroke(chevrons, shade(colour, 1.35), 2.2, 0.8);
}

// A bowl or mound as nested discs, each at the height of its radius, darker the deeper it lies.
void drawBowl(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths) {
    constexpr int kRings = 10;
    const double radius = 100 * z.scaleY, inner = radius * z.inner;
    const bool funnel = z.kind == "wormhole";
    auto elevation = [&](double rho) {
        double e = rho <= inner ? 1 : (radius - rho) / (radius - inner);
        if (z.flip) e = 1 - e;
        return (funnel ? profile(e, -1, true) : profile(e, z.curve, false)) * z.height;
    };
    const std::string colour = lookColour(loc, z.look);
    for (int k = 0; k <= kRings; ++k) {
        const double rho = k == kRings ? inner : radius - (radius - inner) * k / kRings;
        if (rho <= 0.5) break;
        const double h = elevation(rho);
        const double t = h / std::abs(z.height);  // -1 deepest .. 1 highest
        paths.fill({project(pr, discPolygon(z.x, z.y, rho), base + h)}, shade(colour, 1 + 0.3 * t));
    }
    paths.stroke({project(pr, discPolygon(z.x, z.y, radius), base)}, shade(colour, 0.7), 1.5, 0.7);
}

std::vector<Point> gridInside(const Polygon& p, double step) {
    double x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    std::vector<Point> out;
    int row = 0;
    for (double y = y0 + step / 2; y < y1; y += step, ++row)
        for (double x = x0 + step / 2 + (row % 2) * step / 2; x < x1; x += step)
            if (insidePolygon(p, {x, y})) out.push_back({x, y});
    return out;
}

void drawFlatZone(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths) {
    const Polygon outline = zoneOutline(z);
    const std::string colour = lookColour(loc, z.look);
    const Local local{z};
    auto flat = [&](const Polygon& p, double lift = 0) { return project(pr, p, base + lift); };
    const std::string& look = z.look;
    if (look == "cup") {
        const double r = 50 * z.scaleX;
        paths.fill({flat(discPolygon(z.x, z.y, r))}, shade(loc.palette.rim, 0.9));
        paths.fill({flat(discPolygon(z.x, z.y, r * 0.72))}, colour);
        paths.fill({flat(offset(discPolygon(z.x, z.y, r * 0.5), -1, -1))}, shade(colour, 0.6));
        return;
    }
    if (look == "tee") {
        paths.fill({flat(discPolygon(z.x, z.y, 50 * z.scaleX))}, colour, 0.85);
        paths.stroke({flat(discPolygon(z.x, z.y, 50 * z.scaleX))}, shade(colour, 0.7), 1);
        return;
    }
    if (look == "platform") {
        const double h = std::max(0.0, z.height);
        if (h > 0) {
            std::vector<Face> faces;
            facesOf(outline, 1, base + h, base, pr, faces);
            drawFaces(faces, shade(colour, 0.7), paths);
        }
        paths.fill({flat(outline, h)}, colour);
        return;
    }
    if (look == "pipe") {
        paths.fill({flat(outline)}, shade(colour, 1.25));
        paths.fill({flat(shrink(outline, 0.78))}, shade(colour, 0.35));
        paths.fill({flat(offset(shrink(outline, 0.5), -1, -1))}, "#050505");
        return;
    }
    paths.fill({flat(outline)}, colour, look == "water" ? 0.92 : 1);
    if (look == "water") {
        std::vector<Polygon> closed;
        for (Polygon& l : std::vector<Polygon>{flat(shrink(outline, 0.78)), flat(shrink(outline, 0.5))}) {
            l.push_back(l.front());
            closed.push_back(l);
        }
        paths.stroke(closed, "#bfe3ff", 1.4, 0.55);
    } else if (look == "rough" || look == "sand" || look == "pen") {
        std::vector<Polygon> dots;
        for (const Point& p : gridInside(outline, look == "pen" ? 10 : 7)) dots.push_back(flat(discPolygon(p.x, p.y, 1.1, 6)));
        paths.fill(dots, shade(colour, look == "sand" ? 0.85 : 0.7));
        if (look == "pen") {
            Polygon fence = flat(outline, 6);
            fence.push_back(fence.front());
            paths.stroke({fence}, shade(colour, 0.55), 2);
        }
    } else if (look == "pit" || look == "canopy") {
        paths.fill({flat(shrink(outline, 0.75))}, shade(colour, 0.55));
        if (look == "canopy") {
            std::vector<Polygon> leaves;
            for (const Point& p : gridInside(outline, 12)) leaves.push_back(flat(discPolygon(p.x, p.y, 4, 8), 2));
            paths.fill(leaves, shade(colour, 1.4), 0.8);
        }
    } else if (look == "conveyor") {
        std::vector<Polygon> chevrons;
        for (double ly = -35; ly <= 35; ly += 17.5) {
            Polygon v;
            for (const auto& [lx, dy] : {std::pair{-30.0, -8.0}, std::pair{0.0, 8.0}, std::pair{30.0, -8.0}}) {
                const Point p = local.at(lx, ly + dy);
                v.push_back(pr.art(p.x, p.y, base + 0.5));
            }
            chevrons.push_back(v);
        }
        paths.stroke(chevrons, "#f2c14e", 2.2, 0.9);
    } else if (look == "lift") {
        Polygon rim = flat(shrink(outline, 0.86));
        rim.push_back(rim.front());
        paths.stroke({rim}, "#1d1d1d", 2.5, 0.9);
        Polygon arrow;
        for (const auto& [lx, ly] : {std::pair{-20.0, 10.0}, std::pair{0.0, -22.0}, std::pair{20.0, 10.0}}) {
            const Point p = local.at(lx, ly);
            arrow.push_back(pr.art(p.x, p.y, base + 0.5));
        }
        paths.fill({arrow}, "#1d1d1d", 0.85);
    } else if (look == "grass") {
        std::vector<Polygon> tufts;
        for (const Point& p : gridInside(outline, 9)) tufts.push_back({pr.art(p.x - 1.5, p.y, base), pr.art(p.x, p.y, base + 6), pr.art(p.x + 1.5, p.y, base)});
        paths.stroke(tufts, shade(colour, 0.75), 1, 0.8);
    } else if (look == "plank") {
        std::vector<Polygon> seams;
        for (double ly = -40; ly <= 40; ly += 10) {
            const Point a = local.at(-50, ly), b = local.at(50, ly);
            seams.push_back({pr.art(a.x, a.y, base + 0.3), pr.art(b.x, b.y, base + 0.3)});
        }
        paths.stroke(seams, shade(colour, 0.6), 1, 0.8);
    } else if (look == "magnet") {
        std::vector<Polygon> rings;
        for (const double f : {0.75, 0.5, 0.25}) {
            Polygon ring = flat(shrink(outline, f));
            ring.push_back(ring.front());
            rings.push_back(ring);
        }
        paths.stroke(rings, "#f4f4f4", 1.5, 0.8);
    }
}

int lowerFloor(const HoleSource& hole, int n) {
    int below = 0;
    for (const FloorSource& f : hole.floors)
        if (f.floor < n) below = std::max(below, f.floor);
    return below;
}

// One floor's art: the shadow it casts, its sides, its top (the child "top", which the ball rolls
// on exactly), its zones and its walls.
std::string floorArt(const LocationSource& loc, const HoleSource& hole, const FloorSource& floor, Json& symbols) {
    const Projection pr = projectionFor(loc.rows[static_cast<size_t>(hole.index)]);
    const std::string prefix = loc.animation + "_" + hole.name + "_f" + std::to_string(floor.floor);
    const double top = 100.0 * floor.floor;
    const int below = lowerFloor(hole, floor.floor);
    const double depth = floor.depth > 0 ? floor.depth : below > 0 ? top - 100.0 * below : 40;
    const std::vector<Outline> ground = floor.restingGround();
    Json children = Json::array();
    // Each part is named for what it draws: shadow, sides, top, lip, zones, walls.
    auto add = [&](const Paths& p, const std::string& part) {
        if (p.empty()) return;
        symbols.push_back(p.symbol(prefix + "_" + part));
        children.push_back({{"symbol", prefix + "_" + part}, {"name", part}});
    };

    Paths shadow;
    for (const Outline& o : ground) {
        // The shadow falls on the highest floor whose ground lies under the piece; over the void
        // there is nothing to fall on.
        const Point c = centroid(o.outer);
        int under = 0;
        for (const FloorSource& f : hole.floors)
            if (f.floor < floor.floor && f.floor > under) {
                const std::vector<Outline> lower = f.restingGround();
                if (std::any_of(lower.begin(), lower.end(), [&](const Outline& g) { return insideOutline(g, c); })) under = f.floor;
            }
        if (under == 0) continue;
        // Three widening copies at low alpha read as one soft shadow.
        for (const double spread : {4.0, 8.0, 12.0})
            shadow.fill({project(pr, offset(o.outer, spread, spread * 0.6), 100.0 * under)}, loc.palette.shadow, 0.09);
    }
    add(shadow, "shadow");

    Paths sides;
    std::vector<Face> faces;
    for (const Outline& o : ground) {
        facesOf(o.outer, 1, top, top - depth, pr, faces);
        for (const Polygon& c : o.cuts) facesOf(c, -1, top, top - depth, pr, faces);
    }
    drawFaces(faces, loc.palette.side, sides);
    add(sides, "sides");

    Paths drawnTop;
    const std::string topColour = loc.palette.tops[static_cast<size_t>(floor.floor - 1)];
    for (const Outline& o : ground) {
        std::vector<Polygon> piece = {project(pr, o.outer, top)};
        for (const Polygon& c : o.cuts) piece.push_back(project(pr, c, top));
        drawnTop.fill(piece, topColour);
    }
    add(drawnTop, "top");

    Paths edges;  // a light lip along every edge gives the top its thickness
    std::vector<Polygon> lips;
    for (const Outline& o : ground) {
        Polygon l = project(pr, o.outer, top);
        l.push_back(l.front());
        lips.push_back(l);
    }
    edges.stroke(lips, shade(topColour, 1.25), 1.2, 0.7);
    add(edges, "lip");

    Paths zones;
    for (const ZoneSource& z : hole.zones) {
        if (z.floor != floor.floor || z.look == "none") continue;
        if (z.look == "ramp") drawRamp(z, top, loc, pr, zones);
        else if (z.look == "bowl") drawBowl(z, top, loc, pr, zones);
        else drawFlatZone(z, top, loc, pr, zones);
    }
    add(zones, "zones");

    Paths walls;
    std::vector<Face> wallFaces;
    std::vector<Polygon> shadows, tops;
    double rimHeight = 10;
    for (const WallSource& w : hole.walls) {
        if (w.floor != floor.floor) continue;
        rimHeight = w.height;
        for (const Polygon& p : w.pieces) {
            shadows.push_back(project(pr, offset(p, 2.5, 2.5), top));
            facesOf(p, 1, top + w.height, top, pr, wallFaces);
            tops.push_back(project(pr, p, top + w.height));
        }
    }
    walls.fill(shadows, loc.palette.shadow, 0.18, true);
    drawFaces(wallFaces, loc.palette.wall, walls);
    walls.fill(tops, loc.palette.rim, 1, true);
    add(walls, "walls");
    (void)rimHeight;

    symbols.push_back({{"name", prefix}, {"kind", "clip"}, {"children", children}});
    return prefix;
}

struct Layer {
    std::string name;
    std::vector<int> floors;
};

// The hole's layers back to front: the named ones and a layer "floor<n>" for every floor not in
// one, ordered by their lowest floor so higher floors are drawn over lower ones.
std::vector<Layer> layersOf(const HoleSource& hole) {
    std::vector<Layer> out;
    std::set<int> placed;
    for (const LayerSource& l : hole.layers) {
        out.push_back({l.name, l.floors});
        placed.insert(l.floors.begin(), l.floors.end());
    }
    for (const FloorSource& f : hole.floors)
        if (!placed.count(f.floor)) out.push_back({"floor" + std::to_string(f.floor), {f.floor}});
    for (Layer& l : out) std::sort(l.floors.begin(), l.floors.end());
    std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) {
        const int fa = a.floors.empty() ? 99 : a.floors.front(), fb = b.floors.empty() ? 99 : b.floors.front();
        return fa < fb;
    });
    return out;
}

// A key of a machinery clip's motion, in the clip's own units.
struct MotionKey {
    int frame;
    double x, y, rotation, alpha;
};

// The keys of a machinery clip's art: at rest on frame 1, played from frame 2, its finished look
// on its last frame; tweened between them.
std::vector<MotionKey> motionKeys(const PropSource& prop, const Projection& pr) {
    const int n = prop.frames;
    std::vector<MotionKey> keys = {{1, 0, 0, 0, 1}};
    if (prop.motion == "sway") {
        for (int f = 2; f < n; ++f) keys.push_back({f, 0, 0, 9 * std::sin(f * 1.3) * (1 - double(f) / n), 1});
        keys.push_back({n, 0, 0, 0, 1});
    } else if (prop.motion == "drop") {
        keys.push_back({n, 0, 60, 0, 0});
    } else if (prop.motion == "spin") {
        keys.push_back({std::max(2, n / 2), 0, 0, 180, 1});
        keys.push_back({n, 0, 0, 359, 1});
    } else if (prop.motion == "slide") {
        const Point a = pr.art(0, 0, 0), b = pr.art(prop.slide.x, prop.slide.y, 0);
        keys.push_back({n, (b.x - a.x) / prop.scale, (b.y - a.y) / prop.scale, 0, 1});
    }
    return keys;
}

// The motion on frame f, between the keys as the tween draws it.
MotionKey motionAt(const std::vector<MotionKey>& keys, int f) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const MotionKey& a = keys[i - 1];
        const MotionKey& b = keys[i];
        if (f > b.frame) continue;
        const double t = double(f - a.frame) / double(b.frame - a.frame);
        auto mix = [t](double u, double v) { return u + (v - u) * t; };
        return {f, mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.alpha, b.alpha)};
    }
    MotionKey last = keys.back();
    last.frame = f;
    return last;
}

// The props and areas of one hole as a tree: what stands on its own in the course animation or a
// layer, and what stands inside another prop.
class PropTree {
public:
    PropTree(const LocationSource& loc, const HoleSource& hole, const Projection& pr, Json& symbols,
             std::map<std::string, Json>& shared)
        : loc_(loc), hole_(hole), pr_(pr), symbols_(symbols), shared_(shared) {}

    // The symbol that draws the prop with everything inside it.
    std::string symbolOf(const PropSource& prop) {
        const std::string art = loc_.animation + "_scenery_" + prop.scenery;
        Json kids = prop.name.empty() ? Json::array() : kidsOf(prop.path(), prop);
        if (prop.frames > 1) return define(machineryClip(prop, art, std::move(kids)));
        if (kids.empty() && prop.symbol.empty()) return art;
        kids.insert(kids.begin(), Json{{"symbol", art}, {"name", "art"}});
        return define({{"name", ownName(prop)}, {"kind", "clip"}, {"children", kids}});
    }

    // An area's shape in the units of what it lies in: the course animation or a layer (both at
    // rest at the origin), or a prop, whose placement is taken out.
    std::string areaSymbol(const AreaSource& area, const PropSource* in) {
        std::vector<Polygon> art;
        for (const Polygon& p : area.pieces) {
            Polygon q = project(pr_, p, 100.0 * area.floor);
            if (in) {
                const Point at = placeOf(*in);
                for (Point& v : q) v = {(v.x - at.x) / in->scale, (v.y - at.y) / in->scale};
            }
            art.push_back(q);
        }
        const std::string symbol = loc_.animation + "_" + hole_.name + "_area_" + flat(area.parent, area.name);
        // Emitter areas are tested, never seen.
        symbols_.push_back({{"name", symbol}, {"kind", "shape"}, {"d", pathData(sameWinding(art))}, {"fill", "#ffffff"},
                            {"fillAlpha", 0}, {"rule", "nonzero"}});
        return symbol;
    }

    // The areas that lie in the layer named `layer`, standing still in it.
    Json areasIn(const std::string& layer) {
        Json kids = Json::array();
        for (const AreaSource& area : hole_.areas)
            if (area.parent == layer) kids.push_back({{"symbol", areaSymbol(area, nullptr)}, {"name", area.name}, {"x", 0}, {"y", 0}});
        return kids;
    }

    // The children of the prop at `path`: props and areas that lie inside it, placed where their
    // floors are drawn and, inside a machinery clip, moving with its art.
    Json kidsOf(const std::string& path, const PropSource& in) {
        Json kids = Json::array();
        std::vector<MotionKey> motion;
        if (in.frames > 1) motion = motionKeys(in, pr_);
        const Point origin = placeOf(in);
        for (const PropSource& kid : hole_.props) {
            if (kid.parent != path) continue;
            const Point at = placeOf(kid);
            Json child = {{"symbol", symbolOf(kid)}};
            if (!kid.name.empty()) child["name"] = kid.name;
            place(child, motion, {(at.x - origin.x) / in.scale, (at.y - origin.y) / in.scale}, kid.scale / in.scale);
            kids.push_back(child);
        }
        for (const AreaSource& area : hole_.areas) {
            if (area.parent != path) continue;
            Json child = {{"symbol", areaSymbol(area, &in)}, {"name", area.name}};
            place(child, motion, {0, 0}, 1);
            kids.push_back(child);
        }
        return kids;
    }

    Point placeOf(const PropSource& prop) const { return pr_.art(prop.x, prop.y, 100.0 * prop.floor); }

private:
    std::string ownName(const PropSource& prop) const {
        return !prop.symbol.empty() ? prop.symbol : loc_.animation + "_" + hole_.name + "_" + flat(prop.parent, prop.name);
    }
    // A child's symbol carries its parent's path, so "top.fore" and "mid.fore" are two symbols.
    static std::string flat(const std::string& parent, const std::string& name) {
        std::string out = parent.empty() ? name : parent + "_" + name;
        std::replace(out.begin(), out.end(), '.', '_');
        return out;
    }

    // A still child holds its place; a child of a machinery clip takes a key on every frame, its
    // offset turned and moved with the clip's art.
    static void place(Json& child, const std::vector<MotionKey>& motion, Point offset, double scale) {
        if (motion.empty()) {
            child["x"] = offset.x;
            child["y"] = offset.y;
            child["scaleX"] = child["scaleY"] = scale;
            return;
        }
        Json keys = Json::array();
        for (int f = 1; f <= motion.back().frame; ++f) {
            const MotionKey m = motionAt(motion, f);
            const double r = m.rotation * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
            keys.push_back({{"frame", f}, {"x", m.x + offset.x * c - offset.y * s}, {"y", m.y + offset.x * s + offset.y * c},
                            {"rotation", m.rotation}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", m.alpha}});
        }
        child["keys"] = keys;
    }

    // A machinery clip: at rest on frame 1, played from frame 2, its finished look on its last
    // frame or at a label that stops it.
    Json machineryClip(const PropSource& prop, const std::string& art, Json kids) const {
        const int n = prop.frames;
        Json keys = Json::array();
        for (const MotionKey& k : motionKeys(prop, pr_))
            keys.push_back({{"frame", k.frame}, {"x", k.x}, {"y", k.y}, {"rotation", k.rotation}, {"alpha", k.alpha}});
        Json actions = {{"1", "stop"}, {std::to_string(n), "stop"}};
        Json children = {{{"symbol", art}, {"name", "art"}, {"tween", true}, {"keys", keys}}};
        for (Json& kid : kids) children.push_back(std::move(kid));
        Json clip = {{"name", ownName(prop)}, {"kind", "clip"}, {"totalFrames", n}};
        if (!prop.labels.empty()) {
            Json labels = Json::object();
            for (const ClipLabel& l : prop.labels) {
                labels[l.label] = l.frame;
                if (l.stop) actions[std::to_string(l.frame)] = "stop";
            }
            clip["labels"] = labels;
        }
        clip["actions"] = actions;
        clip["children"] = children;
        return clip;
    }

    // A symbol is written once; a scenery clip type that several props name must be the same
    // clip every time.
    std::string define(Json symbol) {
        const std::string name = symbol["name"];
        if (const auto it = shared_.find(name); it != shared_.end()) {
            if (it->second != symbol)
                throw SourceFault(hole_.file, hole_.name, "symbol " + name, "is made differently by another prop");
            return name;
        }
        shared_[name] = symbol;
        symbols_.push_back(std::move(symbol));
        return name;
    }

    const LocationSource& loc_;
    const HoleSource& hole_;
    const Projection pr_;
    Json& symbols_;
    std::map<std::string, Json>& shared_;
};

// A layer's symbol: the art of its floors, the props and areas inside it, and with frames of its
// own a timeline that rests on frame 1 and at the labels that stop it.
Json layerSymbol(const std::string& name, const LayerSource* source, Json children) {
    Json symbol = {{"name", name}, {"kind", "clip"}};
    if (source && source->frames > 1) {
        symbol["totalFrames"] = source->frames;
        Json labels = Json::object(), actions = {{"1", "stop"}, {std::to_string(source->frames), "stop"}};
        for (const ClipLabel& l : source->labels) {
            labels[l.label] = l.frame;
            if (l.stop) actions[std::to_string(l.frame)] = "stop";
        }
        if (!labels.empty()) symbol["labels"] = labels;
        symbol["actions"] = actions;
    }
    symbol["children"] = std::move(children);
    return symbol;
}

}  // namespace

Json artworkSymbols(const LocationSource& loc, const std::vector<HoleSource>& holes) {
    Json symbols = Json::array();
    for (const auto& [name, paths] : loc.scenery) {
        Json ps = Json::array();
        for (const SceneryPath& p : paths) {
            Json j = {{"d", p.d}};
            if (!p.fill.empty()) j["fill"] = p.fill;
            if (p.fillAlpha != 1) j["fillAlpha"] = p.fillAlpha;
            if (!p.stroke.empty()) j["stroke"] = {{"width", p.strokeWidth}, {"color", p.stroke}, {"cap", "round"}, {"join", "round"}};
            ps.push_back(j);
        }
        symbols.push_back({{"name", loc.animation + "_scenery_" + name}, {"kind", "shape"}, {"paths", ps}});
    }

    Json children = Json::array(), labels = Json::object(), actions = Json::object();
    std::map<std::string, Json> shared;  // symbols props name themselves, by name
    auto label = [&](const std::string& name, int frame, const HoleSource& hole) {
        if (labels.contains(name))
            throw SourceFault(hole.file, hole.name, "label " + name, "the label is used by another section of the course");
        labels[name] = frame;
    };
    int frame = 1;
    for (const HoleSource& hole : holes) {
        const Projection pr = projectionFor(loc.rows[static_cast<size_t>(hole.index)]);
        const int first = frame;
        int last = first + hole.buildFrames + hole.restFrames - 1;
        label(hole.name, first, hole);
        label("ball_" + hole.name, first + hole.buildFrames, hole);
        for (const CueSource& c : hole.cues) label(c.label, first + c.frame, hole);
        actions[std::to_string(last)] = "stop";
        for (const StageSource& s : hole.stages) {
            label(s.label, last + 1, hole);
            last += s.frames;
            actions[std::to_string(last)] = "stop";
        }

        const std::vector<Layer> layers = layersOf(hole);
        const double stagger = layers.size() > 1 ? std::min(3.0, double(std::max(0, hole.buildFrames - kDropFrames)) / double(layers.size() - 1)) : 0;
        auto dropKeys = [&](size_t i, double x, double y, double scale) {
            const int start = first + static_cast<int>(std::lround(double(i) * stagger));
            const int end = std::min(start + kDropFrames, first + hole.buildFrames);
            Json keys = Json::array();
            keys.push_back({{"frame", first}, {"x", x}, {"y", y - kDropHeight}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", 0}});
            if (start > first) keys.push_back({{"frame", start}, {"x", x}, {"y", y - kDropHeight}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", 0}});
            if (end > start) keys.push_back({{"frame", end}, {"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", 1}});
            return keys;
        };
        PropTree tree(loc, hole, pr, symbols, shared);
        for (size_t i = 0; i < layers.size(); ++i) {
            const Layer& layer = layers[i];
            Json floorsOfLayer = Json::array();
            for (const int n : layer.floors)
                floorsOfLayer.push_back({{"symbol", floorArt(loc, hole, *hole.floor(n), symbols)}, {"name", "floor" + std::to_string(n)}});
            // Props inside the layer stand in it at rest and fall in with it.
            for (const PropSource& prop : hole.props) {
                if (!prop.inside || prop.layer != layer.name) continue;
                const Point at = tree.placeOf(prop);
                Json child = {{"symbol", tree.symbolOf(prop)}, {"x", at.x}, {"y", at.y}, {"scaleX", prop.scale}, {"scaleY", prop.scale}};
                if (!prop.name.empty()) child["name"] = prop.name;
                floorsOfLayer.push_back(child);
            }
            for (Json& kid : tree.areasIn(layer.name)) floorsOfLayer.push_back(std::move(kid));
            const auto source = std::find_if(hole.layers.begin(), hole.layers.end(), [&](const LayerSource& l) { return l.name == layer.name; });
            const std::string layerName = loc.animation + "_" + hole.name + "_" + layer.name;
            symbols.push_back(layerSymbol(layerName, source != hole.layers.end() ? &*source : nullptr, floorsOfLayer));
            children.push_back({{"symbol", layerName}, {"name", layer.name}, {"frames", {first, last}}, {"tween", true}, {"keys", dropKeys(i, 0, 0, 1)}});

            // Props stand in front of their layer, or of the layer that holds their floor.
            for (const PropSource& prop : hole.props) {
                const bool here = prop.layer.empty()
                                      ? std::find(layer.floors.begin(), layer.floors.end(), prop.floor) != layer.floors.end() ||
                                            (i + 1 == layers.size() && std::none_of(layers.begin(), layers.end(), [&](const Layer& l) {
                                                 return std::find(l.floors.begin(), l.floors.end(), prop.floor) != l.floors.end();
                                             }))
                                      : prop.layer == layer.name;
                if (!here || prop.inside || !prop.parent.empty()) continue;
                const Point at = tree.placeOf(prop);
                Json child = {{"symbol", tree.symbolOf(prop)}, {"frames", {first, last}}, {"tween", true}, {"keys", dropKeys(i, at.x, at.y, prop.scale)}};
                if (!prop.name.empty()) child["name"] = prop.name;
                children.push_back(child);
            }
        }
        for (const AreaSource& area : hole.areas)
            if (area.parent.empty())
                children.push_back({{"symbol", tree.areaSymbol(area, nullptr)}, {"name", area.name}, {"frames", {first, last}}});
        frame = last + 1;
    }
    const HoleSource& lastHole = holes.back();
    label("end", frame, lastHole);
    for (const CueSource& c : loc.endCues) label(c.label, frame + c.frame, lastHole);
    const int total = frame + loc.endFrames - 1;
    label("complete", total, lastHole);
    if (!loc.endAreas.empty()) {
        // The end section shows the last hole's view, so its areas are drawn through it.
        HoleSource end = lastHole;
        end.name = "end";
        end.areas = loc.endAreas;
        PropTree tree(loc, end, projectionFor(loc.rows[static_cast<size_t>(lastHole.index)]), symbols, shared);
        for (const AreaSource& area : loc.endAreas)
            children.push_back({{"symbol", tree.areaSymbol(area, nullptr)}, {"name", area.name}, {"frames", {frame, total}}});
    }
    actions[std::to_string(total)] = "stop";

    symbols.push_back({{"name", loc.animation + "_ballfront"}, {"kind", "clip"}});
    children.push_back({{"symbol", loc.animation + "_ballfront"}, {"name", "ballfront"}});
    symbols.push_back({{"name", loc.animation}, {"kind", "clip"}, {"totalFrames", total}, {"labels", labels},
                       {"actions", actions}, {"children", children}});
    return symbols;
}

Json maskSymbols(const LocationSource& loc, const std::vector<HoleSource>& holes) {
    Json symbols = Json::array(), children = Json::array(), labels = Json::object();
    // Frame 1 shows the ball everywhere; a labelled frame leaves out where artwork stands in front.
    const Polygon everywhere = rectPolygon(-6000, -4000, 12000, 8000);
    symbols.push_back({{"name", loc.mask + "_all"}, {"kind", "shape"}, {"d", pathData({everywhere})}, {"fill", "#ffffff"}});
    children.push_back({{"symbol", loc.mask + "_all"}, {"frames", 1}});
    int frame = 1;
    for (const HoleSource& hole : holes) {
        const Projection pr = projectionFor(loc.rows[static_cast<size_t>(hole.index)]);
        for (const MaskSource& m : hole.masks) {
            ++frame;
            if (labels.contains(m.label))
                throw SourceFault(hole.file, hole.name, "mask " + m.label, "the mask label is used by another hole");
            labels[m.label] = frame;
            std::vector<Polygon> polygons = {everywhere};
            for (const MaskCut& c : m.cuts) {
                Polygon swept = project(pr, c.footprint, 100.0 * m.floor + c.up);
                const Polygon low = project(pr, c.footprint, 100.0 * m.floor - c.down);
                swept.insert(swept.end(), low.begin(), low.end());
                polygons.push_back(convexHull(swept));
            }
            const std::string name = loc.mask + "_" + m.label;
            symbols.push_back({{"name", name}, {"kind", "shape"}, {"d", pathData(polygons)}, {"fill", "#ffffff"}, {"rule", "evenodd"}});
            children.push_back({{"symbol", name}, {"frames", frame}});
        }
    }
    symbols.push_back({{"name", loc.mask}, {"kind", "clip"}, {"totalFrames", frame}, {"labels", labels},
                       {"actions", {{"1", "stop"}}}, {"children", children}});
    return symbols;
}

}  // namespace greens
