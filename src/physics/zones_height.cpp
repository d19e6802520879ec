#include "physics/zones_height.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "physics/ball_manager.h"
#include "physics/height_field.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_lookup.h"

namespace nf::Zones {
namespace {

// A raise takes the surface where it is higher than what stands, a dip where it is lower; a zone of
// height 0 never does. NaN (a curved profile sampled off its zone) never takes it.
bool Claims(int fperc, double height, double elev) {
    if (fperc > 0) return height > elev;
    if (fperc < 0) return height < elev;
    return false;
}

// A landing on a slope turns part of the fall into a sideways push and takes it off the bounce;
// a ball already rolling there just gets the slope's push.
void ZtoXYvels(const PlayField& course, BallManager& ball, double fx, double fy) {
    const bool landing = ball.stopwatch_pOnGround < course.sessionTime() - 300 && ball.zp < ball.cfloor * 100 + ball.elev;
    if (landing) {
        const double m = ball.zv < -5 ? 1 - 2 * (ball.zv + 5) : 1;
        const double sx = fx >= 0 ? -1 : 1;
        const double sy = fy >= 0 ? -1 : 1;
        const double ax = std::max(0.0, 1 - 0.5 * ball.xv * sx);
        const double ay = std::max(0.0, 1 - 0.5 * ball.yv * sy);
        ball.zdeflect = 2 * std::hypot(fx * ax * m, fy * ay * m);
        const double bx = std::max(0.0, 1 + 0.25 * ball.xv * sx);
        const double by = std::max(0.0, 1 + 0.25 * ball.yv * sy);
        fx *= bx * m * 0.6;
        fy *= by * m * 0.6;
    }
    ball.xforce += fx;
    ball.yforce += fy;
}

// Steps every relief zone shares before its own claim: the guides and the markers sample the field,
// then the inside test; on success the ball is marked and the field sampled under it.
struct Relief {
    rt::DisplayObject* clip = nullptr;
    HeightSample under;
};

template <class MakeField>
bool Enter(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, bool needsground,
           MakeField make, Relief& out) {
    out.clip = GetClip(course, floor, instname);
    if (!out.clip) return false;
    const HeightField field = make(ZoneFrame::of(*out.clip));
    course.RampGuideScan(field, *out.clip, floor, fperc);
    course.TrajectoryHeights(field, *out.clip, floor, fperc);
    if (!CollisionCheck(out.clip, course, ball, floor, needsground)) return false;
    Mark(ball, out.clip);
    out.under = field.atPoint(ball.xp, ball.yp);
    return true;
}

// A ball on the surface of a bowl or frustum: on the flat floor of a straight or concave dip it
// settles (no push, and the settling friction when there is one), except at the very centre,
// where nothing changes; anywhere else the slope pushes it.
void SlopeOrSettle(const PlayField& course, BallManager& ball, int fperc, int fcurve, const HeightSample& s,
                   std::optional<double> settleFric) {
    if (!(fperc <= 0 && fcurve <= 0 && s.slopeDistance < 0.02)) {
        ZtoXYvels(course, ball, s.fx, s.fy);
        return;
    }
    if (s.e >= 0.999) return;
    if (settleFric) ball.fric_current = *settleFric;
    ball.xforce = 0;
    ball.yforce = 0;
}

}  // namespace

bool ramp(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcurve,
          bool symmetry, bool unsteep, int ceiling) {
    Relief r;
    const auto make = [&](const ZoneFrame& z) { return HeightField::ramp(z, fperc, fcurve, symmetry, unsteep); };
    if (!Enter(course, ball, floor, instname, fperc, true, make, r)) return false;
    const double height = r.under.e * fperc;
    // Once the ball has gone up a floor in this sub-step no ramp of the old floor takes it back.
    if (ball.rampup == 0 && Claims(fperc, height, ball.elev)) {
        ball.elev = height;
        if (ceiling != -1) {
            const double top = std::trunc(floor * 100 + ball.elev + ceiling);
            if (ball.zp > top) {
                ball.zp = top;
                ball.zv = 0;
            }
        }
        if (ball.zp < ball.cfloor * 100 + height + 4 && !ball.onconv) ZtoXYvels(course, ball, r.under.fx, r.under.fy);
    }
    ball.ElevThresh(course);
    return true;
}

bool helix(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcwise,
           int fbase) {
    Relief r;
    const auto make = [&](const ZoneFrame& z) { return HeightField::helix(z, fperc, fcwise, fbase); };
    if (!Enter(course, ball, floor, instname, fperc, false, make, r)) return false;
    ball.cgroundzone = true;  // a spiral may stand over a gap in the floor
    // The claim compares the fraction itself, not the height: the spiral takes the ball wherever no
    // zone before it raised the surface and the ball is not well below the floor base.
    const double e = r.under.e;
    if (e > ball.elev && ball.zp > ball.cfloor * 100 + e + 2 * ball.zv - 5) {
        ball.elev = e * fperc;
        if (ball.zp < ball.cfloor * 100 + ball.elev + 4) ZtoXYvels(course, ball, r.under.fx, r.under.fy);
        ball.ElevThresh(course);
    }
    return true;
}

void cog(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed, int fcwise) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!clip) return;
    const double scale = clip->scaleX();
    if (rt::DisplayObject* twin = GetVisClip(course, floor, instname); twin && scale != 0) {
        twin->setRotation(std::fmod(course.shellFrame() * (fspeed / scale) * fcwise * 2.5, 360.0));
    }
    if (!CollisionCheck(clip, course, ball, floor, false)) return;
    ball.cgroundzone = true;
    Mark(ball, clip);
    if (ball.zp >= ball.cfloor * 100 + 4) return;
    const double dx = clip->x() - ball.xp;
    const double dy = clip->y() - ball.yp;
    const double dis = std::hypot(dx, dy) + 1e-9;
    const double rad = 100 * scale;
    // The disc's surface speed grows with the distance from the hub.
    const double k = 0.1 * fspeed * fcwise * ((rad != 0 ? dis / rad : 0) + 0.1);
    ball.xforce += k * dy / dis;
    ball.yforce += k * -dx / dis;
    ball.fric_current = 0.04;
}

