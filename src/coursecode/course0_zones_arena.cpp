#include "coursecode/course0_zones_arena.h"

#include <cmath>
#include <string>

#include "core/set.h"
#include "coursecode/course0_zones.h"
#include "coursecode/course_zones_base.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/zone_common.h"
#include "physics/play_field.h"
#include "physics/zones_creatures.h"
#include "physics/zones_cup.h"
#include "physics/zones_events.h"
#include "physics/zones_height.h"
#include "physics/zones_lookup.h"
#include "physics/zones_surface.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

// The stadium: tee on the top step, the stage counts the steps and pads in order (each on entry
// and on the surface), and from stage 7 the launcher throws the ball up onto the podium.
void Stadium(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    int scratch = 0;  // a course without machinery keeps no stage
    int* slot = Zones::StateSlot(course, 0);
    int& stage = slot ? *slot : scratch;
    Zones::platform(course, ball, 6, "plat01", 20);
    Zones::conveyor(course, ball, 4, "conv01", 0.1);
    Zones::damp(course, ball, 6, "plat01", 0.04);
    Zones::damp(course, ball, 5, "damp01", 0.06);
    Zones::axisdamp(course, ball, 4, "dampy1", 0.06, "y");
    if (Zones::spring(course, ball, 5, "spring01", 16)) {
        ball.xv *= 0.7;
        if (rt::Clip* pad = greens::ClipChild(greens::Child(course.animation.get(), "arena1"), "launchpad"))
            pad->gotoAndPlay(2);
        course.playSound("snd_launchpad", SChan::gen, 0.9, 0, 0, 3);
    }
    Zones::divingpad(course, ball, 4, "pad01", 0.9, 2);
    Zones::divingpad(course, ball, 4, "pad02", 0.9, 2.4);
    Zones::ramp(course, ball, 5, "ramp05", 100, 2);
    Zones::ramp(course, ball, 4, "ramp06", 100, 2, false, true, 15);
    zones.holeToPreviousPosition(course, ball, 3, 380, "water01", 0, 0, 0, 600, HoleType::water);
    if (stage >= 7) {
        if (const rt::DisplayObject* launcher = Zones::GetClip(course, 4, "launch01");
            launcher && Zones::holecheck(course, ball, 4, 0, "launch01", 4, launcher->x(), launcher->y(), 410, -1.6,
                                         0, 30, 0, HoleType::chasm))
            stage = 8;
    }
    Zones::activate(course, ball, 8, "activate01", 1);
    Zones::activate(course, ball, 7, "activate02", 2);
    Zones::activate(course, ball, 6, "plat01", 3);
    // A ball that drops off the stairs early skips the steps it missed.
    if (ball.cfloor < 6 && stage < 3) stage = 3;
    Zones::activate(course, ball, 4, "pad01", 4);
    Zones::activate(course, ball, 5, "damp01", 5);
    Zones::activate(course, ball, 4, "pad02", 6);
    Zones::activate(course, ball, 6, "activate07", 7);
}

