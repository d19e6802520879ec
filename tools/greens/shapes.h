#pragma once
// Flat geometry of the hole sources: polygons in model units, the outlines of ground pieces with
// their cut-outs, and the path text both the collision greens and the artwork are drawn from.

#include <string>
#include <vector>

namespace greens {

struct Point {
    double x = 0, y = 0;
};

using Polygon = std::vector<Point>;

// A piece of ground: its outline and the holes cut into it.
struct Outline {
    Polygon outer;
    std::vector<Polygon> cuts;
};

// Circles are drawn as this many straight sides, in the collision greens and the artwork alike,
// so both hold exactly the same edge.
inline constexpr int kCircleSides = 48;

Polygon rectPolygon(double x, double y, double w, double h);
Polygon discPolygon(double cx, double cy, double r, int sides = kCircleSides);
// A band `width` wide along the line: one quad per segment and a round joint at every point.
std::vector<Polygon> bandPolygons(const std::vector<Point>& line, double width, bool closed);

double signedArea(const Polygon& p);
// The same polygons all running one way round, so a non-zero fill draws their union.
std::vector<Polygon> sameWinding(std::vector<Polygon> polygons);   // positive when the points run clockwise on screen
bool insidePolygon(const Polygon& p, Point q);
bool insideOutline(const Outline& o, Point q);  // in the outer part and in no cut

// "M x y L x y ... Z" for each polygon, numbers rounded to 1/1000; open lines (at least two
// points, no "Z") when `closed` is false.
std::string pathData(const std::vector<Polygon>& polygons, bool closed = true);
std::string number(double v);

}  // namespace greens
