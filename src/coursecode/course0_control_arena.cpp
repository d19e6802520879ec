// The keep's arena holes: the stadium whose crowd and barriers follow the ball up and down the
// stairs, the circus ring with its fireworks, fire hoop, lions and diving penguin, and the cannon
// ring whose show plays on its own timeline.

#include <string>

#include "core/data.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course0_control.h"
#include "coursecode/machinery_parts.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"
#include "shell/build_config.h"

namespace nf {

namespace {

// A null clip is passed over, so callers can hand in the result of a child lookup unchecked.
// Frames count from 1, which makes totalFrames() the last one.
void StopOnLastFrame(rt::Clip* clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

// One spark a frame at each of the fireworks `names` that stand ready.
void FireworkSparks(rt::Clip& animation, std::initializer_list<const char*> names) {
    for (const char* name : names) PManager::PEmitMov(animation, animation, PType::fworkspark, name, "", 0.5);
}

// The burst takes its place from the named child at the moment of the call, and a child that isn't
// there means no burst.
void FireworkBurst(rt::Clip& animation, const char* name, double scale, int colour) {
    if (const auto at = animation.childAs<rt::DisplayObject>(name))
        PManager::fireworkexplode(animation, scale, {at->x(), at->y()}, colour);
}

}  // namespace

void Course0_Control::Arena1(Course& course) {
    BuildIn(course);
    BallManager& ball = course.ball;
    // This test comes ahead of the floors, so zv of 16 clears the mask even on floor 8. At exactly
    // 15 the floor still decides.
    if (ball.zv > 15)
        Mask(course, "");
    else if (ball.cfloor == 8)
        Mask(course, "arena1");
    else if (ball.cfloor == 7)
        Mask(course, "arena1a");
    else if (ball.cfloor == 4 && ball.xp < -15)
        Mask(course, "arena1d");
    else
        Mask(course, ball.xp < 218 && ball.yp < 3 ? "arena1b" : "arena1c");

    // The ball's layer follows the stage: barrier1 at stage 0, barrier2 at 1, barrier3 from then
    // on. Its zv limit is 10 where the mask's is 15, so at 12 the layer is already cleared while
    // the mask still goes by floor.
    const int stage = g_state[0];
    if (ball.zp >= 1000 || ball.zv > 10)
        BallLayer(course, "");
    else if (ball.yp < -128)
        BallLayer(course, "arena1");
    else if (stage == 0)
        BallLayer(course, "arena1", "barrier1", 1);
    else if (stage == 1)
        BallLayer(course, "arena1", "barrier2", 1);
    else
        BallLayer(course, "arena1", "barrier3", ball.xp > -31 ? 1 : 0);

    // A stadium built in while the aquarium's loop still runs changes to its own on the cheer.
    if (animation && SoundLabel(*animation, "snd_applause")) {
        SFX::playSound("snd_arenaloop", SChan::envloop, 0.4, -1);
        SFX::playSound("snd_audienceapplause01", SChan::gen, 1);
    }
    if (course.mode != Mode::inmodel) {
        // The test on camx_targ drops the request once the target is at -50 or below, so a target
        // already further over is not pulled back.
        if ((ball.cfloor == 8 || ball.cfloor == 7) && ball.xp < -40 && course.camx_targ > -50)
            course.CamGo(-50, -230);
        else if (course.mode == Mode::resting && ball.cfloor == 5)
            course.CamGo(90, -40);
    }

    rt::Clip* stadium = animation ? ChildClip(animation.get(), "arena1") : nullptr;
    // The spring has no state of its own and copies the frame of animal2. It does so before the
    // loop below calls StateAnim for that animal, so it shows the frame from before this pass.
    if (rt::Clip* spring = ChildClip(stadium, "animal2spring"))
        if (rt::Clip* animal = ChildClip(stadium, "animal2")) spring->gotoAndStop(animal->currentFrame());
    const bool restingOn5 = course.mode == Mode::resting && ball.cfloor == 5;
    // The eight animals share state 0, one StateAnim call apiece. The answer is copied from
    // stateresult because the next call overwrites it.
    for (int a = 1; a <= 8; ++a) {
        StateAnim(0, a, {.prefix = "animal", .clip = stadium});
        const int result = stateresult;
        if (result < kNothingNew) continue;
        // The barriers drop behind the ball as it climbs down the stairs and onto the terrace.
        const auto barrier = [&](int floor, const char* wall, const char* name) {
            // The border is set on any pass that gets this far, whereas the clip moves just on two
            // results: started plays the drop from frame 2, jumped shows it finished.
            Set::TempBorder(course, floor, wall, true);
            rt::Clip* clip = ChildClip(stadium, name);
            if (result == kStarted && clip) clip->gotoAndPlay(2);
            if (result == kJumped) StopOnLastFrame(clip);
        };
        if (a == 1) barrier(8, "wall01", "barrier1");
        if (a == 2) barrier(7, "wall02", "barrier2");
        if (a == 5) {
            // The third barrier waits for the ball to come to rest on floor 5, not for the animal
            // alone. While the ball rests there, the frame 1 test keeps the drop from starting
            // over on later passes.
            rt::Clip* clip = ChildClip(stadium, "barrier3");
            if (restingOn5) {
                Set::TempBorder(course, 5, "wall03", true);
                if (clip && clip->currentFrame() == 1) clip->gotoAndPlay(2);
            } else if (result == kJumped) {
                StopOnLastFrame(clip);
            }
        }
        // This stands before the kStarted check, so a hole restored past animal 7 gets its flag
        // point as well.
        if (a == 7) course.flagpoint = true;
        if (result != kStarted) continue;
        // From here on the sounds belong to a fresh start. Animal 3 gives pressurepad3, yelp3 and,
        // from (3 + 1) / 2, audiencedelight02; animal 7 has no yelp, and animal 8 has the launch
        // pad alone.
        SFX::playSound("snd_launchpad", SChan::gen, 0.7, 0, 0, 3);
        if (a < 8) SFX::playSound("snd_pressurepad" + std::to_string(a), SChan::gen, 0.5, 0, ball.ballspeakerpan);
        if (a < 7) SFX::playSound("snd_yelp" + std::to_string(a), SChan::gen, 0.7);
        if (a % 2 == 1) SFX::playSound("snd_audiencedelight0" + std::to_string((a + 1) / 2), SChan::gen, 1);
    }
    SurfaceRipples(2);
    // Fine aiming is a mouse's: the tip is only for the desktop.
    if (kDesktopBuild && !course.relicmode) HoleTip(course, "l_finetune", "l_finetunetipdesc", {-400, 300});
}

void Course0_Control::Arena2(Course& course) {
    BuildIn(course);
    BallManager& ball = course.ball;
    if (!animation) return;
    // The presence of firework1 stands for the whole set: without it there are no sparks, and the
    // cue below gives neither applause nor bursts.
    const bool fireworks = ChildPart(animation.get(), "firework1") != nullptr;
    if (fireworks) FireworkSparks(*animation, {"firework1", "firework2"});
    BallLayer(course, "arena2", ball.yp > 45 ? "rail2" : "rail");
    if (ball.cfloor >= 5)
        Mask(course, "");
    else if (ball.zp < 370)
        Mask(course, "arena2b");
    else if (ball.yp < -100)
        Mask(course, "arena2c");
    else
        Mask(course, (ball.xp < 14 || ball.yp < -25) && ball.xp < 105 ? "arena2a" : "arena2");
    if (course.mode == Mode::resting && ball.yp > 55) waypoint = nullptr;

    if (fireworks && SoundLabel(*animation, "snd_firework1")) {
        SFX::playSound("snd_audienceapplause01", SChan::gen, 1);
        SFX::playSound("snd_fireworkexplode1", SChan::gen, 1.4);
        FireworkBurst(*animation, "firework1", 2, 0xFF3333);
        FireworkBurst(*animation, "firework2", 2, 0x3399FF);
    }
    rt::Clip* ring = ChildClip(animation.get(), "arena2");
    if (OneIn(8)) PEmitArea(PType::smoke, "arena2", "firehoop");
    if (OneIn(4)) PEmitArea(PType::flame, "arena2", "firehoop", 1.3);
    if (OneIn(30)) {
        // The product is cut down to 0 to 5 before 1 is added, so a draw of 0.5 picks lion4 and
        // 0.99 picks lion6. A lion or tail missing from the art just skips the flick.
        const int lion = 1 + static_cast<int>(Data::rng().next() * 6);
        if (rt::Clip* tail = ChildClip(ChildClip(ring, "lion" + std::to_string(lion)), "tail")) tail->gotoAndPlay(2);
    }
    if (course.mode != Mode::inmodel) {
        // The two halves split at xp 0, with 0 itself counted on the positive side. Once camx_targ
        // reaches the wanted side its guard fails and the move is not asked for again. With yp at
        // -50 or less and xp not negative, the camera is left alone.
        if (ball.yp > -50) {
            if (ball.xp < 0 && course.camx_targ > -130)
                course.CamGo(-130, -20, true);
            else if (ball.xp >= 0 && course.camx_targ < 110)
                course.CamGo(110, 40, true);
        } else if (ball.xp < 0 && course.camy_targ > -80) {
            course.CamGo(30, -80, true);
        }
    }
    // Out of the pool the penguin dives after the ball.
    if (course.mode == Mode::inplay && ball.holename == "pool01") {
        // Clearing the name makes this a one-time event. Left at "pool01", it would send the
        // penguin back to the start of its jump on the next pass.
        ball.holename.clear();
        if (rt::Clip* penguin = ChildClip(ring, "penguin")) penguin->gotoAndPlay("jump");
        SFX::playSound("snd_yelp4", SChan::gen, 0.7, 0, -0.3);
        SFX::playSound("Waterhit1", SChan::gen, 0.5, 0, -0.3);
    }
    // Set afresh on each pass that has an animation, so the wall material changes as soon as the
    // ball crosses yp 65 in either direction.
    ball.main_wallID = ball.yp > 65 ? MatID::grass : MatID::metal;
    SurfaceRipples(5);
}

void Course0_Control::Arena3(Course& course) {
    BuildIn(course);
    // The build's answer is kept here because stateresult is shared by the state calls and holds
    // just the latest one.
    const int build = stateresult;
    BallManager& ball = course.ball;
    if (!animation) return;
    const bool fireworks = ChildPart(animation.get(), "firework1") != nullptr;
    if (fireworks) FireworkSparks(*animation, {"firework1", "firework2", "firework3"});
    Mask(course, "arena3");
    rt::Clip* show = ChildClip(animation.get(), "arena3");
    if (!show) return;
    if (build == kJumped) StopOnLastFrame(show);
    // The show's cues stand on its own timeline; a show drawn without labels of its own carries
    // them in the hole's section of the course animation.
    const rt::Clip& cues = show->labels().empty() ? *animation : *show;
    // The cues form one else-if chain, so a pass acts on at most one of them. A firework cue
    // without firework parts still ends the chain, silently.
    if (SoundLabel(cues, "snd_firework2")) {
        if (fireworks) {
            SFX::playSound("snd_audienceapplause01", SChan::gen, 1);
            SFX::playSound("snd_fireworkexplode2", SChan::gen, 1.4);
            FireworkBurst(*animation, "firework1", 2, 0x33FF33);
            FireworkBurst(*animation, "firework2", 2, 0x33FF33);
            FireworkBurst(*animation, "firework3", 2.5, 0x33FF99);
            // The halved zoom holds until the toad's burp: in this method that cue is the one
            // place that sets the multiplier back to 1.
            course.camzoom_mult = 0.5;
            course.CamGo(0, -100);
        }
    } else if (SoundLabel(cues, "snd_ballshrink")) {
        SFX::playSound("snd_ballshrink", SChan::gen, 0.6, 0, 0.5);
    } else if (SoundLabel(cues, "snd_elephanttrump")) {
        SFX::playSound("snd_elephanttrump", SChan::gen, 0.5, 0, 0.5);
    } else if (SoundLabel(cues, "snd_ballgrow")) {
        SFX::playSound("snd_ballgrow", SChan::gen, 0.6, 0, -0.5);
    } else if (SoundLabel(cues, "snd_toadcroak")) {
        SFX::playSound("snd_toadcroak1", SChan::gen, 2, 0, -0.5);
    } else if (SoundLabel(cues, "snd_toadburp")) {
        SFX::playSound("snd_toadburp", SChan::gen, 1, 0, -0.5);
        course.camzoom_mult = 1;
        course.camy_lock = true;
    } else if (SoundLabel(cues, "snd_laugh")) {
        SFX::playSound("snd_audiencelaughter01", SChan::gen, 0.8);
    }
    if (course.mode != Mode::inmodel) {
        // Between xp -80 and 80 neither branch fires, so the camera keeps its last side and does
        // not swing to and fro while the ball is near the middle.
        if (ball.xp < -80 && course.camx_targ > -130)
            course.CamGo(-130, -70);
        else if (ball.xp > 80 && course.camx_targ < 130)
            course.CamGo(130, 70);
    }
}

}  // namespace nf
