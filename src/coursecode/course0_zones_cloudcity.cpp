/*
 * Applies the zone rows of three holes set round one tower, picked by number in
 * Course0CloudCityZones. Each hole wraps slot 0 in a Stage, draws an airborne ball back with
 * PullToCentre, then runs its belts, magnets and ramps. The activate rows and a few direct writes
 * move the stage on, and later rows test it, so the order of the rows matters.
 */
#include "coursecode/course0_zones_cloudcity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "coursecode/course0_zones.h"
#include "core/set.h"
#include "enums/collections.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_events.h"
#include "physics/zones_height.h"
#include "physics/zones_surface.h"
#include "runtime/scene/clip.h"
#include "scores/reward.h"

namespace nf {
namespace {

constexpr double kTowerX = -63, kTowerY = 115;

// The hole's stage in slot 0; a course without a controller has no slots, and its stage stays 0.
class Stage {
public:
    explicit Stage(PlayField& course) : course_(course) {}
    // Every read goes back to the slot, so a stage changed earlier in a pass is seen by the tests
    // after it.
    operator int() const { return Zones::SlotValue(course_, 0); }
    void operator=(int value) { set(0, value); }
    void slot1(int value) { set(1, value); }

private:
    // Without a slot the write is dropped, so callers can assign a stage on any course.
    void set(int index, int value) {
        if (int* slot = Zones::StateSlot(course_, index)) *slot = value;
    }
    PlayField& course_;
};

// Flying over the belt, as the belts see it: 5 or more over the surface under it.
bool Flying(const BallManager& ball) { return ball.lelevation >= 5; }

void Memorial(PlayField& course, BallManager& ball) {
    Stage stage(course);
    PullToCentre(course, ball, kTowerX, kTowerY, 430);
    Zones::conveyor(course, ball, 6, "conv0", 0, 0, 0.04);
    for (const char* belt : {"conv1", "conv2"}) Zones::conveyor(course, ball, 6, belt, 0.03, 0.04);
    // In the quarter where xp is above 0 and yp above 60 the turn is fixed at 1.3. Elsewhere it
    // grows with the distance from yp 260: 0.7 at 260, 3.1 at 300, and the cap of 4 from 55 units
    // away.
    const double turn =
        ball.xp > 0 && ball.yp > 60 ? 1.3 : std::min(4.0, 0.7 + std::abs(ball.yp - 260) * 0.06);
    if (Zones::rotary(course, ball, 8, "rotary01", turn)) ball.fric_current = 0.04;
    Zones::magnet(course, ball, 6, "mag01", -0.09, 0.06);
    for (const char* mag : {"mag02", "mag03"}) Zones::magnet(course, ball, 6, mag, -0.2, 0.2);
    // This magnet is run only at stage 6, and while it reports the ball the speed loses 3% a pass,
    // unless the ball is on its start ramp.
    if (stage == 6 && Zones::magnet(course, ball, 6, "mag04", -0.15, 0.15, false) && !ball.startramp) {
        ball.xv *= 0.97;
        ball.yv *= 0.97;
    }
    // The ramps run down to the memorial before the candles are lit and up out of it after.
    const double d = stage < 3 ? -1 : 1;
    // The sign was taken from the stage before the activate rows below, so a stage of 3 reached in
    // this pass turns the ramps round from the next one.
    Zones::conveyor(course, ball, 6, "ramp01", 0.3 * d, 0.3);
    Zones::conveyor(course, ball, 7, "ramp02", 0.3 * d, 0.3);
    Zones::ramp(course, ball, 6, "ramp01", 100);
    Zones::ramp(course, ball, 7, "ramp02", 100);
    Zones::conveyor(course, ball, 8, "conv01", 0.04, 0.04);
    Zones::conveyor(course, ball, 8, "conv02", 0.03, 0.04);
    Zones::conveyor(course, ball, 8, "conv03", 0.04, 0.04);
    Zones::activate(course, ball, 6, "mag01", 2);
    Zones::activate(course, ball, 8, "activate2", 3);
    Zones::activate(course, ball, 8, "activate3", 4);
    // The same zone already carries value 2 above; the test on stage 4 keeps it from giving 5
    // until the ball has come back to it.
    if (stage == 4) Zones::activate(course, ball, 6, "mag01", 5);
    // Off the city: a ball rolling on floor 6 may lie a hair under its ground, so the floor decides.
    if (stage == 5 && ball.cfloor < 6) stage = 6;
}

void Tower(PlayField& course, BallManager& ball) {
    Stage stage(course);
    PullToCentre(course, ball, kTowerX, kTowerY);
    Zones::damp(course, ball, 9, "activate01", 0.06);
    Zones::activate(course, ball, 9, "activate01", 1);
    // Putted from the top and straight down into the middle of the tower.
    if (Zones::activate(course, ball, 5, "activate02", 2) && ball.pcfloor == 9)
        Reward::Ach_Unlock(AchType::museuminone);
    // Stage 3 needs a ball that is really down: on floor 1, with ground under it, and less than 5
    // over the surface.
    if (stage == 2 && ball.cfloor == 1 && ball.cgroundzone && !Flying(ball)) stage = 3;
    for (const char* belt : {"conv01", "conv02", "conv03"}) Zones::conveyor(course, ball, 9, belt, 0.04, 0.04);
    Zones::axisdamp(course, ball, 9, "dampx01", 0.06, "y");
    Zones::damp(course, ball, 9, "damp01", 0.06);
    for (const char* belt : {"conv04", "conv05", "conv06", "conv07"}) Zones::conveyor(course, ball, 5, belt, 0.05);
    Zones::vortex(course, ball, 1, "vort01", -7, 0, 0);
    // The number is appended to "conv0", so the last two names are conv010 and conv011.
    for (int n = 0; n <= 11; ++n) Zones::conveyor(course, ball, 1, "conv0" + std::to_string(n), 0.2, 0.06, 0.04);
}

void Magnets(PlayField& course, BallManager& ball) {
    Stage stage(course);
    // Drag for a ball more than 5 over the surface; a hundred passes leave about 79% of its speed.
    if (ball.lelevation > 5) {
        ball.xv *= 0.9977;
        ball.yv *= 0.9977;
    }
    PullToCentre(course, ball, kTowerX, kTowerY, 300, true);
    // Slot 1 keeps the number of the magnet that last reported the ball; if two do so in one pass,
    // the higher number stays.
    for (int n = 1; n <= 4; ++n)
        if (Zones::magnet(course, ball, 4, "mag0" + std::to_string(n), -0.2, 0.08)) stage.slot1(n);
    Zones::magnet(course, ball, 3, "mag05", -0.09, 0.06);
    if (ball.zp > 450) Zones::platform(course, ball, 4, "plat01", 60);
    if (ball.cfloor == 4)
        Set::TempBorder(course.floors.get(), course.visgreens.get(), 4, "ring01", ball.zp >= 460, 0, false);
    // The reset comes before the mag03 test, so a ball resting in that zone still ends the pass at
    // stage 1.
    if (course.mode == Mode::resting) stage = 0;
    if (Zones::zone(course, ball, 4, "mag03", true, true, false)) stage = 1;
    if (Zones::activate(course, ball, 4, "jumpback01", 2) && stage == 2) return course.Ball_Vapourise();
    // At stage 1 the ball vanishes on the first step of a wall contact inside the jumpback zone.
    if (ball.collision == 1 && stage == 1 && Zones::zone(course, ball, 4, "jumpback01", false, true, false))
        return course.Ball_Vapourise();
    Zones::conveyor(course, ball, 5, "conv1", 0.03, 0, 0.05, false);
}

}  // namespace

void PullToCentre(PlayField& course, BallManager& ball, double x, double y, double radius, bool vapourise) {
    // Ground under the ball switches off the pull, the wall slowdown and the vanishing alike.
    if (ball.cgroundzone) return;
    const double dx = ball.xp - x, dy = ball.yp - y;
    // The lower bound keeps the divisions below away from zero; at the centre itself dx and dy are
    // 0, so the force is 0 too.
    const double d = std::max(1e-8, std::hypot(dx, dy));
    if (d > radius) {
        // With radius 430, a ball 445 away gets k = 15 and a pull of 0.04; from 460 outward it is
        // the full 0.08.
        const double k = std::min(30.0, d - radius);
        ball.xforce -= dx / d * (k / 30) * 0.08;
        ball.yforce -= dy / d * (k / 30) * 0.08;
    }
    if (ball.collision == 1) {
        ball.xv *= 0.8;
        ball.yv *= 0.8;
        if (vapourise) course.Ball_Vapourise();
    }
}

void Course0CloudCityZones(PlayField& course, BallManager& ball, int city) {
    if (city == 0) return Memorial(course, ball);
    if (city == 1) return Tower(course, ball);
    Magnets(course, ball);
}

void Course0_Zones::CloudCity1(PlayField& course, BallManager& ball) { Course0CloudCityZones(course, ball, 0); }
void Course0_Zones::CloudCity2(PlayField& course, BallManager& ball) { Course0CloudCityZones(course, ball, 1); }
void Course0_Zones::CloudCity3(PlayField& course, BallManager& ball) { Course0CloudCityZones(course, ball, 2); }

}  // namespace nf
