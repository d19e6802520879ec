/*
 * Applies the zones that act on a ball at the surface or above it: friction, flat heights, belts,
 * ducts, lifts and magnets. Apart from lift, an operation finds its clip, leaves if the ball is
 * outside, and then changes the ball's forces, velocity, friction or elevation. Those fields are
 * shared by all zones, so call order matters: some operations overwrite a value, some add to it,
 * and some keep the larger one. platform and lift also do work while the ball is elsewhere, for
 * the trajectory markers and the lift's record.
 */
#include "physics/zones_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/set.h"
#include "enums/courses.h"
#include "enums/platform.h"
#include "physics/ball_manager.h"
#include "physics/height_field.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf::Zones {
namespace {

// The course's pull hum while a magnet or a sucker holds the ball: louder for a larger zone.
void PullHum(PlayField& course, const rt::DisplayObject& clip) {
    course.phase = 0;
    // A zone 100 wide gives 0.75, and from about 134 the hum stays at 1. The target is set rather
    // than added to, so the last holding zone decides it.
    course.phasevoltarg = std::min(1.0, 0.015 * clip.width() / 2);
}

// The unit vector of the clip's local y axis, along which belts push.
rt::Point LocalY(const rt::DisplayObject& clip) {
    // The 90 degrees turn the clip's x axis into its y axis: rotation 0 gives (0, 1), rotation 90
    // gives (-1, 0).
    const double a = (clip.rotation() + 90) * std::numbers::pi / 180;
    return {std::cos(a), std::sin(a)};
}

// The aquarium's belts announce themselves by their number (1 to 4) as the ball rolls onto one.
void AnnounceBelt(PlayField& course, const BallManager& ball, std::string_view instname) {
    if (course.courseID / 2 != 0 || course.current_hole != C0holes::aquarium3) return;
    // Silent while the ball stays on the same belt; conveyor and radconveyor both update the name
    // compared here.
    if (ball.prevconvname == instname) return;
    const int belt = TrailingDigit(instname);
    if (belt < 0 || belt > 4) return;
    course.playSound("snd_exittannoy" + std::to_string(belt), SChan::gen, 1, 0, 0);
}

}  // namespace

bool damp(PlayField& course, BallManager& ball, int floor, std::string_view instname, double ffric) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    // Overwrites the friction, so of several overlapping damp zones the last one called wins.
    ball.fric_current = ffric;
    return true;
}

void axisdamp(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fdamp,
              std::string_view axis, bool needsground) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor, needsground)) return;
    // Any axis other than "x" means y. With fdamp 0.5 and its at 10, a call keeps 0.95 of that
    // velocity.
    double& v = axis == "x" ? ball.xv : ball.yv;
    v *= 1 - fdamp / course.its;
}

bool platform(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc,
              bool true_ifabove) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!clip) return false;
    // Must precede the inside test, because the markers sample the platform even when the ball is
    // not on it.
    course.TrajectoryHeights(HeightField::platform(), *clip, floor, fperc);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    // A positive height has to beat the surface found so far, while a negative one replaces it
    // whatever it is.
    if (!(fperc > ball.elev || fperc < 0)) return false;
    ball.elev = fperc;
    if (true_ifabove || ball.zp <= ball.cfloor * 100 + ball.elev) return true;
    // The elevation has been taken although the result is false; a ball too high to be on the
    // platform is reported through this field. On floor 1 with fperc 30, zp 130 is on it and 131
    // is above.
    ball.aboveplatform = clip;
    return false;
}

void additive(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return;
    Mark(ball, clip);
    // Adds to what stands, so order counts: from 0, a platform of 40 followed by 20 here gives 60,
    // but the reverse order gives 40.
    ball.elev += fperc;
}

bool conveyor(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
              double fdamp, double fcentre, bool needsground) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor, needsground)) return false;
    // Has to run before prevconvname is overwritten below, or no belt would ever look new.
    AnnounceBelt(course, ball, instname);
    // Set before the height test, so a ball flying over the belt also counts as on it. ramp reads
    // this flag and then withholds its slope push.
    ball.onconv = true;
    ball.prevconvname = instname;
    if (needsground && ball.lelevation >= 5) return false;  // flying over the belt
    const rt::Point p = LocalY(*clip);
    ball.xforce += p.x * fspeed;
    ball.yforce += p.y * fspeed;
    if (fdamp != 0) {
        // Each axis is damped by the other component of the belt's direction, so motion along the
        // belt is spared. At rotation 0 the push is along y, xv takes the full damping and yv
        // practically none.
        ball.xv *= 1 - fdamp / course.its * std::abs(p.y);
        ball.yv *= 1 - fdamp / course.its * std::abs(p.x);
    }
    if (fcentre != 0) {
        // A share of the velocity across the belt goes each sub-step, keeping the ball on it.
        const double nx = -p.y;
        const double ny = p.x;
        // The signed speed across the belt. With fcentre 1 half of it is removed on each call, and
        // the speed along the belt is unchanged.
        const double across = ball.xv * nx + ball.yv * ny;
        ball.xv -= nx * across * 0.5 * fcentre;
        ball.yv -= ny * across * 0.5 * fcentre;
    }
    return true;
}

