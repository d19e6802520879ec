/*
 * Converts between model points and the flat green plane; flat() and model() undo each other only
 * when given the same height.
 */
#include "course/green_projection.h"

#include <cmath>

#include "core/get.h"

namespace nf {

GreenProjection GreenProjection::turnedBy(double angle, double yscale, double floorgap) {
    const double radians = Get::rangle(angle);
    return {std::cos(radians), std::sin(radians), yscale, floorgap};
}

rt::Point GreenProjection::flat(double x, double y, double z) const {
    return {x * angcos - y * angsin, (x * angsin + y * angcos) * yscale - z * floorgap};
}

rt::Point GreenProjection::model(rt::Point f, double z) const {
    // Removes lift and squash before turning back: with 0.48 and 0.3, y 100 at height 200 projects
    // to -12, and (-12 + 60) / 0.48 is 100.
    const double u = (f.y + z * floorgap) / yscale;
    return {f.x * angcos + u * angsin, -f.x * angsin + u * angcos};
}

}  // namespace nf
