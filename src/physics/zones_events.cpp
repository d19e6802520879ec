/*
 * Handles zones that react to the ball: they step state slots, launch, cushion, resize or move it.
 * Each function looks up its clip by name and floor and does nothing to the ball unless
 * CollisionCheck finds it inside. One-time effects rest on the ball's marks: Mark writes the clip
 * for this sub-step, while EnteredByClip and FirstContact read the mark of the sub-step before, so
 * marking first does not spoil the test. EnteredByClip accepts a ball coming straight from another
 * zone; FirstContact does not. Whether a function marks before or after its other conditions
 * therefore decides when it can fire again.
 */
#include "physics/zones_events.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "enums/particles.h"
#include "enums/platform.h"
#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf::Zones {
namespace {

// The art twin of a zone: the artwork's child of the zone's name, or its named child.
rt::Clip* TwinPart(const PlayField& course, std::string_view instname, std::string_view part) {
    return greens::ClipChild(greens::Child(course.animation.get(), instname), part);
}

}  // namespace

// An index with no slot behind it changes nothing, yet the result still says whether the ball is
// inside.
bool activate(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fstate, int slot,
              bool needssurface, bool insequence, bool onwall) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    // The surface test allows 5 of clearance: on floor 1 with elev 20 a ball up to height 125
    // still counts.
    if (needssurface && ball.zp > ball.cfloor * 100 + ball.elev + 5) return false;
    int* state = StateSlot(course, slot);
    // With `insequence`, fstate 3 is accepted only while the slot holds 2. Once it holds 3 the
    // test fails, so staying in the zone cannot step it again.
    const bool inTurn = !insequence || (state && *state == fstate - 1);
    const bool entering = onwall ? ball.collision == 1 : EnteredByClip(ball, clip);
    if (state && inTurn && entering) *state = fstate;
    return true;
}

bool zone(PlayField& course, BallManager& ball, int floor, std::string_view instname, bool needsfloor,
          bool needsground, bool markramp) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor, needsground)) return false;
    // Marked before the floor test, so a ball flying through the zone carries the mark even though
    // the result is false.
    if (markramp) Mark(ball, clip);
    return !needsfloor || TouchingFloor(ball);
}

bool window(PlayField& course, BallManager& ball, int floor, std::string_view instname, double flow, double fhigh) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return false;
    const double base = ball.cfloor * 100;
    // Both bounds are exclusive: on floor 1 with flow 20 and fhigh 60 the ball must be between 120
    // and 160. Outside the band it stays unmarked, so a ball dropping into the band from above can
    // still count as a first contact.
    if (!(ball.zp > base + flow && ball.zp < base + fhigh)) return false;
    Mark(ball, clip);
    return FirstContact(ball);
}

bool spring(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpower) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor) || !EnteredByClip(ball, clip)) return false;
    // This exit and the next leave the ball unmarked, so a ball that is too high or too slow can
    // still be launched later without leaving the zone.
    if (ball.zp > ball.cfz + 10) return false;
    if (course.abstractmode && ball.speed <= 0.3) return false;
    Mark(ball, clip);
    if (course.abstractmode) {
        ball.xv *= 0.8;
        ball.yv *= 0.8;
    } else {
        // A fixed step rather than a factor: even a ball with no x speed is nudged toward negative
        // x.
        ball.xv -= 0.2;
        ball.yv *= 0.3;
    }
    // Clearing the fall speed first makes the launch depend on fpower alone, not on how hard the
    // ball came down.
    ball.zv = 0;
    ball.zforce = fpower * course.its;  // one sub-step's launch
    if (course.abstractmode) {
        course.playSound("snd_launchpad", SChan::gen, 1, 0, ball.ballspeakerpan, 3);
        if (rt::Clip* art = TwinPart(course, instname, "spring")) art->gotoAndPlay(2);
    } else {
        course.playSound("pop1", SChan::gen, 1, 0, ball.ballspeakerpan);
    }
    return true;
}

