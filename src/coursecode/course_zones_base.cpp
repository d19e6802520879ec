/*
 * Decides each physics sub-step which floor carries the ball, moves the lifts and feeds the
 * scripts' cup tests. Check tests the ground under the ball, lets FrameZones add its own, and
 * steps the ball down while neither holds it. The cgroundzone and onliftID flags on the ball tie
 * the parts together: OperateLifts reads both to decide whether and which way a lift moves. The
 * three cup helpers differ only in the relaunch floor, position and velocity they hand to
 * Zones::holecheck.
 */
#include "coursecode/course_zones_base.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "enums/courses.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/play_field.h"
#include "physics/zones_cup.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

// The ball leaves its floor: floor 1 when it is below the surface, any higher floor once it is
// within a unit of the floor's base.
void NotOnFloor(BallManager& ball) {
    if (ball.cfloor < 1) return;
    // On floor 3 a ball at height 300.5 drops, since 0.5 is under 1, while one at 301 stays.
    const bool drops = ball.cfloor == 1 ? ball.zp < 100 + ball.elev : ball.zp - 100 * ball.cfloor < 1;
    if (!drops) return;
    --ball.cfloor;
    // Uses the elev left by the pass just made; Check zeroes elev before the next pass but does
    // not recompute cfz.
    ball.cfz = ball.cfloor * 100 + ball.elev;
}

bool OverGround(PlayField& course, const BallManager& ball) {
    if (ball.cfloor > PlayField::floorTot) return false;  // no layer above floor 9
    if (course.abstractmode && ball.cfloor == 4) return true;  // all of a trip's floor 4 is ground
    // A missing layer is traced and counts as no ground, so the ball can fall through to the floor
    // below.
    const rt::Clip* ground = Zones::GetMovOnFloor(course.floors.get(), ball.cfloor);
    if (!ground) {
        course.TraceGreensFault("zone pass: no ground layer l" + std::to_string(ball.cfloor) +
                                ".mov.floor in the greens; the floor has no ground");
        return false;
    }
    return greens::ShapeContains(*ground, *course.floors, course.ballglobalx, course.ballglobaly);
}

struct LiftSound {
    const char* name;
    double volume;
    int variants;
};

// The sounds of a lift kind starting to rise and starting to sink; a normal lift is silent.
const LiftSound* LiftSounds(int kind, bool rising) {
    // The mechanical sound serves both directions, so rising matters only for the inflatable
    // kinds.
    static const LiftSound slowUp{"snd_inflateslow", 0.8, 2}, slowDown{"snd_deflateslow", 0.5, 2},
        fastUp{"snd_inflatefast", 0.8, 0}, fastDown{"snd_deflatefast", 0.5, 0}, mechanical{"snd_lift", 0.3, 0};
    switch (kind) {
        case LiftType::inflatableslow: return rising ? &slowUp : &slowDown;
        case LiftType::inflatablefast: return rising ? &fastUp : &fastDown;
        case LiftType::mechanical: return &mechanical;
        default: return nullptr;
    }
}

// The child carries the lift's size and rotation and the guide itself the vertical squash, so the
// squash acts on the already rotated shape. A lift on floor 2 raised by 40 is placed at height
// 240.
void PlaceLiftGuide(PlayField& course, rt::Clip& guide, const LiftRecord& lift) {
    const rt::Point p = course.ModelToFlatCoords(lift.x, lift.y, lift.floor * 100 + lift.height);
    guide.setPosition(p.x, p.y);
    if (const auto area = guide.childByName("area")) {
        area->setScaleX(lift.width / 100);
        area->setScaleY(lift.depth / 100);
        area->setRotation(PlayField::green_angle);
    }
    guide.setScaleY(PlayField::green_yscale);
}

}  // namespace

void Course_ZonesBase::Check(PlayField& course, BallManager& ball) {
    if (ball.cfloor > PlayField::floorTot) NotOnFloor(ball);
    int passFloor = 0;
    // Repeats only when the pass ended on a lower floor than it began, whether NotOnFloor or the
    // script lowered it; floor 0 leaves through the break.
    do {
        passFloor = ball.cfloor;
        ball.elev = 0;
        if (course.mode == Mode::inmodel || ball.cfloor <= 0) break;
        ball.cgroundzone = false;
        if (course.floors && OverGround(course, ball)) {
            ball.shad = 1;
            ball.cgroundzone = true;
        } else {
            ball.lelevation = -5;
        }
        course.RampGuidesBeginPass();
        FrameZones(course, ball);
        course.RampGuidesEndPass();
        // Must follow FrameZones, because a script may declare ground where the floor layer has
        // none.
        if (!ball.cgroundzone) NotOnFloor(ball);
    } while (ball.cfloor < passFloor);
}

