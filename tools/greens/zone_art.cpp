/*
 * Turns one zone into filled and stroked polygons, appended to the caller's Paths through a
 * Projection. drawZone picks the painter by the zone's look: ramps and bowls compute heights from
 * a shared profile curve, and the other looks are painted on the zone's outline. Local carries
 * marks such as chevrons and seams from the zone's own axes into model units before they are
 * projected. Later shapes are meant to cover earlier ones, so the order of the paint calls is part
 * of each picture.
 */
#include "greens/zone_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace greens {
namespace {

const std::map<std::string, std::string> kLookColours = {
    {"ramp", "#c9a56b"},     {"bowl", "#8fbf5a"},  {"magnet", "#c0392b"}, {"rough", "#4f7d32"},
    {"sand", "#e3cf8f"},     {"water", "#3d8fd1"}, {"pit", "#1e2a16"},    {"pipe", "#5d6770"},
    {"conveyor", "#44484d"}, {"lift", "#e0b43a"},  {"platform", "#b9b2a4"}, {"pen", "#9a7b52"},
    {"grass", "#7cc653"},    {"plank", "#a8773f"}, {"cup", "#15140f"},    {"tee", "#d8efb8"},
    {"canopy", "#23421b"},
};

// Maps a share e of the way up to a share of the full height; each curve gives 0 at 0 and 1 at 1.
// Curve 1 bulges up along a quarter circle, -1 sags, 2 eases at both ends. At e = 0.5 they give
// about 0.87, 0.13 and 0.5; unsteep brings the first two to about 0.68 and 0.28. The clamp keeps
// the square roots real when rounding puts e just outside 0..1.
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

// Scales a local point first, then turns it by the rotation in degrees, then moves it to the
// zone's position; another order would skew turned zones with unequal scales. At scale 1 and 90
// degrees, (10, 0) lands 10 units along y from the zone's position. It holds a reference, so the
// zone must outlive it.
struct Local {
    const ZoneSource& z;
    Point at(double lx, double ly) const {
        const double r = z.rotation * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
        const double x = lx * z.scaleX, y = ly * z.scaleY;
        return {z.x + x * c - y * s, z.y + x * s + y * c};
    }
};

// The location's palette wins over the built-in table. A look found in neither throws
// std::out_of_range, which is why drawRamp asks for "conveyor" when the look is "beltramp": the
// table has no entry for that name.
std::string lookColour(const LocationSource& loc, const std::string& look) {
    const auto own = loc.palette.looks.find(look);
    return own != loc.palette.looks.end() ? own->second : kLookColours.at(look);
}

// A ramp as strips along its length, each at the heights its profile gives, lit by its slope, with
// chevrons pointing downhill (uphill on a belt, the way it carries the ball); a raised ramp shows
// its side toward the viewer.
void drawRamp(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths) {
    const bool belt = z.look == "beltramp";
    constexpr int kStrips = 12;
    const Local local{z};
    // d runs from 0 to 1 along local y 0 to 100. A plain ramp is at full height at d = 0 and meets
    // the floor at d = 1; a symmetric one peaks at d = 0.5, so d = 0.25 gives e = 0.5.
    auto elevation = [&](double d) {
        const double e = z.symmetry ? 1 - std::abs(2 * d - 1) : 1 - d;
        return profile(e, z.curve, z.unsteep) * z.height;
    };
    const std::string colour = lookColour(loc, belt ? "conveyor" : z.look);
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
            // The outward normal of this side, along local x. A side is kept when its normal leans
            // toward the viewer; the other would lie hidden behind the ramp.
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
        // A strip is brighter when its downhill side faces the light and darker when it faces
        // away, in proportion to its steepness. A straight ramp 25 high over 100 long has a slope
        // of 0.25 and takes 0.375 of the effect; from a slope of 2/3 on the effect is full.
        const double lit = (u.x * kLightX + u.y * kLightY) * downhill * std::min(1.0, std::abs(dz) / run * 1.5);
        paths.fill({art}, shade(colour, 1 + 0.3 * lit));
    }
    std::vector<Polygon> chevrons;
    for (const double d : {0.2, 0.45, 0.7}) {
        const double dz = elevation(d + 0.05) - elevation(d - 0.05);
        if (std::abs(dz) < 1e-6) continue;
        // On a symmetric ramp the slope at d = 0.2 still rises, so the tip goes to 0.12, back
        // down; at 0.7 it falls and the tip goes to 0.78. A belt swaps both.
        const double tip = (dz < 0) != belt ? 0.08 : -0.08;  // points downhill, or up a belt
        Polygon v;
        for (const auto& [lx, ld] : {std::pair{-18.0, d}, std::pair{0.0, d + tip}, std::pair{18.0, d}}) {
            const Point p = local.at(lx, 100 * ld);
            v.push_back(pr.art(p.x, p.y, base + elevation(ld) + 0.5));
        }
        chevrons.push_back(v);
    }
    paths.stroke(chevrons, belt ? "#f2c14e" : shade(colour, 1.35), 2.2, 0.8);
}

