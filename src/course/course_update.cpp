// The running course's frame: a frame of play in a fixed order, then the course clock moves on.
// While a trip panel or the profile page lies over the course the clock stands, the ball is not
// stepped and the result display waits, so no hole change happens behind it. The ball's play
// states are entered only through the operations here.

#include <algorithm>
#include <cmath>

#include "core/data.h"
#include "core/shell_state.h"
#include "course/ball_log.h"
#include "course/course.h"
#include "enums/courses.h"
#include "physics/ball_physics.h"
#include "shell/pointer_state.h"

namespace nf {

void Course::Update() {
    if (!kind_) return;
    if (abstractmode) TweenModIcons();
    if (OverlayShown()) {
        OverlayStep();
    } else {
        // The buttons come first, so a press on one never starts an aim; a restart confirmed (or
        // asked by the physics) rebuilds the course at once.
        if (PlayButtons()) return;
        const PointerState& pointer = context_.pointer;
        if (pointer.mouseb <= 0) first_touch_ready = true;
        if (pointer.mouseb == 1) firstcont = pointer.firstcont_lmb;

        if (mode == Mode::resting && !Data::buttonover)
            Ball_Interaction();
        else
            restingchecked = false;

        if (mode == Mode::inmodel) {
            Ball_WaitingInModel();
        } else if (mode == Mode::dead && sessionTime() > stopwatch_destroyed + 800) {
            if (abstractmode && coursesave.flagEntry("mod", ModType::restartoverpar)) {
                HoleJump(current_hole, true, true);
                return;
            }
            Ball_Appear();
        } else if (mode != Mode::dead && sessionTime() > launchtime) {
            Ball_Physics(*this, ball, collision_border, *collision_zone);
        }
        if (current_hole < holeTot) Ball_Display();
        if (holestartstate == HoleState::notready) FlagPole();
        Ball_Locator();
        FingerNotice();
        if (animcontrol) animcontrol->CheckState(*this);
        CacheArtworkLayers();
        TrajectoryDotsPosition();
        Ball_Effects();
        if (results) results->Update(*this);
        SurfacePhaseShift(0.28);
        PhaseShift(1.5);
        if (parts_.ballLog) {
            parts_.ballLog->Frame(ShellState::inc, mode,
                                  {ball.cfloor, ball.xp, ball.yp, ball.zp, ball.xv, ball.yv, ball.zv, ball.size,
                                   ball.lelevation, current_hole, ball.stroke, stateSlots().empty() ? 0 : stateSlots()[0],
                                   animcontrol && animcontrol->animation && animcontrol->animation->isPlaying()});
        }
        ++sessionFrame;
        Camera();
    }
    if (ball.wind > 0) {
        if (loopOn(SChan::balleffect) != "snd_ballwind")
            playSound("snd_ballwind", SChan::balleffect, ball.wind * 0.3, -1, ball.ballspeakerpan);
        volumeSound(SChan::balleffect, ball.wind * 0.3);
        ball.wind -= 0.02;
        if (ball.wind <= 0) stopSound(SChan::balleffect);
    }
}

void Course::Ball_Rest() {
    mode = Mode::resting;
    ball.rest_after_launch = true;
    Roguelite_RestartButtonVis(true);
}

void Course::Ball_InPlay() {
    mode = Mode::inplay;
    stopwatch_inplay = static_cast<std::int32_t>(sessionTime());
    Roguelite_RestartButtonVis(false);
}

void Course::Ball_Appear() {
    if (ball.died_after_launch) {
        Ball_Rest();
        ball.died_after_launch = false;
    } else {
        Ball_InPlay();
    }
    ball.rest_after_launch = false;
    Ball_Visibility(true);
    ball.appear = 0;
    if (courseID == CName::mantle || courseID == CName::tropical)
        playSound("snd_mantlegeyser", SChan::gen, 1.8, 0, ball.ballspeakerpan);
    else
        playSound("pop2", SChan::gen, 0.2 + ball.zv * 0.03, 0, ball.ballspeakerpan);
}

void Course::Ball_WaitingInModel() {
    if (holestartstate == HoleState::ready && animcontrol && animcontrol->CheckFrameTriggers(*this, current_hole))
        Ball_PrimeForHoleStart();
    if (holestartstate == HoleState::notready && current_hole < holeTot && sessionTime() > launchtime) {
        Ball_Appear();
        ball.GotoLaunchValues();
    }
}

void Course::Ball_PrimeForHoleStart(bool resetPower) {
    if (current_hole >= holeTot) return;
    // The launch defaults store the resting snapshot while the hole state is still `ready`, so a
    // run saved before the ball's first rest resumes with a fresh launch.
    ball.Defaults(*this);
    if (relicmode) {
        if (resetPower) power = 0;
        BallFlare();
    }
    holestartstate = HoleState::notready;
    launchtime = 0;
    stopwatch_holeballstart = static_cast<std::int32_t>(sessionTime());
    intransition = false;
}

void Course::TrajectoryDotsPosition() {
    if (!trajectory->visible()) return;
    for (const auto& dot : marker) {
        if (dot && dot->visible()) ModelToMaskedObject(*dot, dot->number("xp"), dot->number("yp"), dot->number("zp"));
    }
}

void Course::SurfacePhaseShift(double gain) {
    double level = std::min(1.0, ball.speed / 10);
    level = 1 - std::pow(1 - level, 4);
    if (mode != Mode::inplay || ball.stopwatch_pOnGround < sessionTime() - 200 || ball.surfID == -1) level = 0;
    const double a = std::clamp(ball.speed / 2, 0.0, 1.0);
    const double b = std::clamp((ball.speed - 2) / 8, 0.0, 1.0);
    const double slowLoop = 1 - a * a;
    const double medium = b > 0 ? 1 - b * b : 1 - (1 - a) * (1 - a);
    const double fast = 1 - (1 - b) * (1 - b);
    volumeSound(SChan::surfaceloop1, slowLoop * level * gain);
    volumeSound(SChan::surfaceloop2, medium * level * gain);
    volumeSound(SChan::surfaceloop3, fast * level * gain);
}

void Course::PhaseShift(double gain) {
    phasevol += (phasevoltarg - phasevol) * 0.2;
    volumeSound(SChan::phaseloop1, (1 - phase * phase) * phasevol * gain);
    volumeSound(SChan::phaseloop2, 0);
    phasevoltarg = std::max(0.0, phasevoltarg - 0.04);
}

void Course::SkinUpdate() { controlarrow->SkinUpdate(); }

}  // namespace nf