bool radconveyor(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
                 double ffric) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    ball.onconv = true;
    ball.prevconvname = instname;
    ball.fric_current = ffric;
    const Reach r = ReachOf(*clip, ball);
    // The friction above already applies here; only the push is withheld, near the centre or in
    // flight.
    if (r.d <= 3 || ball.lelevation >= 5) return false;
    ball.xforce -= r.ux * fspeed;
    ball.yforce -= r.uy * fspeed;
    return true;
}

void block(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fx, double fy) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return;
    course.playSound("putt1", SChan::gen, 1, 0, ball.ballspeakerpan);
    ball.xv = 0;
    ball.yv = 0;
    // Assigned, not added: forces gathered from zones called earlier are dropped, and those called
    // later still add to it.
    ball.xforce = fx * course.its;
    ball.yforce = fy * course.its;
}

void airduct(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fx, double fy,
             double fz) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    const double k = (100 - (ball.zp - ball.cfz)) * 0.006;  // 0.6 on the surface, 0 at 100 above it
    if (!CollisionCheck(clip, course, ball, floor)) return;
    ball.xforce += fx;
    ball.yforce += fy;
    ball.zforce += k * fz;
    // Holds the ball at least 1 above cfz while it is over the duct.
    ball.zp = std::max(ball.zp, ball.cfz + 1);
    // High above the duct the lift turns negative; the hiss only falls silent there.
    course.volumeSound(SChan::balleffect, std::max(0.0, k));
}

void lift(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
          bool needsrider, bool burstable, double fstart, int lifttype) {
    const int id = TrailingDigit(instname);
    LiftRecord* rec = course.lift(id);  // null for a name that ends in no lift number
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!rec || !clip) return;
    // A height of -1 marks a lift not yet placed, so fstart applies once and later calls leave the
    // moving height alone.
    if (rec->height == -1) rec->height = fstart;
    rec->speed = fspeed;
    rec->floor = floor;
    rec->x = clip->x();
    rec->y = clip->y();
    rec->needsrider = needsrider;
    rec->width = clip->width();
    rec->depth = clip->height();
    rec->burstable = burstable;
    rec->kind = lifttype;
    // The index is in order here because a name without a valid lift number has already returned
    // with a null record.
    if (!course.liftguide[static_cast<std::size_t>(id)]) course.AddLiftGuide(id);
    if (course.mode != Mode::inmodel && CollisionCheck(clip, course, ball, floor)) {
        Mark(ball, clip);
        ball.onliftID = id;
        ball.elev = rec->height;
    }
    // Evaluated after boarding, so a ball that stepped on in this same call already counts as the
    // rider. On floor 1 with the lift at height 60, the first condition needs zp above 155.
    const bool closed = rec->height + floor * 100 < ball.zp + 5 || ball.cfloor > floor || ball.onliftID == id;
    Set::TempBorder(course.floors.get(), course.visgreens.get(), floor, instname, closed, 0, true);
    // A lift hands the ball on at 85, not at the 55 of the ramps.
    if (ball.elev > 85) ball.ElevThresh(course);
}

bool magnet(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpull, double ffric,
            bool needsground, bool needsfloor, bool fromstart, bool fade) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor, needsground)) return false;
    if (needsfloor && !TouchingFloor(ball)) return false;
    // Remembers this clip as the one the putt began in. The pull is then skipped while startramp
    // still names it, unless fromstart is set, yet the ball is still marked and the result is
    // still true.
    if (ball.hitball == 1) ball.startramp = clip;  // a ball putted from inside is let go
    if (clip != ball.startramp || fromstart) {
        const Reach r = ReachOf(*clip, ball);
        double k = 1;
        if (fade) {
            // Weaker for a fast ball and toward the rim; nothing (rather than a push) past the rim,
            // and a magnet of no radius holds nothing.
            const double radius = clip->scaleY() * 100;
            const double rim = radius > 0 ? std::max(0.0, 1 - r.d / radius) : 0;
            // At speed 2 and a quarter of the way to the rim, k is 0.6 * 0.75 = 0.45; from speed 5
            // upward it is 0.
            k = std::max(0.0, 5 - ball.speed) / 5 * rim;
        }
        if (r.d > 3) {
            ball.xforce -= r.ux * fpull * k;
            ball.yforce -= r.uy * fpull * k;
        }
        // Keeps the larger friction, so a weak magnet cannot undo stronger damping set earlier in
        // the pass.
        ball.fric_current = std::max(ball.fric_current, ffric * k);
        PullHum(course, *clip);
    }
    Mark(ball, clip);
    return true;
}

bool sucker(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpull, double ffric) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    const Reach r = ReachOf(*clip, ball);
    // Close to the centre the sideways pull stops, while friction and the upward force below go
    // on.
    if (r.d > 3) {
        ball.xforce -= r.ux * fpull;
        ball.yforce -= r.uy * fpull;
    }
    ball.fric_current = std::max(ball.fric_current, ffric);
    ball.zforce += 0.7;
    PullHum(course, *clip);
    Mark(ball, clip);
    return true;
}

}  // namespace nf::Zones