// The circus ring: lions snap along the front, the lizard licks up a slow ball, the ramps climb to
// the wire deck and the high wire, the hoop sets the ball alight and the pool throws it out.
void Circus(PlayField& course, BallManager& ball) {
    Zones::lizard(course, ball, 4, "lizard1");
    Zones::origin(course, ball, 4, "origin01");
    Zones::axisdamp(course, ball, 4, "dampy1", 0.02, "y");
    // Below the front rail the lions neither move nor bite, and their gates stay as they were.
    if (ball.yp > 45) {
        for (int n = 1; n <= 6; ++n) {
            const std::string lion = "lion0" + std::to_string(n);
            Set::TempBorder(course.floors.get(), course.visgreens.get(), 4, lion,
                            Zones::Lion(course, ball, 4, lion, 1700, (n - 1) * 90));
        }
    }
    if (ball.collision == 1 && std::abs(ball.xv) > 2 && Zones::zone(course, ball, 4, "lionbump"))
        course.playSound("snd_lionbump", SChan::gen, 0.6, 0, ball.ballspeakerpan, 3);
    static constexpr struct {
        const char* name;
        int fcurve;
    } kClimbs[] = {{"ramp05", -1}, {"ramp07", 0}, {"ramp06", -1}};
    for (const auto& climb : kClimbs) {
        const bool on = Zones::ramp(course, ball, 4, climb.name, 100, climb.fcurve);
        Set::TempBorder(course.floors.get(), course.visgreens.get(), 4, climb.name, on);
        if (on) ball.yv *= 1 - 0.06 / course.its;
    }
    for (const char* dip : {"ramp11", "ramp12", "ramp13", "ramp14"}) Zones::ramp(course, ball, 4, dip, -20, 0);
    ball.upmomcap = 28;
    Zones::axisdamp(course, ball, 5, "xdamp1", 0.01, "x", false);
    Zones::axisdamp(course, ball, 6, "xdamp2", 0.01, "x", false);
    Zones::axisdamp(course, ball, 6, "xdamp3", 0.02, "x", false);
    if (Zones::window(course, ball, 6, "hoop01", 0, 100)) {
        course.playSound("snd_audiencesurprise0", SChan::gen, 0.8, 0, 0, 2);
        course.playSound("snd_catchingfire01", SChan::gen, 1, 0, ball.ballspeakerpan);
        ball.ball_mode = BMode::fireball;
    }
    // The pool does not drown: the course puts a burning ball out and throws it back in.
    if (const rt::DisplayObject* out = Zones::GetClip(course, 5, "ballstart02");
        out && Zones::holecheck(course, ball, 5, 0, "pool01", 4, out->x(), out->y(), 525, 0, 0.7, 9, 1200,
                                HoleType::water))
        course.playSound("snd_audienceapplause01", SChan::gen, 1);
}

// The cannon ring: fourteen little bowls round the big centre bowl; a ball shrunk small enough
// drops into any little bowl and goes back where it lay.
void Cannon(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    Zones::resize(course, ball, 4, "resize01", 0.6);
    Zones::resize(course, ball, 4, "resize02", 4);
    Zones::resize(course, ball, 4, "resize03", 2.5);
    for (int n = 1; n <= 14; ++n) {
        const std::string bowl = "vort0" + std::to_string(n);
        Zones::damp(course, ball, 4, bowl, 0.1);
        Zones::vortex(course, ball, 4, bowl, -4, 0, 0);
        if (ball.size <= 0.6)
            zones.holeToPreviousPosition(course, ball, 4, 0, bowl, 0, 0, 0, 600, HoleType::holetrap);
    }
    Zones::damp(course, ball, 4, "vort00", 0.1);
    Zones::vortex(course, ball, 4, "vort00", -8, 0, 0);
}

}  // namespace

void Course0ArenaZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int arena) {
    if (arena == 0) return Stadium(zones, course, ball);
    if (arena == 1) return Circus(course, ball);
    Cannon(zones, course, ball);
}

void Course0ArenaGroup(Course_ZonesBase& zones, PlayField& course, BallManager& ball) {
    for (const char* ramp : {"ramp01", "ramp02"}) Zones::ramp(course, ball, 4, ramp, 80, 0);
    for (const char* rim : {"vort01", "vort02"}) Zones::vortex(course, ball, 4, rim, 80, 0, 0.5, true);
    zones.holeToPreviousPosition(course, ball, 3, 0, "gap01", 0, 0, 0, 600, HoleType::chasm);
}

void Course0_Zones::Arena1(PlayField& course, BallManager& ball) { Course0ArenaZones(*this, course, ball, 0); }
void Course0_Zones::Arena2(PlayField& course, BallManager& ball) { Course0ArenaZones(*this, course, ball, 1); }
void Course0_Zones::Arena3(PlayField& course, BallManager& ball) { Course0ArenaZones(*this, course, ball, 2); }

}  // namespace nf
