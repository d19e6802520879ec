#pragma once
// The surface of one relief zone (ramp, spiral, mound or bowl, funnel, frustum, platform) as a
// function of a point. The zone operations evaluate it for the ball; the trajectory markers and
// the ramp guides evaluate the same function for points of their own, away from the ball, so a
// field is a small value that holds everything it needs and can be sampled anywhere.
//
// A sample is taken at the offset (dx, dy) = (zone x − point x, zone y − point y). It yields the
// height fraction e (1 = the zone's full height, 0 = the floor base; values outside 0..1 occur
// outside the zone's drawn shape, and NaN where a curved profile has no value there: no claim
// is ever made on NaN, and the guides break their line at it) and the slope push at that point.

namespace rt {
class DisplayObject;
}

namespace nf {

// Where a zone clip stands: registration point, heading and scale (scale 1 = 100 model units).
struct ZoneFrame {
    double x = 0;
    double y = 0;
    double rotation = 0;  // degrees, clockwise on screen
    double scaleX = 1;
    double scaleY = 1;

    static ZoneFrame of(const rt::DisplayObject& clip);
};

struct HeightSample {
    double e = 0;   // height fraction
    double fx = 0;  // slope push
    double fy = 0;
    // Bowls and frustums: the point's distance from the slope's inner edge over the slope's width
    // (0 on the plateau or at the throat); the flat floor of a dip is where it is below 0.02.
    double slopeDistance = 0;
};

class HeightField {
public:
    // Full height everywhere (a flat top).
    static HeightField platform();
    // A slope along the clip's local y axis: full height at the registration point, the floor
    // base one length (scaleY·100) along the axis; with `symmetry` a ridge (or trough) level at
    // both ends. `fperc` is the full height, which sizes the push.
    static HeightField ramp(const ZoneFrame& zone, int fperc, int fcurve, bool symmetry, bool unsteep);
    // A spiral ramp around the registration point turning with `fcwise` (±1) from `fbase` degrees.
    static HeightField helix(const ZoneFrame& zone, int fperc, int fcwise, int fbase);
    // A circular mound (positive height) or bowl of radius scaleY·wide whose inner share `finner`
    // of the radius is flat; `fflip` puts the full height at the rim instead.
    static HeightField vortex(const ZoneFrame& zone, int fperc, int fcurve, double finner, bool fflip, bool unsteep,
                              int wide);
    // A funnel: a vortex of width 100 with a fixed gentle concave profile.
    static HeightField wormhole(const ZoneFrame& zone, int fperc, double finner, bool fflip);
    // A rectangular frustum (or trench) of half-sizes scaleX·100 by scaleY·100 whose faces meet on
    // the diagonals, with a plateau of `finner` of each half-size.
    static HeightField pyramid(const ZoneFrame& zone, int fperc, int fcurve, double finner, bool fflip);

    HeightSample at(double dx, double dy) const;
    // The sample for a point in model coordinates.
    HeightSample atPoint(double px, double py) const { return at(zone_.x - px, zone_.y - py); }

    const ZoneFrame& zone() const { return zone_; }

private:
    enum class Kind { flat, ramp, helix, vortex, wormhole, pyramid };
    HeightSample rampAt(double dx, double dy) const;
    HeightSample helixAt(double dx, double dy) const;
    HeightSample roundAt(double dx, double dy) const;
    HeightSample pyramidAt(double dx, double dy) const;

    Kind kind_ = Kind::flat;
    ZoneFrame zone_;
    int fperc_ = 0;
    int fcurve_ = 0;
    bool unsteep_ = false;
    bool symmetry_ = false;
    bool flip_ = false;
    double inner_ = 0;
    double wide_ = 100;
    int cwise_ = 1;
    int base_ = 0;
};

}  // namespace nf
