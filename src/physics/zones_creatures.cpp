/*
 * Tests the ball against animal zones and makes them bite, swallow or swat. Each function finds
 * its zone clip by name on the given floor, checks the ball against it, then captures the ball
 * through Ball_InHole, ends it through Ball_Vapourise or pushes it away. The visible animals are
 * separate clips, so absent art costs only the visual effects. State between calls sits on the
 * objects themselves: the mouth's "closed" field on its zone clip, the swat timers and poke counts
 * on the ball, all timed by the course's session clock.
 */
#include "physics/zones_creatures.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "core/pmanager.h"
#include "enums/collections.h"
#include "enums/particles.h"
#include "enums/play.h"
#include "enums/platform.h"
#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"
#include "scores/reward.h"

namespace nf::Zones {
namespace {

// The arena of story location 0, holding the lion heads and the lizard.
rt::DisplayObject* Arena(const PlayField& course) { return greens::Child(course.animation.get(), "arena2"); }

struct Paw {
    std::string_view label;
    std::string_view sound;
    int variants;
    double volume;
};
// The row order is the `animal` argument of zoo, so moving a row changes which paw existing
// callers get. The range check there uses the table's size and follows an added row.
constexpr std::array<Paw, 3> paws{{
    {"lion", "snd_lionclaw", 5, 0.6},
    {"jag", "snd_jagclaw", 4, 0.6},
    {"gorilla", "snd_gorillapoke", 3, 0.7},
}};

}  // namespace

// The result reports the mouth, not the ball: true while open, false while shut, and false also
// when the clip or the name is absent. That early exit on an empty name also protects the substr
// below, which would throw on it.
bool Lion(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperiod, int foffset) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!clip || instname.empty()) return false;
    if (fperiod <= 0) return true;  // no cycle: the mouth never shuts
    rt::Clip* head = greens::ClipChild(Arena(course), "lion" + std::string(instname.substr(instname.size() - 1)));
    const double period = fperiod;
    const double now = std::fmod(course.sessionTime(), period);
    // foffset moves the moment of shutting; opening stays at the start of each period. With
    // fperiod 1000 and foffset 200 the mouth is open up to 500 and shut after it; with foffset 800
    // the sum 1100 wraps to 100, leaving it open only briefly.
    const bool shut = now > std::fmod(0.3 * period + foffset, period);
    if (!shut) {
        // Started only from frame 1, so repeated calls in the open phase do not restart an
        // animation that has already left that frame.
        if (head && head->currentFrame() == 1) head->gotoAndPlay("open");
        clip->setField("closed", false);
        return true;
    }
    // "closed" still holds the state of the previous call, so this block runs once per shutting. A
    // ball that reaches the mouth later in the shut phase is not swallowed.
    if (!clip->field("closed").flag()) {
        if (instname.ends_with('1')) course.playSound("snd_lionshut", SChan::gen, 0.7, 0, 0, 3);
        if (head) {
            head->gotoAndPlay("shut");
            if (rt::Container* arena = head->parent()) PManager::add(*arena, PType::qray, 0.6, {head->x(), head->y() + 10});
        }
        if (CollisionCheck(clip, course, ball, floor)) {
            course.playSound("snd_lionswallow", SChan::gen, 1.2, 0, ball.ballspeakerpan);
            course.Ball_InHole(clip, floor, 0, HoleType::chasm, 800);
        }
    }
    clip->setField("closed", true);
    return false;
}

// Takes only a ball slower than 0.4, and a fireball not at all; a faster ball crosses the zone
// untouched.
void lizard(PlayField& course, BallManager& ball, int floor, std::string_view instname) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor)) return;
    if (ball.ball_mode == BMode::fireball || ball.speed >= 0.4) return;
    course.playSound("snd_lizardlick", SChan::gen, 1.2, 0, ball.ballspeakerpan);
    if (rt::Clip* tongue = greens::ClipChild(Arena(course), "lizard")) tongue->gotoAndPlay("bite");
    course.Ball_InHole(clip, floor, 0, HoleType::chasm, 400);
    Reward::Ach_Unlock(AchType::lizard);
}

void origin(PlayField& course, BallManager& ball, int floor, std::string_view instname) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionCheck(clip, course, ball, floor) || ball.speed >= 0.4) return;
    course.Ball_Vapourise();
}

// Two clocks run apart here: the paw and its sounds repeat after more than 120, pokes count after
// more than 100, while the shove itself acts on every call in reach.
void zoo(PlayField& course, BallManager& ball, int floor, std::string_view instname, int animal, int fmargin) {
    rt::DisplayObject* clip = GetClip(course, floor, instname);
    if (!CollisionProximity(clip, course, ball, floor, true, false, fmargin)) return;
    // On floor 2 with elev 10, a ball at height 260 or more passes over the paw.
    if (ball.zp >= ball.cfloor * 100 + ball.elev + 50) return;
    const double now = course.sessionTime();
    const double dx = clip->x() - ball.xp;
    const double dy = clip->y() - ball.yp;
    const double d = std::hypot(dx, dy);
    if (now - ball.stopwatch_zoo > 120) {
        ball.stopwatch_zoo = now;
        const BallArt art = course.ballArt();
        // An `animal` outside the table only loses the paw and its own sound; the hit sound and
        // the shove still follow.
        if (art.zoolash && animal >= 0 && animal < static_cast<int>(paws.size())) {
            const Paw& paw = paws[static_cast<std::size_t>(animal)];
            const rt::Point at = course.ModelToMaskedObject(ball.xp, ball.yp, ball.zp);
            art.zoolash->setPosition(at.x, at.y);
            // atan2 takes dx first, so the angle is measured from the y axis: a clip straight
            // along +y gives 0 and leaves green_angle - 135.
            art.zoolash->setRotation(-std::atan2(dx, dy) * 180 / std::numbers::pi + PlayField::green_angle - 135);
            if (rt::Clip* hand = greens::ClipChild(art.zoolash, "hand")) hand->gotoAndPlay(paw.label);
            course.playSound(paw.sound, SChan::gen, paw.volume, 0, ball.ballspeakerpan, paw.variants);
        }
        course.playSound("Sft_Hit", SChan::gen, 1.2, 0, ball.ballspeakerpan, 2);
    }
    // Dividing by `its` spreads the damping over the sub-steps: at 10 each takes 9 %, leaving
    // about 39 % of the speed after ten.
    ball.xv -= ball.xv * 0.9 / course.its;
    ball.yv -= ball.yv * 0.9 / course.its;
    // A shove away from the animal, replacing other forces; on its very centre there is no
    // "away", and no shove.
    ball.xforce = d > 0 ? -dx / d * 1.4 * course.its : 0;
    ball.yforce = d > 0 ? -dy / d * 1.4 * course.its : 0;
    // The reset comes before the count, so a poke after a gap of more than 400 starts again at 1.
    // pokedafterstroke is not reset by the gap.
    if (now - ball.stopwatch_poked > 400) ball.poked = 0;
    if (now - ball.stopwatch_poked > 100) {
        ++ball.poked;
        ball.stopwatch_poked = now;
        ++ball.pokedafterstroke;
        if (course.abstractmode && ball.pokedafterstroke == 5) Reward::Ballskin_Unlock(BSkin::crystal);
    }
    if (ball.poked > 6) course.Ball_Vapourise();
}

}  // namespace nf::Zones
