/*
 * Computes the height fraction and slope push of a relief zone at a point. The named constructors
 * store a zone's placement and settings in a small value, and at() picks the formula for its kind.
 * Round and pyramid zones first take a straight slope from slopeSample, flip it if asked, and then
 * bend it with a profile; ramps bend their own fraction, and spirals use none. Sampling changes no
 * state, so points can be taken in any order.
 */
#include "physics/height_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/scene/display_object.h"

namespace nf {
namespace {

constexpr double degToRad = std::numbers::pi / 180;
constexpr double tinyDistance = 1e-8;

// A profile bends the linear fraction and scales the push by the steepness of the bent slope.
struct Shaped {
    double e;
    double push;
};

// Expects e in 0..1, where each curve still runs from 0 to 1. At e = 0.5 the rounded curve gives
// height 0.866 and push 0.536, its unsteep form 0.683 and 0.951. The unsteep forms cap the push at
// 1.5, where the plain ones reach 4. Past the ends a square root can go negative, which yields
// NaN.
Shaped shapeProfile(double e, int fcurve, bool unsteep) {
    switch (fcurve) {
        case 1: {
            const double round = std::sqrt(1 - (1 - e) * (1 - e));
            if (!unsteep) return {round, 4 * (1 - round)};
            const double gentle = e * (1 - e) + round * e;
            return {gentle, 3 * std::min(0.5, 1 - gentle)};
        }
        case -1: {
            const double hollow = 1 - std::sqrt(1 - e * e);
            if (!unsteep) return {hollow, 4 * hollow};
            const double gentle = 0.8 * e * e + hollow * (1 - 0.8 * e);
            return {gentle, 3 * std::min(0.5, gentle)};
        }
        case 2: {
            const double s = 1 - (std::cos(std::numbers::pi * e) + 1) / 2;
            return {s, 2 * std::sin(std::numbers::pi * s)};
        }
        default:
            return {e, 1};
    }
}

// Frustum faces have their own set: no gentle forms, and the S-curve makes a ridge halfway up.
Shaped shapeFace(double e, int fcurve) {
    switch (fcurve) {
        case 1: {
            const double round = std::sqrt(1 - (1 - e) * (1 - e));
            return {round, 4 * (1 - round)};
        }
        case -1: {
            const double hollow = 1 - std::sqrt(1 - e * e);
            return {hollow, 4 * hollow};
        }
        case 2: {
            // The height peaks at e = 0.5, so the push must change sign there: e = 0.25 gives
            // height 0.5 and push 2, e = 0.75 the same height and push -2.
            const double side = e > 0.5 ? -1 : 1;
            const double s = 1 - (std::cos(2 * std::numbers::pi * e) + 1) / 2;
            return {s, 2 * std::sin(std::numbers::pi * s) * side};
        }
        default:
            return {e, 1};
    }
}

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The slope of a bowl or a frustum face: `dis` from the centre (or the centre line), `rad` the
// outer reach, `toward` the unit direction from the point to the centre. A zone whose slope has
// no width (a zero scale, or all plateau) is a flat top out to its reach: no division by it.
HeightSample slopeSample(double dis, double rad, double inner, int fperc, double towardX, double towardY) {
    // Distance is counted from the plateau's edge, and onSlope has to be read before the second
    // clamp hides a negative value. For dis 60, rad 100 and inner 0.2, 40 of the slope's 80 units
    // are used, so e is 0.5. On the plateau e is practically 1 with no push; beyond the reach e
    // falls below 0.
    dis = std::max(tinyDistance, dis) - rad * inner;
    const bool onSlope = dis > 0;
    dis = std::max(tinyDistance, dis);
    const double r = rad * (1 - inner);
    HeightSample s;
    // Written as a negated test so that a negative or NaN width also leaves here.
    if (!(r > 0)) {
        s.e = onSlope ? 0 : 1;
        return s;
    }
    s.e = (r - dis) / r;
    s.slopeDistance = dis / r;
    if (onSlope) {
        // The minus sign turns the push away from the centre for a positive height and toward it
        // for a negative one.
        const double k = -0.18 * fperc / r;
        s.fx = k * towardX;
        s.fy = k * towardY;
    }
    return s;
}

// slopeDistance is left alone, so it still counts from the inner edge after a flip.
void flipSample(HeightSample& s) {
    s.e = 1 - s.e;
    s.fx = -s.fx;
    s.fy = -s.fy;
}

}  // namespace

ZoneFrame ZoneFrame::of(const rt::DisplayObject& clip) {
    return {clip.x(), clip.y(), clip.rotation(), clip.scaleX(), clip.scaleY()};
}

HeightField HeightField::platform() { return HeightField{}; }

HeightField HeightField::ramp(const ZoneFrame& zone, int fperc, int fcurve, bool symmetry, bool unsteep) {
    HeightField f;
    f.kind_ = Kind::ramp;
    f.zone_ = zone;
    f.fperc_ = fperc;
    f.fcurve_ = fcurve;
    f.symmetry_ = symmetry;
    f.unsteep_ = unsteep;
    return f;
}

HeightField HeightField::helix(const ZoneFrame& zone, int fperc, int fcwise, int fbase) {
    HeightField f;
    f.kind_ = Kind::helix;
    f.zone_ = zone;
    f.fperc_ = fperc;
    f.cwise_ = fcwise;
    f.base_ = fbase;
    return f;
}

HeightField HeightField::vortex(const ZoneFrame& zone, int fperc, int fcurve, double finner, bool fflip,
                                bool unsteep, int wide) {
    HeightField f;
    f.kind_ = Kind::vortex;
    f.zone_ = zone;
    f.fperc_ = fperc;
    f.fcurve_ = fcurve;
    f.inner_ = finner;
    f.flip_ = fflip;
    f.unsteep_ = unsteep;
    f.wide_ = wide;
    return f;
}

HeightField HeightField::wormhole(const ZoneFrame& zone, int fperc, double finner, bool fflip) {
    HeightField f = vortex(zone, fperc, -1, finner, fflip, true, 100);
    // Set after vortex() has filled the fields; this kind makes roundAt use the fixed profile in
    // place of fcurve_ and unsteep_.
    f.kind_ = Kind::wormhole;
    return f;
}

HeightField HeightField::pyramid(const ZoneFrame& zone, int fperc, int fcurve, double finner, bool fflip) {
    HeightField f;
    f.kind_ = Kind::pyramid;
    f.zone_ = zone;
    f.fperc_ = fperc;
    f.fcurve_ = fcurve;
    f.inner_ = finner;
    f.flip_ = fflip;
    return f;
}

HeightSample HeightField::at(double dx, double dy) const {
    switch (kind_) {
        case Kind::flat:
            return {1, 0, 0, 0};
        case Kind::ramp:
            return rampAt(dx, dy);
        case Kind::helix:
            return helixAt(dx, dy);
        case Kind::vortex:
        case Kind::wormhole:
            return roundAt(dx, dy);
        case Kind::pyramid:
            return pyramidAt(dx, dy);
    }
    return {};
}

HeightSample HeightField::rampAt(double dx, double dy) const {
    const double length = zone_.scaleY * 100;
    if (length == 0) return {};  // a ramp of no length is level floor
    const double a = (zone_.rotation + 90) * degToRad;
    const double ux = std::cos(a);
    const double uy = std::sin(a);
    // The offset runs from the point to the zone, hence the minus signs. With rotation 0 and
    // length 100, a point 25 further along +y has along 0.25 and e 0.75. With symmetry it gets e
    // 0.5 and dir -1, because the ridge lies ahead of it at 0.5.
    const double along = (-dx * ux - dy * uy) / length;
    double e = 1 - along;
    double dir = 1;
    if (symmetry_) {
        e = 1 - std::abs(2 * along - 1);
        dir = along < 0.5 ? -1 : 1;
    }
    const Shaped s = shapeProfile(e, fcurve_, unsteep_);
    const double k = 0.18 * fperc_ / length * dir * s.push;
    return {s.e, k * ux, k * uy, 0};
}

HeightSample HeightField::helixAt(double dx, double dy) const {
    const double span = 360.0 - base_;
    if (span == 0) return {};  // a spiral that never turns is level floor
    // The small addition keeps the division below finite at the centre, where the zero offset then
    // makes the push 0.
    const double dis = std::hypot(dx, dy) + 1e-9;
    const double theta = std::atan2(cwise_ * dx, dy) / degToRad;
    double e = (theta + base_) / span;
    // The mirrored angle and this reversal cancel in direction, so e grows the same way round for
    // both signs of cwise_ and the push needs no sign of its own. With base_ 90 and theta 45, e is
    // 135 / 270 = 0.5 before the reversal.
    if (cwise_ < 0) e = 1 - e;
    const double k = 0.05 * fperc_ / (dis * dis);
    return {e, k * dy, -k * dx, 0};
}

HeightSample HeightField::roundAt(double dx, double dy) const {
    const double dist = std::hypot(dx, dy);
    const double reach = std::max(tinyDistance, dist);
    HeightSample s = slopeSample(dist, zone_.scaleY * wide_, inner_, fperc_, dx / reach, dy / reach);
    // The flip has to come before the profile, so that the curve bends the flipped fraction.
    if (flip_) flipSample(s);
    Shaped shaped{s.e, 1};
    if (kind_ == Kind::wormhole) {
        shaped = shapeProfile(s.e, -1, true);
        // At zero or negative height only e follows the curve; the push stays that of a straight
        // slope.
        if (fperc_ <= 0) shaped.push = 1;
    } else {
        shaped = shapeProfile(s.e, fcurve_, unsteep_);
    }
    s.e = shaped.e;
    s.fx *= shaped.push;
    s.fy *= shaped.push;
    return s;
}

HeightSample HeightField::pyramidAt(double dx, double dy) const {
    // |dx / ratio| > |dy| with ratio = scaleX / scaleY, written without dividing by a scale.
    const bool xFace = std::abs(dx) * std::abs(zone_.scaleY) > std::abs(dy) * std::abs(zone_.scaleX);
    // The chosen face is the one giving the lower height, so the two agree on the diagonals. With
    // scales 2 and 1, no plateau and offset (120, 70), 120 is not above 140, so the y face gives
    // 0.3 where the x face would give 0.4.
    HeightSample s = xFace ? slopeSample(std::abs(dx), 100 * zone_.scaleX, inner_, fperc_, sign(dx), 0)
                           : slopeSample(std::abs(dy), 100 * zone_.scaleY, inner_, fperc_, 0, sign(dy));
    if (flip_) flipSample(s);
    const Shaped shaped = shapeFace(s.e, fcurve_);
    s.e = shaped.e;
    s.fx *= shaped.push;
    s.fy *= shaped.push;
    return s;
}

}  // namespace nf
