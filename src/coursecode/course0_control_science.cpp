// The keep's science holes: the circuit board whose switches light one by one and whose wall moves
// on at each change of circuit, the deck of wormholes in space, and the atom.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/data.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/sfx.h"
#include "core/tint.h"
#include "course/course.h"
#include "coursecode/course0_control.h"
#include "coursecode/machinery_parts.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/geom.h"

namespace nf {

namespace {

// The circuit switch `n` as the plain greens draw it.
void ShowSwitch(Course& course, int n, bool visible) {
    if (rt::DisplayObject* clip = Zones::GetVisClip(course, 4, "activate0" + std::to_string(n)))
        clip->setVisible(visible);
}

void ShowSwitches(Course& course, int from, int to, bool visible) {
    for (int n = from; n <= to; ++n) ShowSwitch(course, n, visible);
}

// The science holes keep the circuit board of the first one on show, at its later looks.
void BoardAt(rt::Clip* animation, const char* label) {
    if (rt::Clip* board = ChildClip(animation, "science1")) board->gotoAndStop(label);
}

// The circuit's parts, each opened by its first switch: the wall's frame around it, the pickup
// stage, the board's look, the mask and the switches it brings back on the green.
struct CircuitPart {
    int firstSwitch, wallFrame, colstage;
    const char* look;  // null: the board keeps its look
    const char* mask;  // null: the ball's place chooses it
    int showFrom, showTo;  // 0: none shown again
};

// The corner of the circuit's last part (x at most, y at least) and half the width of its wall.
constexpr rt::Point kLastPartCorner{41, -12};
constexpr double kCircuitWallHalfWidth = 2.5;

constexpr CircuitPart kCircuitParts[] = {
    {1, 2, 1, "b", nullptr, 0, 0},
    {5, 3, 2, "c", "science1b", 6, 8},
    {8, 4, 3, "d", "science1c", 9, 11},
    {11, 5, 0, nullptr, nullptr, 0, 0},
};

}  // namespace

void Course0_Control::Science1(Course& course) {
    BuildIn(course);
    const int build = stateresult;
    BallManager& ball = course.ball;
    if (build == kStarted || build == kJumped) {
        ShowSwitches(course, 6, 11, false);
        if (build == kStarted) {
            if (rt::Clip* show = ChildClip(animation.get(), "arena3")) {
                show->gotoAndStop(show->totalFrames());
                if (rt::Clip* fuse = ChildClip(show, "fuse")) fuse->gotoAndPlay(2);
            }
            course.camzoom_mult = 1;
            course.CamGo(0, 100);
        }
    }
    if (!animation) return;
    if (SoundLabel(*animation, "snd_ignite")) {
        SFX::playSound("snd_fireworktrans3", SChan::long_, 1);
    } else if (SoundLabel(*animation, "snd_cannonfire")) {
        course.camzoom_mult = 0;  // the whole course, to watch the ball fly to the board
        course.CamGo(0, 0);
    } else if (SoundLabel(*animation, "snd_sciencepop1")) {
        SFX::playSound("snd_sciencepop", SChan::gen, 0.7);
        SFX::playSound("snd_circuitloop", SChan::envloop, 0.2, -1);
    }

    rt::Clip* board = ChildClip(animation.get(), "science1");
    if (!board) {
        if (const rt::DisplayObject* spark = ChildPart(animation.get(), "firework"); spark && spark->scaleX() < 0.2)
            PManager::PEmitMov(*animation, *animation, PType::fworkspark, "firework", "", spark->scaleX() * 3);
        return;
    }
    const int stage = g_state[0];
    if (stage < 5) {
        Mask(course, (ball.xp < -204 && ball.yp < 234) || (ball.xp < 59 && ball.yp < -29) ? "science1ab"
                                                                                            : "science1a");
        if (ball.xp > -100 && ball.yp < 100 && course.camx_targ < 100)
            course.CamGo(100, -30);
        else if (ball.yp >= 100 && course.camx_targ > -100)
            course.CamGo(-100, -30);
    } else {
        if (course.camx_targ != 0 && course.camy_targ != 0) course.CamGo(0, 0);
        course.camx_lock = course.camy_lock = true;
        if (stage < 8)
            Mask(course, ball.yp < 103 ? "science1bb" : "science1b");
        else if (ball.xp > 15)
            Mask(course, "science1c");
        else if (ball.xp < -104 || ball.yp < 71)
            Mask(course, "science1cb");
        else
            Mask(course, ball.xp > -41 || ball.yp > 134 ? "science1cc" : "science1cd");
    }

    for (int a = 1; a <= 11; ++a) {
        rt::DisplayObject* lamp = ChildPart(board, "b" + std::to_string(a));
        // The switch to strike next pulses.
        if (a < 11 && a == stage && lamp) {
            Tint::col(*lamp, 0xFFFF99, std::cos(course.sessionTime() * 0.01) * 0.7);
            if (OneIn(5)) PEmitArea(PType::qstar, "science1", lamp->name(), 0.7);
        }
        StateAnim(0, a);
        const int result = stateresult;
        if (result < kNothingNew) continue;
        ShowSwitch(course, a, false);
        if (a < stage && lamp) {
            lamp->setVisible(false);
            if (a == 10)
                if (rt::DisplayObject* last = ChildPart(board, "b11")) last->setVisible(false);
        }
        if (const std::string previous = "b" + std::to_string(a - 1); result == kStarted && ChildPart(board, previous))
            for (int i = 0; i < 14; ++i) PEmitArea(PType::cgate, "science1", previous, 1.5);
        const auto part = std::find_if(std::begin(kCircuitParts), std::end(kCircuitParts),
                                       [a](const CircuitPart& p) { return p.firstSwitch == a; });
        if (part != std::end(kCircuitParts)) {
            Set::TempBorder(course, 4, "wall01", true, part->wallFrame);
            if ((result == kStarted || result == kJumped) && part->look) {
                colstage = part->colstage;
                board->gotoAndStop(part->look);
                if (part->mask) Mask(course, part->mask);
                if (part->showFrom) ShowSwitches(course, part->showFrom, part->showTo, true);
                if (a == 1) SFX::playSound("snd_circuitloop", SChan::envloop, 0.2, -1);
                if (a == 8) course.flagpoint = true;
            }
            // The wall has moved round the last part of the circuit: the ball is put inside it, and
            // clear of it, since a ball left on the wall's line could be pushed out to the side
            // where no switch is left to strike.
            if (a == 8 && result == kStarted) {
                const double clear = kCircuitWallHalfWidth + 6 * ball.size + 1;
                ball.xp = std::min(ball.xp, kLastPartCorner.x - clear);
                ball.yp = std::max(ball.yp, kLastPartCorner.y + clear);
            }
        }
        if (result == kStarted && (a == 5 || a == 8 || a == 11)) {
            fade = 1;
            SFX::playSound("snd_circuitchange", SChan::gen, 1.5);
        }
        if (result == kStarted && a > 1) SFX::playSound("snd_circuitwall", SChan::gen, 1, 0, ball.ballspeakerpan);
    }
    // Each change of circuit turns the board white for a moment.
    if (rt::DisplayObject* face = ChildPart(board, "science1_stage")) Tint::col(*face, 0xFFFFFF, fade * 0.5);
    fade = std::max(0.0, fade - 0.1);
}

void Course0_Control::Science2(Course& course) {
    BuildIn(course);
    const int build = stateresult;
    BallManager& ball = course.ball;
    if (build == kStarted || build == kJumped) {
        BoardAt(animation.get(), build == kStarted ? "d" : "e");
        if (build == kStarted) SFX::playSound("snd_focusring", SChan::gen, 0.5);
        SFX::playSound("snd_gravityloop1", SChan::phaseloop1, 0, -1);
    }
    Mask(course, ball.zp > 340 ? "science2" : "science2b");
    if (g_state[0] >= 2) {
        waypoint = nullptr;
    } else if (g_state[0] == 1) {
        auto* clip = Zones::GetClip(course, 4, "waypoint2");
        waypoint = clip ? std::dynamic_pointer_cast<rt::Clip>(clip->shared_from_this()) : nullptr;
    }
    if (course.mode == Mode::inmodel) {  // travelling through a white hole
        if (ball.xp < -400 && course.camx_targ > -200)
            course.CamGo(-200, -150);
        else if (ball.xp > 0 && course.camx_targ < 50)
            course.CamGo(50, -100);
    } else if (g_state[0] == 1 && ball.yp > 130 && course.camy_targ < -20) {
        course.CamGo(-250, -20);
    }
    if (animation && SoundLabel(*animation, "snd_sciencepop2")) {
        SFX::playSound("snd_sciencepop", SChan::gen, 0.7);
        SFX::playSound("snd_quantumloop", SChan::envloop, 0.6, -1);
        BoardAt(animation.get(), "e");
    }
    if (OneIn(2)) course.BallParticles(PType::qray, 1, ball.size * 0.12);
    if (course.mode == Mode::inmodel && (ball.holename == "hole03" || ball.holename == "hole05") && OneIn(2))
        course.BallParticles(PType::qglitter, 1, 0.5);
    if (rt::Clip* space = ChildClip(animation.get(), "science2")) {
        if (ball.appear <= 4)
            if (rt::Clip* reappear = ChildClip(space, "reappear")) {
                reappear->setPosition(course.xpball_3D * course.green_zoom, course.ypball_3D * course.green_zoom);
                reappear->gotoAndPlay(2);
            }
        if (OneIn(8))
            PManager::add(*space, PType::qstar, 0.9,
                          {Data::rng().next() * 1200 - 600, Data::rng().next() * 1200 - 600});
    }
}

void Course0_Control::Science3(Course& course) {
    BuildIn(course);
    const int build = stateresult;
    BallManager& ball = course.ball;
    if (build == kStarted || build == kJumped) {
        BoardAt(animation.get(), "e");
        if (build == kStarted) SFX::playSound("snd_focusring", SChan::gen, 0.5);
        SFX::playSound("snd_atomicpullloop1", SChan::phaseloop1, 0, -1);
        if (rt::Clip* space = ChildClip(animation.get(), "science2")) {
            space->gotoAndStop(2);
            if (rt::Clip* scroll = ChildClip(space, "spacescroll")) scroll->stop();
        }
    }
    if (ball.zp < 390) {
        BallLayer(course, "science3", "bg");
    } else {
        BallLayer(course, "science3", "bg", 1);
        const rt::DisplayObject* core = Zones::FindClip(course, 4, "mag01");
        if (BallBehindCheck(ball.xp, ball.yp, -185, 76))
            Mask(course, "science3");
        else if (core && std::hypot(ball.xp - core->x(), ball.yp - core->y()) < 40)
            Mask(course, "science3b");
        else
            Mask(course, "");
    }
    if (course.mode != Mode::inmodel) {
        const double x = course.xpball_3D;
        if (x > 100 && course.camx_targ < 150)
            course.CamGo(150, 0);
        else if (x < -100 && course.camx_targ > -150)
            course.CamGo(-150, 0);
        else if (x >= -100 && x <= 100 && course.camx_targ != 0)
            course.CamGo(0, 0);
    }
    if (animation && SoundLabel(*animation, "snd_sciencepop3")) {
        SFX::playSound("snd_sciencepop", SChan::gen, 0.7);
        SFX::playSound("snd_atomloop", SChan::envloop, 1, -1);
    }
}

}  // namespace nf