bool inflatelaunch(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpower,
                   int fabove) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor) || ball.zp > ball.cfz + fabove) return false;
    const bool fresh = FirstContact(ball);
    // Marked even when no launch follows, so a ball arriving from another zone keeps its mark and
    // is not launched until it has spent a sub-step without one.
    Mark(ball, clip);
    if (!fresh) return false;
    ball.zv = 0;
    ball.zforce = fpower * course.its;
    course.playSound("snd_liferaftlaunch", SChan::gen, 1, 0, ball.ballspeakerpan);
    return true;
}

// True for a ball anywhere inside the clip, also one still above the net; the cushioning acts only
// once `press` reaches 0 or less.
bool catcher(PlayField& course, BallManager& ball, int floor, std::string_view instname) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    rt::Clip* blanket = TwinPart(course, instname, "blanket");
    if (!CollisionCheck(clip, course, ball, floor)) {
        if (blanket) blanket->gotoAndStop(1);
        return false;
    }
    Mark(ball, clip);
    if (!clip->hasField("zsurf")) clip->setField("zsurf", 0);
    const double zoffset = clip->number("zoffset", 0);  // the top of what the net rests on
    // Negative when the ball is pressed into the net: floor 1, zoffset 20 and height 110 give -10.
    const double press = ball.zp - ball.cfloor * 100 - zoffset;
    if (press <= 0) {
        if (ball.bombtriggered) {
            ball.shock = 0;
            course.BallGlow(false);
            ball.bombtriggered = false;
            course.stopSound(SChan::balleffect);
            course.playSound("snd_bombdisarmed", SChan::gen, 0.9, 0, ball.ballspeakerpan);
        }
        // 0 over the inner 80 % of the net, rising to 1 at its rim; a net of no radius is all rim.
        const double radius = clip->scaleY() * 100;
        const double d = ReachOf(*clip, ball).d;
        const double k = radius > 0 ? std::max(0.0, d / radius - 0.8) / 0.2 : 1;
        // A spring that grows with depth and toward the rim. At a press of -10 the lift is 1 in
        // the middle (k = 0) and 8 at the rim (k = 1); at 90 % of the radius k is 0.5.
        ball.zforce = -press * (0.1 + 0.7 * k);
        ball.zv *= 1 - (0.12 + 0.5 * k) / course.its;
        ball.xv -= ball.xv * 0.02 / course.its;
        ball.yv -= ball.yv * 0.02 / course.its;
    }
    clip->setField("zsurf", press);
    // The surface stays 2 below the ball in the net, so the ground bounce never acts there.
    if (press <= 0) ball.elev = press - 2 + zoffset;
    // The frame shows the sag: a press of -25 at scale 1 gives 7.5, cut to frame 7. A ball above
    // the net gives a negative value, which the max turns into frame 1.
    if (blanket) {
        const double scale = clip->scaleY();
        const int sag = scale != 0 ? static_cast<int>(-press / scale * 0.3) : 1;
        blanket->gotoAndStop(std::max(1, sag));
    }
    // Only the sub-step that crosses 3 above the surface downward sounds, so a ball lying in the
    // net stays quiet. The volume follows the vertical speed and is capped at 1.3, reached at 13.
    if (ball.zp <= ball.cfz + 3 && ball.lzp > ball.cfz + 3) {
        course.playSound("snd_inflatehit", SChan::gen, std::min(1.3, std::abs(ball.zv) * 0.1), 0, ball.ballspeakerpan,
                         4);
    }
    return true;
}

// Bounce and x speed are set on every call at or below the surface. A ball above it is not marked,
// so a landing after a flight sounds again.
void divingpad(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fbounce,
               double fxv) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor) || ball.zp > ball.cfz) return;
    ball.bounce = fbounce;
    ball.xv = fxv;
    if (EnteredByClip(ball, clip)) course.playSound("snd_trampoline0", SChan::gen, 1.3, 0, ball.ballspeakerpan, 2);
    Mark(ball, clip);
}

