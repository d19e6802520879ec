#pragma once
// Turns a location's hole sources into art-library symbols (docs/art-format.md): the greens symbol
// the physics tests the ball against, the course animation drawn from the same geometry through the
// green projection, and the occlusion mask.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "greens/hole_source.h"

namespace greens {

using Json = nlohmann::ordered_json;

// Model point to the course animation's own units (the camera layer) for one hole's green view.
struct Projection {
    double gx = 0, gy = 0, zoom = 2;
    Point art(double x, double y, double z) const;
};
Projection projectionFor(const HoleRow& row);

// Every hole in play order: the authored ones, and a plain stand-in green for each hole that has
// no source yet, so the whole course builds and plays through.
std::vector<HoleSource> playedHoles(const LocationSource& location);

// A zone's outline in model units (its unit shape scaled, turned and placed).
Polygon zoneOutline(const ZoneSource& zone);

// The symbols every location's greens place: zone unit shapes and the pickup marker class.
Json commonSymbols();
Json greensSymbols(const LocationSource& location, const std::vector<HoleSource>& holes);
Json artworkSymbols(const LocationSource& location, const std::vector<HoleSource>& holes);
Json maskSymbols(const LocationSource& location, const std::vector<HoleSource>& holes);

// Compiles the location folder into OUT/<greens symbol>.json and OUT/greens_common.json, each
// written whole to a temporary file and renamed, so a failed run leaves the last good art in place.
// Throws SourceFault for faults in the sources, std::runtime_error when a file can't be written.
std::vector<std::string> compileLocation(const std::string& folder, const std::string& outFolder);

}  // namespace greens
