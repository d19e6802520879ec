/*
 * Runs the zones of the three aquarium holes. Each class method passes itself and a zero-based
 * number to one dispatcher, which picks the tanks, the whirlpools or the pipes. The helpers are
 * free functions, so they take the zone object as a parameter to reach its return-to-rest call.
 * Hazards send the ball back where it last rested, while pipes carry it on to a marker clip and
 * record the stage reached.
 */
#include "coursecode/course0_zones_aquarium.h"

#include "coursecode/course0_zones.h"
#include "coursecode/course_zones_base.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_cup.h"
#include "physics/zones_events.h"
#include "physics/zones_lookup.h"
#include "physics/zones_height.h"
#include "physics/zones_surface.h"
#include "runtime/scene/display_object.h"

namespace nf {
namespace {

// Back to the resting place, standing still.
void Hazard(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int floor, const char* name,
            int holeType, double delayMs) {
    // The return height is worked out from the floor, so floor 5 gives 500 and floor 4 gives 400.
    // A hazard at another height can't use this helper.
    zones.holeToPreviousPosition(course, ball, floor, floor * 100, name, 0, 0, 0, delayMs, holeType);
}

void Tanks(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    // Written on every pass, so the target drops back to 0 as soon as the ball leaves the shadow.
    ball.shadetarg = Zones::zone(course, ball, 5, "shad01") ? 0.3 : 0;
    Zones::platform(course, ball, 5, "plat01", 4);
    Zones::platform(course, ball, 5, "plat02", 50);
    Zones::ramp(course, ball, 5, "ramp01", 50, 0);
    Zones::damp(course, ball, 5, "water01", 0.04);
    Zones::damp(course, ball, 5, "plat02", 0.1);
    Zones::conveyor(course, ball, 5, "conv01", 0.03, 0.06);
    Hazard(zones, course, ball, 5, "water01", HoleType::water, 600);
    // Round the cup the ball slows, airborne or not, so a fast putt still drops.
    if (Zones::zone(course, ball, 5, "hole01", false, false, false)) {
        // The factor compounds with each pass inside the zone: a speed of 1 becomes 0.8, then
        // 0.64, then 0.512. Vertical speed is left alone.
        ball.xv *= 0.8;
        ball.yv *= 0.8;
    }
}

void Whirlpools(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    Zones::conveyor(course, ball, 4, "conv01", 0.1);
    Zones::damp(course, ball, 4, "damp01", 0.04);
    Zones::axisdamp(course, ball, 4, "dampx01", 0.06, "x");
    static constexpr struct {
        const char* name;
        int fperc;
        double finner;
    } kPools[] = {{"vort01", -7, 0.7}, {"vort02", -8, 0.1}, {"vort03", -10, 0}, {"vort04", -16, 0}, {"vort05", -8, 0}};
    // The pools differ only in name, strength and the last value; floor 4 and the 0 between them
    // are common to all five.
    for (const auto& p : kPools) Zones::vortex(course, ball, 4, p.name, p.fperc, 0, p.finner);
    Hazard(zones, course, ball, 4, "pipe01", HoleType::holetrap, 600);
    Hazard(zones, course, ball, 4, "pit01", HoleType::canopygrab, 600);
    Hazard(zones, course, ball, 4, "pit02", HoleType::canopygrab, 600);
}

// A pipe that carries the ball to the start clip `start` of `startFloor`; answers true on capture.
bool Pipe(PlayField& course, BallManager& ball, const char* pipe, int destFloor, const char* start, int startFloor,
          double z, double xv, double yv, double zv, double delayMs) {
    // The floor searched for the start clip is separate from the one the ball is sent to: pipe02
    // finds its clip on floor 7 but delivers to floor 6.
    const rt::DisplayObject* to = Zones::GetClip(course, startFloor, start);
    if (!to) return false;  // nowhere to carry it: the pipe stays shut
    return Zones::holecheck(course, ball, 4, 400, pipe, destFloor, to->x(), to->y(), z, xv, yv, zv, delayMs,
                            HoleType::zone);
}

void Pipes(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    // Entering a belt other than the last one announces its exit (the belts do it on this hole).
    for (const char* belt : {"conv01", "conv02", "conv03", "conv04", "conv05"})
        Zones::conveyor(course, ball, 6, belt, 0.15);
    Zones::vortex(course, ball, 4, "vort01", -7, 0, 0.7);
    Zones::vortex(course, ball, 4, "vort02", 7, 0, 0.8, true);
    Zones::vortex(course, ball, 6, "vort04", -10, 0, 0);
    Zones::ramp(course, ball, 4, "ramp01", 50, 2, true, true, 10);
    Zones::helix(course, ball, 6, "helix01", 100, -1, 90);
    // Called directly because the height here is 680, not the 600 that Hazard would work out for
    // floor 6.
    zones.holeToPreviousPosition(course, ball, 6, 680, "water01", 0, 0, 0, 600, HoleType::water);
    // The slot can come back null, in which case the stage is simply not recorded.
    auto raiseStage = [&](int stage) {
        if (int* slot = Zones::StateSlot(course, 0)) *slot = stage;
    };
    // The exit keeps 85% of the entry speed along x, so 2 comes out as 1.7, with no y or vertical
    // speed. pipe02 ignores the entry speed and uses fixed values.
    if (Pipe(course, ball, "pipe01", 4, "ballstart02", 4, 300, 0.85 * ball.xv, 0, 0, 2200)) raiseStage(1);
    if (Pipe(course, ball, "pipe02", 6, "ballstart03", 7, 680, 0, 0.41, 10, 1500)) raiseStage(2);
}

}  // namespace

// Expects 0, 1 or 2; any value other than 0 or 1 runs the pipes.
void Course0AquariumZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int aquarium) {
    if (aquarium == 0) return Tanks(zones, course, ball);
    if (aquarium == 1) return Whirlpools(zones, course, ball);
    Pipes(zones, course, ball);
}

void Course0_Zones::Aquarium1(PlayField& course, BallManager& ball) { Course0AquariumZones(*this, course, ball, 0); }
void Course0_Zones::Aquarium2(PlayField& course, BallManager& ball) { Course0AquariumZones(*this, course, ball, 1); }
void Course0_Zones::Aquarium3(PlayField& course, BallManager& ball) { Course0AquariumZones(*this, course, ball, 2); }

}  // namespace nf