void resize(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fsize) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return;
    const bool fresh = FirstContact(ball);
    Mark(ball, clip);
    // A ball already heading for this size is left alone, without sound, slowdown or particles.
    if (!fresh || ball.size_target == fsize) return;
    course.playSound(fsize > ball.size ? "snd_ballgrow" : "snd_ballshrink", SChan::gen, 0.5, 0, ball.ballspeakerpan);
    // Integer division, so courseID 0 and 1 both pass.
    if (course.courseID / 2 == 0) {  // the arena crowd of story location 0
        if (fsize < 3) {
            course.playSound("snd_audiencelaughter0", SChan::gen, 0.8, 0, 0, 4);
        } else {
            course.playSound("snd_audiencesurprise0", SChan::gen, 0.8, 0, 0, 2);
        }
    }
    ball.SetSizeTarget(fsize);
    if (!course.abstractmode) {
        ball.xv *= 0.15;
        ball.yv *= 0.15;
    }
    // Twelve particles, one every 30 degrees around the ball.
    for (int angle = 30; angle <= 360; angle += 30) course.BallParticle(PType::qray, 0.3, angle);
}

void portal(PlayField& course, BallManager& ball, int floor, std::string_view instname, int destx, int desty,
            int destz, int destfloor, int fangle, double fspeed) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return;
    course.playSound("portalsound", SChan::gen, 0.2, 0, ball.ballspeakerpan);
    const double a = fangle * std::numbers::pi / 180;
    // Worked out before the velocity is replaced: speed 10 with fspeed 1 leaves at 8.5. An angle
    // of 0 heads toward negative y, 90 toward positive x.
    const double out = ball.speed * 0.85 * fspeed;
    ball.xp = destx;
    ball.yp = desty;
    ball.zp = destz;
    ball.cfloor = destfloor;
    ball.xv = std::sin(a) * out;
    ball.yv = -std::cos(a) * out;
    ball.zv = 4;
    ball.xforce = ball.yforce = ball.zforce = 0;
    // Must follow the assignments above, so that the launch snapshot holds the destination and the
    // new velocity.
    ball.StoreCurrentAsLaunchValues();
    course.readytime = course.sessionTime() + 400;
    course.Ball_InModel();
    // `floor` is the portal's own floor, not the destination; leaving from floor 6 starts the
    // stone count afresh.
    if (floor == 6) course.stones = 0;
}

void stone(PlayField& course, BallManager& ball, int floor, std::string_view instname, int /*stonenum*/) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return;
    // A stone counts once, when it lights: a ball resting on it must not run the count up.
    auto* lit = dynamic_cast<rt::Clip*>(clip);
    // Frame 1 is unlit and frame 2 lit. The cast also yields null for an object that is not a
    // Clip, which is then ignored.
    if (!lit || lit->currentFrame() != 1) return;
    lit->gotoAndStop(2);
    ++course.stones;
    // Named by the running count, so the sounds go from stone1 to stone5 in whatever order the
    // stones are touched.
    course.playSound("stone" + std::to_string(course.stones), SChan::gen, 0.6, 0, ball.ballspeakerpan);
    if (course.stones != 5) return;
    const rt::DisplayObject* ramps = greens::Child(greens::Child(course.floors.get(), "lev05"), "ramps");
    if (rt::Clip* portals = greens::ClipChild(ramps, "portals")) portals->gotoAndStop(2);
    course.stopSound(SChan::long_);
    ball.xp = 433;
    ball.yp = 38;
    ball.zp += 80;
    ball.xv = ball.yv = 0;
    ball.zv = 2;
    // The last position moves along with the ball, so the jump does not look like distance
    // travelled in x and y.
    ball.lxp = ball.xp;
    ball.lyp = ball.yp;
    course.playSound("deactivate", SChan::gen, 0.4, 0, ball.ballspeakerpan);
}

}  // namespace nf::Zones
