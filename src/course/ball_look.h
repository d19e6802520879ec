#pragma once
// The rules of the ball's look that do not need the scene: how its ground shadow fades with
// height, how the see-through silhouette fades in and out when scenery covers the ball, and which
// flare label its energy plays.

#include <string>

#include "course/green_projection.h"
#include "runtime/scene/geom.h"

namespace nf {

// The shadow's alpha for a ball at height `z` over ground at `ground`: full on the ground, gone
// 41.7 units up and never negative; none at all over no floor.
double ShadowAlpha(double z, double ground, bool floorBelow);

// The shadow's point in the green layer: the ball's drawn x, and the ground point's projected y
// (no lift for the ball's size, no vibration).
rt::Point ShadowPoint(const GreenProjection& projection, double greenYScreen, double ballX3D, double x,
                      double y, double ground);

// One frame of the silhouette's alpha: up by 0.04 while the ball is covered (to at most 0.3),
// down by 0.06 while it is seen.
double SilhouetteAlpha(double alpha, bool covered);


}  // namespace nf
