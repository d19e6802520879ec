#pragma once
// The drawing pieces the hole artwork is made of: filled and stroked paths of one symbol, colours
// shaded by a factor, polygons projected through the green view, and the vertical faces of an
// outline lit from the back left.

#include <string>
#include <vector>

#include "greens/compile.h"

namespace greens {

inline constexpr double kViewX = 0.6156614753256582, kViewY = 0.788010753606722;  // toward the viewer
inline constexpr double kLightX = -0.45, kLightY = -0.89;                          // light from the back left
inline constexpr double kGateHeight = 10;  // a gate's drawn rim above its ground, a wall's by default

// The colour (#rrggbb) with each channel multiplied by `factor`, clamped to 0..255.
std::string shade(const std::string& colour, double factor);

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

Polygon project(const Projection& pr, const Polygon& p, double z);
Point centroid(const Polygon& p);
Polygon shrink(const Polygon& p, double factor);  // toward the centroid
Polygon offset(const Polygon& p, double dx, double dy);
// The convex hull of the points (monotone chain), for the silhouette of a swept footprint.
Polygon convexHull(Polygon p);

// A vertical face between two heights along one edge, for the sides of floors, walls and ramps.
struct Face {
    Polygon art;
    double depth;
    double light;
};

// The faces of an outline's edges that look toward the viewer. `outward` is +1 when the polygon's
// outside is the void (a floor's outline, a wall) and -1 for a cut-out, whose void is inside.
void facesOf(const Polygon& p, int outward, double top, double bottom, const Projection& pr, std::vector<Face>& out);
// The faces back to front, each shaded by its light.
void drawFaces(std::vector<Face>& faces, const std::string& colour, Paths& paths);

// A wall's outline and how high its rim stands above the ground it stands on.
struct WallPiece {
    Polygon outline;
    double height;
};
// Walls on the ground at `top` as the art draws them: a soft shadow, the faces toward the viewer
// and a light rim, in the palette's colours.
void paintWalls(const std::vector<WallPiece>& pieces, double top, const Palette& palette, const Projection& pr, Paths& out);

}  // namespace greens