bool Course_ZonesBase::holecheckflag(PlayField& course, BallManager& ball, int hole, int cupOffset) {
    if (course.abstractmode) {
        // A trip's cup ignores `hole`: it relaunches at the model origin on floor 4, at height 405
        // with an upward speed of 10. Only this branch uses cupOffset.
        return Zones::holecheck(course, ball, 4, 400 + cupOffset, "hole01", 4, 0, 0, 405, 0, 0, 10, 0,
                                HoleType::scorehole);
    }
    // The last hole has no next tee, so it uses its own: with 18 holes, hole 17 gives 17.
    const int next = std::min(course.holeTot - 1, hole + 1);
    const HoleRecord& here = course.holeRecord(hole);
    const HoleRecord& tee = course.holeRecord(next);
    return Zones::holecheck(course, ball, here.asInt(HParam::holefloor), here.asInt(HParam::holezp), "hole01",
                            tee.asInt(HParam::launchfloor), 0, 0, tee[HParam::launchzp], tee[HParam::launchxv],
                            tee[HParam::launchyv], tee[HParam::launchzv], 0, HoleType::scorehole);
}

bool Course_ZonesBase::holeToPreviousLaunch(PlayField& course, BallManager& ball, int floor, int surfaceZ,
                                            std::string_view name, double delayMs, int holeType) {
    return Zones::holecheck(course, ball, floor, surfaceZ, name, ball.ocfloor, ball.oxp, ball.oyp, ball.ozp,
                            ball.oxv, ball.oyv, ball.ozv, delayMs, holeType);
}

bool Course_ZonesBase::holeToPreviousPosition(PlayField& course, BallManager& ball, int floor, int surfaceZ,
                                              std::string_view name, double xv, double yv, double zv,
                                              double delayMs, int holeType) {
    // Floor and position come from the course record, not from the ball's own launch fields; only
    // the velocity is the caller's.
    const CourseRecord record = course.record();
    return Zones::holecheck(course, ball, floor, surfaceZ, name, record.integer("current_cfloor"),
                            record.real("current_xp"), record.real("current_yp"), record.real("current_zp"), xv,
                            yv, zv, delayMs, holeType);
}

void Course_ZonesBase::OperateLifts(PlayField& course, BallManager& ball) {
    for (int id = 1; id <= PlayField::lifttot; ++id) {
        LiftRecord& lift = *course.lift(id);
        if (lift.floor == -1) continue;
        // A lift caught midway keeps moving while the ball is in the air; one resting at 0 or 100
        // waits until the ball has ground.
        const bool between = lift.height > 0 && lift.height < 100;
        if ((ball.cgroundzone || between) && ball.zv < 30) {
            const double s = std::abs(lift.speed);
            // A ridden lift follows the sign of its speed. An unridden one rises, unless it needs
            // a rider and the ball is not on a higher floor; then it sinks.
            const bool riding = ball.onliftID == id;
            const bool rising =
                (riding && lift.speed > 0) || (!riding && (!lift.needsrider || ball.cfloor > lift.floor));
            // Eased: 0.05 a sub-step at the ends, s + 0.05 halfway.
            const double step = std::sin(lift.height * 0.01 * std::numbers::pi) * s + 0.05;
            // Read before the height changes, so the sound plays only on the step that leaves an
            // end. The exact test against 0 works because the clamp below stops there.
            const bool atEnd = rising ? lift.height == 0 : lift.height >= 100;
            if (atEnd) {
                if (const LiftSound* sound = LiftSounds(lift.kind, rising)) {
                    course.playSound(sound->name, SChan::gen, sound->volume, 0, ball.ballspeakerpan, sound->variants);
                }
            }
            lift.height = std::clamp(rising ? lift.height + step : lift.height - step, 0.0, 100.0);
        }
        if (const auto& guide = course.liftguide[static_cast<std::size_t>(id)]) PlaceLiftGuide(course, *guide, lift);
    }
}

void Course_ZonesBase::ClearExpiredZones(PlayField& course, BallManager&) {
    rt::Clip* zones = Zones::GetZone(course.floors.get(), 4);
    if (!zones) return;
    // Runs backwards because a removal shifts the later children down, and a forward loop would
    // skip one.
    for (int i = zones->numChildren() - 1; i >= 0; --i) {
        const auto child = zones->childAt(i);
        if (!child) continue;
        if (child->field("expire").flag()) {
            zones->removeChildAt(i);
        } else {
            child->setVisible(true);
        }
    }
}

}  // namespace nf
