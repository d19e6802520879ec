/*
 * Picks the zone calls for the hole in play on each pass and holds the rainforest branches
 * themselves. FrameZones runs the hole's own branch first, then the rows the arena holes share,
 * and the flag's cup test last. The branches work directly on the ball and course they are given;
 * what must last between passes, such as mileage, stays on the ball.
 */
#include "coursecode/course0_zones.h"

#include "core/data.h"
#include "core/set.h"
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course0_zones_arena.h"
#include "enums/collections.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zones_creatures.h"
#include "physics/zones_cup.h"
#include "physics/zones_events.h"
#include "physics/zones_height.h"
#include "physics/zones_lookup.h"
#include "physics/zones_surface.h"
#include "runtime/scene/clip.h"
#include "scores/reward.h"

namespace nf {

namespace {

constexpr int kKillDelayMs = 800;

// A capture to the marker clip `marker` of floor `floor` (the ball comes out at its x and y).
bool TransferToMarker(PlayField& course, BallManager& ball, int fromFloor, std::string_view clip, int floor,
                      std::string_view marker, double z) {
    // Without the marker clip the capture still runs: the ball's own x and y serve as the exit, so
    // only its floor and height z change.
    const rt::DisplayObject* to = Zones::GetClip(course, floor, marker);
    const double x = to ? to->x() : ball.xp, y = to ? to->y() : ball.yp;
    return Zones::holecheck(course, ball, fromFloor, 0, clip, floor, x, y, z, 0, 0, 5, 900, HoleType::zone);
}

}  // namespace

void Course0_Zones::FrameZones(PlayField& course, BallManager& ball) {
    const int hole = course.current_hole;
    // The range test must come before the lookup, since current_hole indexes the table directly;
    // an empty entry is skipped.
    if (hole >= 0 && hole < C0holes::total && kBranches[static_cast<std::size_t>(hole)])
        (this->*kBranches[static_cast<std::size_t>(hole)])(course, ball);
    if (hole >= C0holes::arena1 && hole <= C0holes::arena3) Course0ArenaGroup(*this, course, ball);
    if (hole < course.holeTot && ball.size <= 1.5 && ball.pottable) holecheckflag(course, ball, hole);
}

void Course0_Zones::Rainforest1(PlayField& course, BallManager& ball) {
    Zones::damp(course, ball, 4, "damp01", 0.04);
    holeToPreviousPosition(course, ball, 4, 0, "canopyhole", 0, 0, 0, kKillDelayMs, HoleType::canopygrab);
}

void Course0_Zones::Rainforest2(PlayField& course, BallManager& ball) {
    Zones::damp(course, ball, 6, "damp01", 0.047);
    for (const char* ramp : {"ramp01", "ramp02", "ramp03"}) Zones::ramp(course, ball, 6, ramp, -15, 1, true);
    Zones::ramp(course, ball, 8, "ramp04", -30, 1, true);
    Zones::vortex(course, ball, 6, "vort1", 3, 0, 0.7);
    for (const char* vortex : {"vort2", "vort3"}) Zones::vortex(course, ball, 6, vortex, 3, 0, 0.75);
    if (TransferToMarker(course, ball, 6, "pipe01", 8, "ballstart01", 806))
        SFX::playSound("snd_ballclimb", SChan::gen, 0.6, 0, ball.ballspeakerpan);
    if (TransferToMarker(course, ball, 8, "pipe02", 6, "ballstart02", 606)) {
        SFX::playSound("snd_zipwire", SChan::gen, 0.6, 0, ball.ballspeakerpan);
        // The course may be a plain PlayField or have no animation yet. Then only the zipwire clip
        // is left out: the sound and the unlock still happen.
        if (auto* running = dynamic_cast<Course*>(&course); running && running->animation)
            if (auto zipwire = running->animation->childAs<rt::Clip>("zipwire")) zipwire->gotoAndPlay(2);
        Reward::Ach_Unlock(AchType::zipwire);
    }
    holeToPreviousPosition(course, ball, 4, 0, "canopy01", 0, 0, 0, kKillDelayMs, HoleType::canopygrab);
    Zones::additive(course, ball, 6, "elev02", 2);
    Zones::additive(course, ball, 6, "elev04", 4);
    // Footsteps on the planks.
    if (ball.cgroundzone && ball.lelevation < 5 && ball.cfloor >= 6 && ball.mileage > 25) {
        // Starting again from zero spaces the sounds by distance: the next plank needs more than
        // 25 of fresh mileage.
        ball.mileage = 0;
        SFX::playSound("snd_plank", SChan::gen, 0.1 + Data::rng().next() * 0.4, 0, ball.ballspeakerpan, 6);
    }
}

void Course0_Zones::Rainforest3(PlayField& course, BallManager& ball) {
    const bool onRamp = Zones::ramp(course, ball, 3, "ramp01", 50, 0);
    // Passed on each pass, true or false, so the border follows the ramp's answer both ways.
    Set::TempBorder(course, 3, "ramp01", onRamp);
    Zones::damp(course, ball, 3, "ramp01", 0.03);
    for (const char* zoo : {"zoo01", "zoo02", "zoo03"}) Zones::zoo(course, ball, 3, zoo, 0);
    for (const char* zoo : {"zoo04", "zoo05", "zoo06"}) Zones::zoo(course, ball, 3, zoo, 1);
    for (const char* zoo : {"zoo07", "zoo08", "zoo09"}) Zones::zoo(course, ball, 3, zoo, 2);
    // The vortex has to stay on the left: with the grass test first, a ball on grass would
    // short-circuit the call and skip the vortex for that pass.
    if (Zones::vortex(course, ball, 3, "vort01", -7, 0, 0.2) || Zones::zone(course, ball, 3, "grass"))
        ball.temp_surfID = MatID::grass;
    holeToPreviousPosition(course, ball, 3, 0, "water01", 0, 0, 0, 600, HoleType::water);
}

}  // namespace nf
