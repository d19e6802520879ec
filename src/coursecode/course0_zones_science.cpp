/*
 * Applies the zone rows of three science holes, picked by number in Course0ScienceZones. Each hole
 * first sets its own target size for the ball, then adjusts friction and runs its switches,
 * wormholes or magnets. On the wormhole and magnet holes a ball with no ground under it is handed
 * to ShrinkAwayOffTheDeck, which has to come after the hole's own size target.
 */
#include "coursecode/course0_zones_science.h"

#include <algorithm>
#include <string>

#include "coursecode/course0_zones.h"
#include "coursecode/course_zones_base.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_cup.h"
#include "physics/zones_events.h"
#include "physics/zones_height.h"
#include "physics/zones_lookup.h"
#include "physics/zones_surface.h"
#include "runtime/scene/display_object.h"

namespace nf {
namespace {

// Off the deck the ball shrinks to nothing and sinks under floor 4, out of play.
void ShrinkAwayOffTheDeck(BallManager& ball) {
    ball.SetSizeTarget(0.1);
    // The height is only ever lowered: a ball at 420 drops to 395 at once, and one at 380 stays
    // there.
    ball.zp = std::min(ball.zp, 395.0);
}

void SetStage(PlayField& course, int value) {
    if (int* stage = Zones::StateSlot(course, 0)) *stage = value;
}

// The circuit: the first switch lights as the ball rolls onto it, every later one only when the
// ball strikes a wall inside it while the switch before it is lit.
void Circuit(PlayField& course, BallManager& ball) {
    ball.SetSizeTarget(1.3);
    // At speed 3 or less the friction found at the start of the pass is left alone.
    if (ball.speed > 3) ball.fric_current = 0.009;
    Zones::activate(course, ball, 4, "activate01", 1);
    // The loop variable serves both as the name's ending and as the value, so zone n asks for
    // stage n. The last two names are activate010 and activate011.
    for (int n = 2; n <= 11; ++n) Zones::activate(course, ball, 4, "activate0" + std::to_string(n), n, 0, true, true, true);
}

// A white hole at the bottom of a wormhole sends the ball on to the start clip `start`.
bool WhiteHole(PlayField& course, BallManager& ball, const char* hole, const char* start) {
    const rt::DisplayObject* out = Zones::GetClip(course, 4, start);
    // The ball comes out at the start clip's own position, so without that clip the hole is not
    // tested and the answer is false.
    return out && Zones::holecheck(course, ball, 4, 300, hole, 4, out->x(), out->y(), 500, 0, 0, -15, 1400,
                                   HoleType::whitehole);
}

void Wormholes(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    ball.SetSizeTarget(3.5);
    ball.fric_current = 0.01;
    Zones::damp(course, ball, 4, "damp01", 0.04);
    Zones::conveyor(course, ball, 4, "conv01", 0.1);
    Zones::conveyor(course, ball, 4, "conv02", 0.12);
    static constexpr struct {
        const char* name;
        int fperc;
        double finner;
    } kFunnels[] = {{"wormhole01", -100, 0.1}, {"wormhole02", -100, 0.2}, {"wormhole03", -100, 0.2},
                    {"wormhole04", -100, 0.2}, {"wormhole05", -100, 0.2}, {"wormhole06", -100, 0.2},
                    {"wormhole07", 100, 0.1},  {"wormhole08", 100, 0.1}};
    // The first six funnels take a negative fperc and the last two a positive one, so a new row's
    // sign must be chosen with care.
    for (const auto& f : kFunnels) Zones::wormhole(course, ball, 4, f.name, f.fperc, f.finner, false, "science");
    if (!ball.cgroundzone) ShrinkAwayOffTheDeck(ball);
    // The stage changes only in a pass where the hole reports that it took the ball: hole03 gives
    // 1 and hole05 gives 2. The three holes after them leave the stage alone.
    if (WhiteHole(course, ball, "hole03", "ballstart03")) SetStage(course, 1);
    if (WhiteHole(course, ball, "hole05", "ballstart02")) SetStage(course, 2);
    for (const char* tear : {"hole02", "hole04", "hole06"})
        zones.holeToPreviousPosition(course, ball, 4, 300, tear, 0, 0, 0, 600, HoleType::spag);
}

void Atom(PlayField& course, BallManager& ball) {
    ball.SetSizeTarget(1.5);
    ball.fric_current = 0.015;
    Zones::magnet(course, ball, 4, "mag01", -0.4, 0.05, true, false, true);
    Zones::magnet(course, ball, 4, "mag02", -0.3, 0.06);
    for (int n = 3; n <= 7; ++n) Zones::magnet(course, ball, 4, "mag0" + std::to_string(n), -0.4, 0.06);
    for (const char* belt : {"conv1", "conv2"}) Zones::conveyor(course, ball, 4, belt, 0, 0, 0.04);
    if (!ball.cgroundzone) {
        // The size is tested before the shrinking is asked for, and only against exactly 1.5, so
        // the sound belongs to a ball that is still full size; one at any other size leaves
        // without it.
        if (ball.size == 1.5) course.playSound("snd_atomfail", SChan::gen, 0.8, 0, ball.ballspeakerpan, 3);
        ShrinkAwayOffTheDeck(ball);
    }
}

}  // namespace

// Any number other than 0 or 1 runs the atom.
void Course0ScienceZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int science) {
    if (science == 0) return Circuit(course, ball);
    if (science == 1) return Wormholes(zones, course, ball);
    Atom(course, ball);
}

void Course0_Zones::Science1(PlayField& course, BallManager& ball) { Course0ScienceZones(*this, course, ball, 0); }
void Course0_Zones::Science2(PlayField& course, BallManager& ball) { Course0ScienceZones(*this, course, ball, 1); }
void Course0_Zones::Science3(PlayField& course, BallManager& ball) { Course0ScienceZones(*this, course, ball, 2); }

}  // namespace nf
