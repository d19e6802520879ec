#include "coursecode/course0_control.h"

#include <string>

#include "core/sfx.h"
#include "course/course.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

// How each hole is set up when its build-in comes: the section's successor, its ambience and
// build sound, the ball's materials, the camera and the waypoint.
struct HoleSetup {
    const char* nextLabel;
    const char* ambience;
    double ambienceVolume;
    const char* buildSound;  // null: none
    double buildVolume;
    int surface, wall;
    double camx, camy;
    int waypointFloor;  // 0: no waypoint
};

constexpr HoleSetup kSetups[] = {
    {"rainforest2", "snd_rainforestloop", 1, nullptr, 0, MatID::grass, MatID::grass, 0, 40, 0},
    {"rainforest3", "snd_rainforestloop", 1, "snd_treetopbuild", 1.2, MatID::wood, MatID::wood, -200, 0, 0},
    {"aquarium1", "snd_zooloop", 0.4, "snd_zoobuild", 1.4, MatID::concrete, MatID::concrete, 370, 150, 3},
};

}  // namespace

void Course0_Control::CheckState(Course& course) {
    stateresult = 0;
    if (currentanimhole < 0 || currentanimhole >= C0holes::total) return;
    if (const Branch branch = kBranches[static_cast<std::size_t>(currentanimhole)]) {
        (this->*branch)(course);
    } else {
        const int next = currentanimhole + 1;
        StateAnim(0, 0, {.label = C0holes::names[static_cast<std::size_t>(currentanimhole)],
                         .nextlabel = next < C0holes::total ? C0holes::names[static_cast<std::size_t>(next)] : "end"});
    }
}

void Course0_Control::BuildIn(Course& course) {
    const auto hole = static_cast<std::size_t>(currentanimhole);
    const HoleSetup& setup = kSetups[hole];
    StateAnim(0, 0, {.label = C0holes::names[hole], .nextlabel = setup.nextLabel});
    if (stateresult != kStarted && stateresult != kJumped) return;
    SFX::playSound(setup.ambience, SChan::envloop, setup.ambienceVolume, -1);
    if (stateresult == kStarted) {
        if (setup.buildSound)
            SFX::playSound(setup.buildSound, SChan::long_, setup.buildVolume);
        else
            SFX::stopSound(SChan::music);  // the first hole's build is played in silence
    }
    course.ball.main_surfID = setup.surface;
    course.ball.main_wallID = setup.wall;
    course.CamGo(setup.camx, setup.camy);
    course.camx_lock = false;
    course.camy_lock = true;
    if (setup.waypointFloor) {
        auto* clip = Zones::GetClip(course, setup.waypointFloor, "waypoint1");
        waypoint = clip ? std::dynamic_pointer_cast<rt::Clip>(clip->shared_from_this()) : nullptr;
    }
}

void Course0_Control::Mask(Course& course, std::string_view label) {
    if (!course.amask) return;
    const int frame = course.amask->frameOfLabel(label);
    course.amask->gotoAndStop(frame > 0 ? frame : 1);
}

void Course0_Control::Rainforest1(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    if (ball.xp > 150) {
        BallLayer(course, "bird1");
        Mask(course, ball.xp < 205 ? "rainforest1b" : "rainforest1");
    } else {
        if (BallBehindCheck(ball.xp, ball.yp, 65, 47))
            BallLayer(course, "g3");
        else
            BallLayer(course, "g1", "", 1);
        Mask(course, "rainforest1");
    }
    if (animation && SoundLabel(*animation, "snd_intro")) SFX::playSound("snd_rainforestintro", SChan::long_, 1.4);
    if (course.mode != Mode::inmodel && ball.xp < 70 && course.camx_targ > -80) course.CamGo(-80, 40);
}

void Course0_Control::Rainforest2(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    Mask(course, "rainforest2");
    if ((ball.cfloor < 6 && ball.zp < 590) || (ball.xp < -50 && ball.yp < 115))
        BallLayer(course, "dragonfly1", "", 1);
    else if (ball.yp < -55)
        BallLayer(course, "fencing2");
    else if (ball.yp < 30)
        BallLayer(course, "fencing3");
    else if (ball.yp < 66 || ball.xp < 24)
        BallLayer(course, "fencing4");
    else
        BallLayer(course, "fencing1");
    if (course.mode == Mode::inmodel) return;
    if (ball.cfloor > 7)
        course.CamGo(150, -140);
    else if ((ball.xp >= 132 || ball.yp <= 30) && course.camx_targ < 300)
        course.CamGo(300, -50);
    else if (ball.xp >= -94 && ball.yp < 180 && course.camx_targ < -20)
        course.CamGo(-20, -50);
}

void Course0_Control::Rainforest3(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    Mask(course, "rainforest3");
    const bool front = ball.yp > -74 && (ball.xp > 216 || ball.xp < -160 || (ball.yp > -34 && ball.yp < 20) ||
                                        (ball.xp > -80 && ball.xp < 50 && ball.yp > 133 && ball.yp < 170));
    BallLayer(course, "zoopeople", "", front ? 1 : 0);
}

}  // namespace nf
