// The aquarium's machinery: the lakeside promenade, the underwater tunnel and the station whose
// train and tank are the third hole's two later stages.
#include "core/data.h"
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course0_control.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"

namespace nf {
void Course0_Control::Aquarium1(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    Mask(course, ball.zp < 520 ? "aquarium1" : "aquarium1b");
    if (ball.cfloor < 5 && BallBehindCheck(ball.xp, ball.yp, -266, 286))
        BallLayer(course, "groundbase");
    else
        BallLayer(course, "fore", "", ball.yp < 64 && ball.zp < 515 ? 0 : 1);
    // The waypoint changes only when the ball has come to rest. On the far side (y of 0 or less)
    // it moves on to the second one once x is below 40; before that the one from the setup stays.
    if (course.mode == Mode::resting) {
        if (ball.yp > 0)
            waypoint = nullptr;
        else if (ball.xp < 40)
            Waypoint(course, 5, "waypoint2");
    }
    if (!course.relicmode) HoleTip(course, "l_scoring", "l_thelessstrokes", {-400, 300});
    for (int i = 0; i < 4; ++i) PEmitArea(PType::water, "splashzone");
    CarHorns();
    SurfaceRipples(2);
    if (course.mode == Mode::inmodel) return;
    // The two halves pull the target to the same x from opposite sides: here from the left, in the
    // other branch from the right. Either way the strict comparison stops the move at -30.
    if (ball.yp > 10) {
        if (ball.xp > -25 && course.camx_targ < -30) course.CamGo(-30, 60);
    } else if (ball.xp < 80 && course.camx_targ > -30) {
        course.CamGo(-30, -50);
    }
}

void Course0_Control::Aquarium2(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    Mask(course, "aquarium2");
    if (!course.relicmode) HoleTip(course, "l_autosave", "l_progresssaved", {-400, 300});
    // The setup locked the y axis; it is freed once the ball rests on floor 4. The moves below
    // form a chain with at most one a frame: first down to y 65, then to -170 once the ball is
    // past y = 55, and to -330 only when the target is already at -170 or beyond and the ball is
    // left of -70.
    if (course.mode != Mode::inmodel && ball.cfloor == 4) {
        if (course.mode == Mode::resting) course.camy_lock = false;
        if (course.camy_targ < 65)
            course.CamGo(0, 65);
        else if (ball.yp > 55 && course.camx_targ > -170)
            course.CamGo(-170, 200);
        else if (ball.yp > 55 && ball.xp < -70 && course.camx_targ > -330)
            course.CamGo(-330, 200);
    }
    UnderwaterBubbles();
    MonkeyDropLeafBurst(course);
}

void Course0_Control::Aquarium3(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    // Height is tested before the floor, so a ball above 705 gets the mask's first frame on any
    // floor. On floor 6 the mask depends on whether the ball is behind the point (232, -191).
    if (ball.zp > 705)
        Mask(course, "");
    else if (ball.cfloor == 4)
        Mask(course, "aquarium3");
    else if (ball.cfloor == 7 || (ball.cfloor == 6 && !BallBehindCheck(ball.xp, ball.yp, 232, -191, 64)))
        Mask(course, "aquarium3b");
    else
        Mask(course, "aquarium3c");
    if (!course.relicmode)
        HoleTip(course, "l_restartholetip", Data::mouseInUse ? "l_restartholetipdesc" : "l_restartnotaptipdesc",
                {-400, 300});

    // The train leaves with the ball aboard: the station's own clip rides out with the section.
    StateAnim(0, 1, {.label = "traindepart", .nextlabel = "tankfill"});
    // The answer for stage 1 has to be used up here, before the call for stage 2 overwrites
    // stateresult. A restored stage puts the train on its last frame, as if it had already left,
    // without the sound or the camera move.
    auto* train = animation ? animation->childNamed<rt::Clip>("train") : nullptr;
    if (stateresult == kStarted) {
        SFX::playSound("snd_trainride", SChan::long_, 1.6);
        course.CamGo(-80, 50);
        if (train) train->gotoAndPlay(2);
    } else if (stateresult == kJumped && train) {
        train->gotoAndStop(train->totalFrames());
    }
    if (course.mode != Mode::inmodel && ball.xp > 30 && course.camx_targ < 220) course.CamGo(220, 50);
    StateAnim(0, 2, {.label = "tankfill", .nextlabel = "arena1"});
    // Only a fresh start is handled: a restored tank plays no sound and leaves the camera alone.
    if (stateresult == kStarted) {
        SFX::playSound("snd_tankfill", SChan::long_, 0.5);
        course.CamGo(400, -110);
    }
    UnderwaterBubbles();
}

}  // namespace nf