// A bowl or mound as nested discs, each at the height of its radius, darker the deeper it lies.
void drawBowl(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths) {
    constexpr int kRings = 10;
    const double radius = 100 * z.scaleY, inner = radius * z.inner;
    const bool funnel = z.kind == "wormhole";
    auto elevation = [&](double rho) {
        // e is 0 at the rim and 1 from the inner radius inward, so the middle reaches z.height: a
        // dip when negative, a mound when positive. flip swaps the two ends. Testing rho against
        // inner first also avoids dividing by zero when inner equals the radius.
        double e = rho <= inner ? 1 : (radius - rho) / (radius - inner);
        if (z.flip) e = 1 - e;
        return (funnel ? profile(e, -1, true) : profile(e, z.curve, false)) * z.height;
    };
    const std::string colour = lookColour(loc, z.look);
    for (int k = 0; k <= kRings; ++k) {
        // Discs go from the rim inward, each covering the middle of the one before. The last takes
        // inner itself, so rounding can't leave it short of the full height. With radius 100 and
        // inner 0 they are 100, 90 and so on to 10, and the loop ends at 0.
        const double rho = k == kRings ? inner : radius - (radius - inner) * k / kRings;
        if (rho <= 0.5) break;
        const double h = elevation(rho);
        const double t = h / std::abs(z.height);  // -1 deepest .. 1 highest
        paths.fill({project(pr, discPolygon(z.x, z.y, rho), base + h)}, shade(colour, 1 + 0.3 * t));
    }
    paths.stroke({project(pr, discPolygon(z.x, z.y, radius), base)}, shade(colour, 0.7), 1.5, 0.7);
}

// Points spaced by step, with every second row shifted half a step so the marks don't line up in
// columns. A box 30 by 20 at step 10 gets x = 5, 15, 25 in the first row and 10, 20 in the second.
// The polygon must not be empty, and since just the point is tested, a mark drawn around it can
// reach over the edge.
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

// The cup, tee, platform and pipe paint themselves whole and return early. The others share one
// fill of the outline and add their marks on top; a look known to the palette but to no branch
// here keeps the plain fill.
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
        // The top goes on after the sides, at their upper edge. A negative height was raised to 0
        // above, so such a platform lies level with the floor.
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
        // Five chevrons, at -35, -17.5, 0, 17.5 and 35, pointing toward positive local y. With 8
        // units either way they stay within -43..43, inside the 50 that the seams of a plank also
        // take as the edge.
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

}  // namespace

void drawZone(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths) {
    if (z.look == "ramp" || z.look == "beltramp") drawRamp(z, base, loc, pr, paths);
    else if (z.look == "bowl") drawBowl(z, base, loc, pr, paths);
    else drawFlatZone(z, base, loc, pr, paths);
}

}  // namespace greens
