#pragma once
// Each zone kind drawn the way it plays, on the floor top at height `base`: a ramp as lit strips
// with chevrons downhill, a bowl or mound as nested discs, and flat zones by their look (the cup,
// tee, water, rough, conveyor, lift and the rest).

#include "greens/art_paint.h"

namespace greens {

void drawZone(const ZoneSource& z, double base, const LocationSource& loc, const Projection& pr, Paths& paths);

}  // namespace greens
