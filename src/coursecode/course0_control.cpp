/*
 * Runs the current hole once a frame: CheckState picks the hole's branch from a table, and the
 * branch plays the build-in, then places the ball among the artwork, sets the mask, gives tips,
 * emits particles and steers the camera. StateAnim leaves its answer in stateresult, which is
 * shared by the whole class, so it has to be read before the next StateAnim call. BuildIn uses
 * that answer to apply a hole's row of the setup table only in the frame the hole starts or is
 * restored. The rest of a branch runs every frame, so its camera moves are mostly guarded by the
 * target already set.
 */
#include "coursecode/course0_control.h"

#include <string>

#include "core/data.h"
#include "core/sfx.h"
#include "course/course.h"
#include "enums/collections.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"
#include "shell/build_config.h"

namespace nf {

namespace {

// How the camera is set up with a hole: its target (when it has one) and which axes follow.
enum class HoleCamera {
    unchanged,      // no target, the follow left as the hole start set it
    xFree,          // no target, x follows
    xFreeYLocked,   // no target, x follows and y stays
    targetXFree,    // to the target, x follows
    targetYLocked,  // to the target, x follows and y stays
    targetLocked,   // to the target, both axes stay
};

// How each hole is set up when its build-in comes: the section's successor, its ambience when the
// build plays and when it is shown finished (a hole built in while the last one's loop still runs
// changes loop on a cue), the build sound, the ball's materials, the camera and the waypoint.
struct HoleSetup {
    const char* nextLabel;
    const char* ambience;  // null: none
    const char* ambienceShown;  // the loop of a build shown finished
    double ambienceVolume, ambienceShownVolume;
    const char* buildSound;  // null: none
    double buildVolume;
    int skin;
    int surface, wall;
    HoleCamera camera;
    // Read only by the three settings that have a target; the other rows carry 0, 0.
    double camx, camy;
    int waypointFloor;  // 0: no waypoint
};

constexpr int kNoRollingSound = -1;  // a surface material that makes no rolling sound

// Indexed by hole number, so the rows must stay in hole order. There are twelve, for holes 0 to
// 11, and BuildIn checks no bounds: a later hole has to use Build and set itself up in its branch.
// In row 6 a played build keeps the underwater loop at 0.7, while a restored one goes straight to
// the arena loop at 0.4.
constexpr HoleSetup kSetups[] = {
    {"rainforest2", "snd_rainforestloop", "snd_rainforestloop", 1, 1, nullptr, 0,
     BType::def, MatID::grass, MatID::grass, HoleCamera::targetYLocked, 0, 40, 0},
    {"rainforest3", "snd_rainforestloop", "snd_rainforestloop", 1, 1, "snd_treetopbuild", 1.2,
     BType::def, MatID::wood, MatID::wood, HoleCamera::targetYLocked, -200, 0, 0},
    {"aquarium1", "snd_zooloop", "snd_zooloop", 0.4, 0.4, "snd_zoobuild", 1.4,
     BType::def, MatID::concrete, MatID::concrete, HoleCamera::targetYLocked, 370, 150, 3},
    {"aquarium2", "snd_lakeloop", "snd_lakeloop", 0.4, 0.4, "snd_flood", 1.4,
     BType::yellowsub, MatID::concrete, MatID::concrete, HoleCamera::xFree, 0, 0, 5},
    {"aquarium3", "snd_underwaterloop", "snd_underwaterloop", 0.7, 0.7, "snd_subdock", 1.2,
     BType::yellowsub, MatID::concrete, MatID::glass, HoleCamera::xFreeYLocked, 0, 0, 0},
    {"traindepart", "snd_underwaterloop", "snd_underwaterloop", 0.7, 0.7, nullptr, 0,
     BType::yellowsub, MatID::concrete, MatID::glass, HoleCamera::targetXFree, -350, -50, 0},
    {"arena2", "snd_underwaterloop", "snd_arenaloop", 0.7, 0.4, "snd_stadiumbuild", 1.4,
     BType::pink, MatID::concrete, MatID::metal, HoleCamera::targetXFree, 120, -250, 0},
    {"arena3", "snd_arenaloop", "snd_arenaloop", 0.4, 0.4, "snd_fireworklaunch1", 0.5,
     BType::blue, MatID::concrete, MatID::metal, HoleCamera::targetLocked, 30, -80, 4},
    {"science1", "snd_arenaloop", "snd_arenaloop", 0.4, 0.4, "snd_fireworklaunch2", 0.5,
     BType::yellowsub, MatID::grass, MatID::wood, HoleCamera::unchanged, 0, 0, 0},
    {"science2", nullptr, nullptr, 0, 0, nullptr, 0,
     BType::chrome, MatID::glass, MatID::glass, HoleCamera::unchanged, 0, 0, 0},
    {"science3", nullptr, "snd_quantumloop", 0, 0.6, nullptr, 0,
     BType::black, kNoRollingSound, MatID::glass, HoleCamera::xFree, 0, 0, 4},
    {"cloudcity1", nullptr, "snd_atomloop", 0, 1, nullptr, 0,
     BType::black, kNoRollingSound, MatID::glass, HoleCamera::unchanged, 0, 0, 0},
};

}  // namespace

void Course0_Control::CheckState(Course& course) {
    // Cleared first, so that a branch can't take the last frame's answer for a new start.
    stateresult = 0;
    clouds_.update();
    // The end sequence sits one past the last hole, so it has to be caught before the table is
    // indexed.
    if (currentanimhole == C0holes::total) return EndSequence(course);
    if (currentanimhole < 0 || currentanimhole > C0holes::total) return;
    if (const Branch branch = kBranches[static_cast<std::size_t>(currentanimhole)]) {
        (this->*branch)(course);
    } else {
        // The section ends where the next hole's label begins; the last hole has no successor and
        // runs to "end".
        const int next = currentanimhole + 1;
        Build(next < C0holes::total ? C0holes::names[static_cast<std::size_t>(next)] : "end");
    }
}

void Course0_Control::Build(std::string_view nextLabel) {
    StateAnim(0, 0, {.label = C0holes::names[static_cast<std::size_t>(currentanimhole)], .nextlabel = nextLabel});
}

void Course0_Control::BuildIn(Course& course) {
    const auto hole = static_cast<std::size_t>(currentanimhole);
    const HoleSetup& setup = kSetups[hole];
    StateAnim(0, 0, {.label = C0holes::names[hole], .nextlabel = setup.nextLabel});
    // On all other frames the build-in is merely running or waiting, and applying the setup again
    // would undo what the branch has since done to the camera and the waypoint.
    if (stateresult != kStarted && stateresult != kJumped) return;
    const bool started = stateresult == kStarted;
    if (const char* loop = started ? setup.ambience : setup.ambienceShown)
        SFX::playSound(loop, SChan::envloop, started ? setup.ambienceVolume : setup.ambienceShownVolume, -1);
    // A restored hole skips the build sound, since its build isn't played.
    if (started) {
        if (setup.buildSound)
            SFX::playSound(setup.buildSound, SChan::long_, setup.buildVolume);
        else if (hole == 0)
            SFX::stopSound(SChan::music);  // the first hole's build is played in silence
    }
    course.BallType(setup.skin);
    course.ball.main_surfID = setup.surface;
    course.ball.main_wallID = setup.wall;
    switch (setup.camera) {
        case HoleCamera::unchanged:
            break;
        case HoleCamera::targetLocked:
            course.CamGo(setup.camx, setup.camy, true);
            break;
        // The target is set first and the axis flags after it, so the flags below are the ones
        // that stand. The cases fall through because a target and a free x axis are combined:
        // targetYLocked gets all three steps, xFree only the unlocking of x.
        case HoleCamera::targetXFree:
        case HoleCamera::targetYLocked:
            course.CamGo(setup.camx, setup.camy);
            [[fallthrough]];
        case HoleCamera::xFree:
        case HoleCamera::xFreeYLocked:
            course.camx_lock = false;
            if (setup.camera == HoleCamera::targetYLocked || setup.camera == HoleCamera::xFreeYLocked)
                course.camy_lock = true;
            break;
    }
    if (setup.waypointFloor) Waypoint(course, setup.waypointFloor, "waypoint1");
}

void Course0_Control::Waypoint(Course& course, int floor, std::string_view name) {
    auto* clip = Zones::GetClip(course, floor, name);
    // The waypoint shares ownership of the clip. A zone that is missing, or isn't a Clip, leaves
    // it null, which also drops the previous waypoint.
    waypoint = clip ? std::dynamic_pointer_cast<rt::Clip>(clip->shared_from_this()) : nullptr;
}

bool Course0_Control::Cue(std::string_view cue) { return animation && SoundLabel(*animation, cue); }

void Course0_Control::FloorShape(Course& course, int floor, std::string_view name, int frame) {
    // Floor 6 and "ground" give the path "l6.mov.floor.ground". Both containers are switched
    // together so that the ball doesn't roll on a shape other than the one drawn.
    const std::string path = "l" + std::to_string(floor) + ".mov.floor." + std::string(name);
    for (rt::Container* greens : {course.floors.get(), course.visgreens.get()})
        if (auto* part = greens ? greens->descendantNamed<rt::Clip>(path) : nullptr) part->gotoAndStop(frame);
}

void Course0_Control::Mask(Course& course, std::string_view label) {
    if (!course.amask) return;
    const int frame = course.amask->frameOfLabel(label);
    course.amask->gotoAndStop(frame > 0 ? frame : 1);
}

void Course0_Control::Rainforest1(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    // Right of x = 150 the ball goes to the bird's layer, and the b mask covers only the strip up
    // to 205; elsewhere the layer depends on whether the ball is behind the point (65, 47).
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
    if (course.relicmode)
        HoleTip(course, "l_collectables", "l_collectDNA", {-300, -150});
    else
        HoleTip(course, "l_hittheball", !kDesktopBuild ? "l_dragfromanywhere" : "l_clickanddrag", {-300, -150});
    if (animation && SoundLabel(*animation, "snd_intro")) SFX::playSound("snd_rainforestintro", SChan::long_, 1.4);
    MusicCue(course);
    for (int i = 0; i < 25; ++i) PEmitArea(PType::leaf, "trimmings");
    if (course.mode != Mode::inmodel) RainforestAnimals();
    BallLeaves(course);
    MonkeyDropLeafBurst(course);
    // Asked for only while the target is still right of -80, so a target already there or further
    // left is kept.
    if (course.mode != Mode::inmodel && ball.xp < 70 && course.camx_targ > -80) course.CamGo(-80, 40);
}

void Course0_Control::Rainforest2(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    Mask(course, "rainforest2");
    // The first match wins, and each test relies on the ones before it having failed. With the
    // first test out of the way, a ball at (0, 100) fails the limits of -55 and 30, passes on x <
    // 24 and gets fencing4; at (30, 100) it gets fencing1.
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
    if (course.relicmode)
        HoleTip(course, "l_DNAenergy", "l_collectingcoils", {300, 150});
    else
        HoleTip(course, "l_arrowpower", "l_arrowpowerdesc", {300, 150});
    RainforestAnimals();
    MonkeyDropLeafBurst(course);
    if (course.mode == Mode::inmodel) return;
    Vandals(course);
    // Above floor 7 the view is fixed on one target. Below, both moves only push the target to the
    // right: once it is 300, a ball back in the middle doesn't pull it to -20.
    if (ball.cfloor > 7)
        course.CamGo(150, -140);
    else if ((ball.xp >= 132 || ball.yp <= 30) && course.camx_targ < 300)
        course.CamGo(300, -50);
    else if (ball.xp >= -94 && ball.yp < 180 && course.camx_targ < -20)
        course.CamGo(-20, -50);
}

void Course0_Control::Vandals(Course& course) {
    const int inc = course.shellFrame();
    if (inc % 130 != 0) return;
    // 130 leaves 4 when divided by 7, so successive calls step through all seven sounds before one
    // repeats: from frame 0 they are 1, 5, 2, 6, 3, 7, 4.
    SFX::playSound("snd_vandal" + std::to_string(inc % 7 + 1), SChan::gen, 0.6);
    const std::string tree = "vandaltree" + std::to_string(Data::rng().below(4) + 1);
    if (!animation) return;
    if (auto clip = animation->childAs<rt::Clip>(tree)) clip->gotoAndPlay(2);
    for (int i = 0; i < 8; ++i) PEmitArea(PType::leaf, tree);
}

void Course0_Control::Rainforest3(Course& course) {
    BuildIn(course);
    const BallManager& ball = course.ball;
    Mask(course, "rainforest3");
    // Past y = -74 the ball is in front at either end of the hole, in the band from -34 to 20, and
    // in a box about its middle: (0, 150) is in front, (0, 100) is not.
    const bool front = ball.yp > -74 && (ball.xp > 216 || ball.xp < -160 || (ball.yp > -34 && ball.yp < 20) ||
                                        (ball.xp > -80 && ball.xp < 50 && ball.yp > 133 && ball.yp < 170));
    BallLayer(course, "zoopeople", "", front ? 1 : 0);
    if (course.relicmode)
        HoleTip(course, "l_relics", "l_relicsarerecovered", {-400, 300});
    else
        HoleTip(course, "l_water", "l_skimoverwater", {-400, 300});
    // Drops the waypoint that BuildIn set on floor 3, but only when the ball comes to rest left of
    // 60; one merely passing through leaves it up.
    if (course.mode == Mode::resting && ball.xp < 60) waypoint = nullptr;
    if (course.mode != Mode::inmodel && ball.xp < 34 && ball.yp > 89 && course.camx_targ > -200)
        course.CamGo(-200, 150);
    for (int i = 0; i < 35; ++i) PEmitArea(PType::chipping, "chippings");
    for (int i = 0; i < 25; ++i) {
        PEmitArea(PType::chipping, "chippings2");
        PEmitArea(PType::leaf, "chippings2");
    }
    RainforestAnimals();
    CarHorns();
    SurfaceRipples(3);
}

}  // namespace nf
