#pragma once
// The readers of a hole source's sections, each filling its part of the hole, and the check of the
// whole hole once they are read.

#include <set>
#include <string>

#include "greens/hole_source.h"
#include "greens/source_fields.h"

namespace greens::reading {

// The looks a zone may be drawn with; the location's palette gives each its colour.
extern const std::set<std::string> kLooks;

// The floors with their ground and parts (hole_source_floors.cpp).
void readFloors(Reader& r, HoleSource& hole);
// The walls and the temporary walls of the gates (hole_source_floors.cpp).
void readWalls(Reader& r, HoleSource& hole);
// The zones other than the cup and the starts (hole_source_zones.cpp).
void readZones(Reader& r, HoleSource& hole);
// The cup, at the hole table's cup floor, and the starts (hole_source_zones.cpp).
void readCupAndStarts(Reader& r, HoleSource& hole, const HoleRow& row);
// The pickups (hole_source_zones.cpp).
void readPickups(Reader& r, HoleSource& hole);
// The way the hole is meant to be played (hole_source_route.cpp).
void readRoute(Reader& r, HoleSource& hole);
// The layers, props, areas, cues, stages and masks (hole_source_machinery.cpp).
void readMachinery(Reader& r, HoleSource& hole, const LocationSource& location);
// One emitter area, of a hole's machinery or of the location's end section (hole_source_machinery.cpp).
AreaSource readArea(Reader& a);

// The faults that need the whole hole (hole_check.cpp).
void checkHole(const HoleSource& hole, const HoleRow& row);

}  // namespace greens::reading
