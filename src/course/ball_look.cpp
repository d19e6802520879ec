/*
 * Stateless formulas for the ball's shadow and silhouette, so the silhouette's last alpha must be
 * passed back in.
 */
#include "course/ball_look.h"

#include <algorithm>

namespace nf {

double ShadowAlpha(double z, double ground, bool floorBelow) {
    if (!floorBelow) return 0;
    // 25 units up gives 1 - 0.6 = 0.4.
    return std::clamp(1 - (z - ground) * 0.024, 0.0, 1.0);
}

rt::Point ShadowPoint(const GreenProjection& projection, double greenYScreen, double ballX3D, double x,
                      double y, double ground) {
    return {ballX3D, projection.flat(x, y, ground).y + greenYScreen};
}

double SilhouetteAlpha(double alpha, bool covered) {
    return covered ? std::min(0.3, alpha + 0.04) : std::max(0.0, alpha - 0.06);
}


}  // namespace nf