bool vortex(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcurve,
            double finner, bool fflip, double ffric, bool unsteep, int wide, bool needsground) {
    Relief r;
    const auto make = [&](const ZoneFrame& z) {
        return HeightField::vortex(z, fperc, fcurve, finner, fflip, unsteep, wide);
    };
    if (!Enter(course, ball, floor, instname, fperc, needsground, make, r)) return false;
    const double height = r.under.e * fperc;
    if (!Claims(fperc, height, ball.elev)) return false;
    ball.elev = height;
    if (ball.zp < ball.cfloor * 100 + ball.elev + 4) SlopeOrSettle(course, ball, fperc, fcurve, r.under, ffric);
    ball.ElevThresh(course);
    if (fcurve == 1 && ball.speed < 0.6) ball.fric_current = 0.05;
    if (!needsground) ball.cgroundzone = true;
    return true;
}

void wormhole(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, double finner,
              bool fflip, std::string_view type) {
    Relief r;
    const auto make = [&](const ZoneFrame& z) { return HeightField::wormhole(z, fperc, finner, fflip); };
    if (!Enter(course, ball, floor, instname, fperc, true, make, r)) return;
    const double height = r.under.e * fperc;
    if (!Claims(fperc, height, ball.elev)) return;
    ball.elev = height;
    ball.zv = 0;
    ball.xforce += r.under.fx;
    ball.yforce += r.under.fy;
    if (type == "science") {
        ball.zp = floor * 100 + ball.elev;
        ball.SetSizeTarget(3.5 - 3.5 * r.under.e);
        course.phase = 1 - std::min(1.0, std::abs(r.under.e));
        course.phasevoltarg = std::min(1.0, course.phasevoltarg + 0.1);
    }
    ball.ElevThresh(course);
}

bool rotary(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed, bool linear) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    const double dx = clip->x() - ball.xp;
    const double dy = clip->y() - ball.yp;
    const double dis = std::hypot(dx, dy) + 1e-9;
    const double k = linear ? 0.0002 * fspeed * dis : 5 * fspeed / dis;
    ball.xforce += k * dy / dis;
    ball.yforce += k * -dx / dis;
    return true;
}

bool pyramid(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc, int fcurve,
             double finner, bool fflip, double ffric) {
    Relief r;
    const auto make = [&](const ZoneFrame& z) { return HeightField::pyramid(z, fperc, fcurve, finner, fflip); };
    if (!Enter(course, ball, floor, instname, fperc, true, make, r)) return false;
    const double height = r.under.e * fperc;
    if (!Claims(fperc, height, ball.elev)) return false;
    ball.elev = height;
    if (ffric != -1) ball.fric_current = ffric;
    // Its friction is its own above; settling leaves it.
    if (ball.zp < ball.cfloor * 100 + ball.elev + 4) SlopeOrSettle(course, ball, fperc, fcurve, r.under, std::nullopt);
    ball.ElevThresh(course);
    return true;
}

}  // namespace nf::Zones
