#pragma once
// Zone clips added by code to the zone greens of the physics tests: a 60-unit square named
// `name` on `floor` at a model point, for the zone rows of a hole that the test greens lack.

#include <string>

#include "physics/zone_fixture.h"
#include "physics/zones_lookup.h"
#include "runtime/art/art_library.h"

namespace nf {

inline void AddSquareZone(ZoneField& course, int floor, const std::string& name, double x, double y) {
    auto square = rt::ArtLibrary::shared().create("GT_Square");
    square->setName(name);
    square->setPosition(x, y);
    square->setScale(0.6);
    Zones::GetZone(course.floors.get(), floor)->addChild(square);
}

}  // namespace nf
