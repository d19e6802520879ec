// The cloud city's machinery round the memorial tower at model point (-63, 115): the visit of
// the memorial with its candle ring and balloons, the drop through the tower's three interiors,
// and the pod lift between the magnets.
#include <cmath>
#include <string>

#include "core/data.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course0_control.h"
#include "enums/collections.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/zones_events.h"
#include "runtime/scene/clip.h"
#include "scores/reward.h"

namespace nf {
namespace {

// Both overloads turn a missing holder into a null result, which lets lookups be nested, as with a
// doorway inside an interior that may not be there.
rt::Clip* Child(const std::shared_ptr<rt::Clip>& anim, std::string_view name) {
    return anim ? anim->childNamed<rt::Clip>(name) : nullptr;
}
rt::Clip* Child(const rt::Clip* holder, std::string_view name) {
    return holder ? holder->childNamed<rt::Clip>(name) : nullptr;
}
// A part the machinery only shows, hides, fades or moves: the art may draw it as a plain picture
// rather than a clip of its own.
rt::DisplayObject* Part(const std::shared_ptr<rt::Clip>& anim, std::string_view name) {
    return anim ? anim->childNamed(name) : nullptr;
}
rt::DisplayObject* Part(const rt::Clip* holder, std::string_view name) {
    return holder ? holder->childNamed(name) : nullptr;
}
// Null is accepted here and in Alpha, so a Part lookup can be passed straight in and art without
// that part is simply left as it is.
void Show(rt::DisplayObject* clip, bool visible) {
    if (clip) clip->setVisible(visible);
}
void Alpha(rt::DisplayObject* clip, double alpha) {
    if (clip) clip->setAlpha(alpha);
}
// A label the clip lacks leaves it on its last frame: the finished look it stands for.
void StopAt(rt::Clip* clip, std::string_view label) {
    if (!clip) return;
    if (clip->frameOfLabel(label) > 0)
        clip->gotoAndStop(label);
    else
        clip->gotoAndStop(clip->totalFrames());
}
// Unlike StopAt, a missing label leaves the clip where it stands, as there is no finished look to
// fall back on.
void PlayFrom(rt::Clip* clip, std::string_view label) {
    if (clip && clip->frameOfLabel(label) > 0) clip->gotoAndPlay(label);
}
void FreeCamera(Course& course) { course.camx_lock = course.camy_lock = false; }
// One wind puff blowing toward the tower's axis from a ring round it.
void Wind(Course& course, double z, int distance, int gap) {
    if (course.animation) PManager::radialwind(course, *course.animation, -63, 115, z, distance, gap);
}


}  // namespace

// Without an animation or a container named "clouds" nothing is added. The callers run this in
// their set-up branches, not on each pass, so that clouds don't pile up.
void Course0_Control::AddClouds() {
    if (auto* layer = animation ? animation->childNamed<rt::Container>("clouds") : nullptr)
        clouds_.AddClouds(*layer, Data::rng());
}

// The visit runs as six states, polled in order on each pass once the interior exists. A block
// usually has a set-up part, for a state just started or jumped to, and a part repeated while the
// state reports zero or more. On a restore several blocks can run in one pass, and the later ones
// have the last word on visibility, borders, masks and zoom, so their order matters.
void Course0_Control::CloudCity1(Course& course) {
    BallManager& ball = course.ball;
    const bool held = course.mode == Mode::inmodel;
    Build("cloudcity2");
    if (stateresult == kStarted || stateresult == kJumped) {
        SFX::stopSound(SChan::envloop);
        course.BallType(BType::white);
        ball.main_surfID = ball.main_wallID = MatID::concrete;
        course.camx_lock = false;
        course.CamGo(550, 130);
        if (stateresult == kStarted) {
            SFX::playSound("snd_nuclear1", SChan::long_, 1.4);
            if (auto* firework = Child(animation, "firework")) firework->gotoAndStop(1000);
        }
    }
    if (held) {
        if (Cue("snd_nuclear2")) SFX::playSound("snd_nuclear2", SChan::long2, 2.2);
        if (Cue("snd_nuclear3")) SFX::playSound("snd_nuclear3", SChan::long_, 1.4);
        for (int i = 0; i < 30; ++i) PEmitArea(PType::star, "ptclemitter", "", 0.8);
        course.camzoom_mult = 0;
    }

    rt::Clip* interior = Child(animation, "interior");
    rt::Clip* exterior = Child(animation, "exterior");
    if (interior) {
        // State 0 is moved on to 1 as soon as the interior is found. The copy in stage is taken
        // before any StateAnim call, so tests on it keep one answer for the whole pass.
        if (g_state[0] == 0) g_state[0] = 1;
        const int stage = g_state[0];
        // The lambda reads stateresult when it is called, so it speaks for the latest StateAnim.
        // Calling it after another state call would ask about the wrong state.
        auto setUp = [&] { return stateresult == kStarted || stateresult == kJumped; };

        StateAnim(0, 1);
        if (stateresult >= 0) {
            if (setUp()) {
                Waypoint(course, 6, "waypoint1");
                colstage = 1;
                Mask(course, "cloudcity1");
                SFX::playSound("snd_cloudloop", SChan::envloop, 0.3, -1);
                // The helicopter is heard just at stage 1. A hole restored further on never starts
                // it, which is why state 2 stops this channel on a fresh start alone.
                if (stage == 1) SFX::playSound("snd_helicopterloop", SChan::extloop, 0.5, -1, 0.5);
                if (stateresult == kStarted) {
                    SFX::playSound("snd_balllighter", SChan::gen, 0.6);
                    if (exterior) exterior->gotoAndPlay(2);
                } else {
                    StopAt(exterior, "arrived");
                }
                interior->setVisible(false);
                Set::TempBorder(course, 6, "exit1", true);
                ball.ball_mode = CandleBallMode(ball.ball_mode, true, false);
                if (animation) MemorialBalloons::Setup(*animation, Data::rng());
                Set::VisFloor(course, 9, false);
                AddClouds();
            }
            if (stage == 1) {
                // Below zp 570 the ball goes with the signals whatever its floor. Higher up it
                // needs a floor under 6 and the behind check as well: at zp 600 on floor 6 it goes
                // with the blade.
                if (ball.zp < 570 || (ball.cfloor < 6 && BallBehindCheck(ball.xp, ball.yp, 281, 10, 18)))
                    BallLayer(course, "exterior", "signals");
                else
                    BallLayer(course, "exterior", "blade");
            }
        }

        StateAnim(0, 2);
        if (stateresult >= 0) {
            if (setUp()) {
                waypoint = nullptr;
                colstage = 2;
                Mask(course, "");
                BallLayer(course, "interior", "ballmask1");
                if (exterior) exterior->gotoAndStop(1);
                Show(Part(animation, "clouds"), false);
                SFX::playSound("snd_memorialloop", SChan::envloop, 0.5, -1);
                SFX::playSound("snd_praying", SChan::extloop2, 0.6, -1);
                ball.main_surfID = MatID::grass;
                // The lit picture and its ball mask start fully transparent. The candle states
                // raise both together through glow.
                Alpha(Part(interior, "lit"), 0);
                Alpha(Part(interior, "ballmask2"), 0);
                if (auto* doorway = Child(interior, "doorway")) doorway->gotoAndPlay(2);
                ball.shadetarg = 0.5;
                course.CamGo(200, 100, true);
                if (stateresult == kStarted) SFX::stopSound(SChan::extloop);
            }
            // Repeated outside the set-up because state 1 hides the interior when it is set up. On
            // a restore both run in the same pass, and this later call brings the room back.
            interior->setVisible(true);
            Show(exterior, false);
            Set::TempBorder(course, 6, "exit1", false);
            FloorShape(course, 6, "hearse", 2);
            Set::TempBorder(course, 6, "hearse", true);
        }

        rt::Clip* ring = Child(animation, "memring");
        const auto glow = [&](double alpha) {
            Alpha(Part(interior, "lit"), alpha);
            Alpha(Part(interior, "ballmask2"), alpha);
        };
        // Called on each pass of the candle states; Release is given the state and tells by its
        // result when the achievement is due.
        const auto releaseBalloons = [&] {
            if (animation && MemorialBalloons::Release(*animation, g_state[0]))
                Reward::Ach_Unlock(AchType::payrespects);
        };
        // Lighting the candles belongs to stage 3 alone: a hole restored further on never relights them.
        if (stage == 3) {
            StateAnim(0, 3);
            if (setUp()) {
                // The loop starts silent and gets its volume further down from the ring, so the
                // sound grows with the candles instead of cutting in.
                SFX::playSound("snd_candleloop", SChan::extloop, 0, -1);
                StopAt(Child(interior, "doorway"), "closed");
                course.CamGo(0, -180, true);
                if (auto* first = Part(animation, "balloon1")) first->setY(150);
                if (stateresult == kStarted) SFX::playSound("snd_lightingcandles", SChan::gen, 0.5);
            }
            course.camzoom_mult = 0.7;
            // Follow comes first, with the ball's current position, and the volume and glow are
            // read from the ring after it. Swapping them would make sound and light trail the ball
            // by a pass.
            if (ring) ring_.Follow(*ring, ball.xp, ball.yp);
            SFX::volumeSound(SChan::extloop, ring_.LoopVolume());
            // A fresh random number goes in on each pass, which makes the light flicker. State 4
            // does the same.
            glow(ring_.LitAlpha(Data::rng().next()));
            releaseBalloons();
        }

        StateAnim(0, 4);
        if (stateresult >= 0) {
            const bool restored = stateresult == kJumped;
            if (stateresult == kStarted) SFX::playSound("snd_propellorshut1", SChan::gen, 0.5);
            if (restored) {
                // A restored hole past stage 3 has skipped the block that starts this loop, so it
                // is started here at a fixed volume. In a fresh run it is already playing.
                SFX::playSound("snd_candleloop", SChan::extloop, 0.2, -1);
                course.CamGo(0, -180, true);
            }
            course.camzoom_mult = 0.7;
            if (ring) ring_.Burn(*ring, restored);
            glow(ring_.LitAlpha(Data::rng().next()));
            ball.ball_mode = CandleBallMode(ball.ball_mode, false, true);
            releaseBalloons();
        }

        StateAnim(0, 5);
        if (stateresult >= 0) {
            if (setUp()) {
                Waypoint(course, 6, "waypoint1");
                PlayFrom(Child(interior, "doorway"), "opendoor");
                ball.shadetarg = 0;
                course.CamGo(160, -90, true);
            }
            // State 2's block takes this border down whenever it runs, and this puts it up again
            // later in the same pass. It reads g_state[0] live, so the exit is released once the
            // state moves past 5.
            if (g_state[0] == 5) Set::TempBorder(course, 6, "exit1", true);
            ball.hover_altitude = 600;
        }

        StateAnim(0, 6);
        if (stateresult >= 0) {
            // Wind and the flying tip sit outside the set-up, so they go on for as long as state 6
            // reports.
            Wind(course, 600, 1050, 90);
            if (!course.relicmode) HoleTip(course, "l_flying", "l_propellerballs", {-300, -150});
            if (setUp()) {
                Waypoint(course, 6, "waypoint2");
                colstage = 3;
                BallLayer(course, "");
                // The praying loop and, below, the candle loop are stopped on a jump as well as on
                // a start, since the earlier states may have started them in this very pass.
                SFX::stopSound(SChan::extloop2);
                SFX::playSound("snd_cloudloop", SChan::envloop, 0.3, -1);
                ball.main_surfID = MatID::concrete;
                SFX::stopSound(SChan::extloop);
                if (auto* mask = Child(animation, "balloonmask")) mask->gotoAndStop(2);
                PlayFrom(exterior, "closedoor");
                Show(Part(animation, "clouds"), true);
                if (animation) MemorialBalloons::Flown(*animation);
                course.flagpoint = true;
                FreeCamera(course);
            }
            // The waypoint from the set-up stands until the ball passes yp 170. On a restore
            // beyond that point it is cleared in the same pass.
            if (ball.yp > 170) waypoint = nullptr;
            course.camzoom_mult = 1;
            // The far region is tried first. At yp 300 with camx_targ at 550 the camera goes to
            // (-10, 250); after that the guard on -10 fails and the second test has its turn.
            if (ball.yp > 260 && course.camx_targ > -10)
                course.CamGo(-10, 250);
            else if (ball.xp > 135 && ball.yp > -40 && course.camy_targ < 180)
                course.CamGo(500, 180);
            // State 2 shows the interior and hides the exterior on its passes, so both have to be
            // turned round again here, after it, and not just once in the set-up.
            interior->setVisible(false);
            Show(exterior, true);
            Set::TempBorder(course, 6, "exit1", false);
            Mask(course, ball.cfloor < 6 ? "cloudcity1" : "");
            if (BallBehindCheck(ball.xp, ball.yp, -62, 114))
                BallLayer(course, "exterior");
            else
                BallLayer(course, "");
        }
    }
    // The zero zoom is set a second time because the states above write 0.7 or 1 over the first
    // one while the hole is still held in the model.
    if (held) course.camzoom_mult = 0;
}

// The ball's place in the tower picks the room, mask and layer before Build runs, on the art then
// in place. The door states come after it, and each changes hover_altitude, which the camera code
// reads on the following pass.
void Course0_Control::CloudCity2(Course& course) {
    BallManager& ball = course.ball;
    const bool held = course.mode == Mode::inmodel;
    Wind(course, ball.zp, 650, 100);
    const int interior = TowerInteriors::InteriorAt(ball.cfloor, ball.xp, ball.yp);
    rt::Clip* top = Child(animation, "top");
    rt::Clip* mid = Child(animation, "mid");
    rt::Clip* bottom = Child(animation, "bottom");
    rt::Clip* exterior = Child(animation, "exterior");
    if (top) {
        TowerInteriors::Ambience ambience{};
        // The loop changes just when Enter answers true; without that test it would be started
        // again on each pass.
        if (tower_.Enter(interior, ambience))
            SFX::playSound(ambience.loop, SChan::envloop, ambience.volume, -1);
        top->setVisible(interior == TowerInteriors::kTop);
        Show(mid, interior == TowerInteriors::kMiddle);
        Show(bottom, interior == TowerInteriors::kBottom);
        // The table is indexed by the interior's number, so its order has to match the
        // TowerInteriors constants, and a further room would need an entry of its own.
        static constexpr std::string_view kMasks[] = {"", "cloudcity2", "cloudcity2b", "cloudcity2c"};
        Mask(course, interior == TowerInteriors::kOutside ? (ball.xp < -111 ? "cloudcity2d" : "")
                                                          : kMasks[interior]);
    }

    if (interior == TowerInteriors::kOutside && BallBehindCheck(ball.xp, ball.yp, -62, 114)) {
        BallLayer(course, "exterior");
    } else if (interior == TowerInteriors::kTop) {
        // Any one of the edge tests settles this: xp of 40 gives 0 whatever the check says. At xp
        // 0, yp 100 none of them holds, and the behind check alone decides between 0 and 1.
        const bool behind = ball.xp < -130 || ball.yp < 48 || ball.yp > 205 || ball.xp > 32 ||
                            !BallBehindCheck(ball.xp, ball.yp, 16, 194);
        BallLayer(course, "top", "fore", behind ? 0 : 1);
    } else if (interior == TowerInteriors::kMiddle) {
        // At xp 0, yp 50 the ball goes with "back". At xp -100 it is "mid" for yp 150 and "fore"
        // for yp 210, while any xp above -72 in this branch gives "fore".
        if (ball.yp > 105 || ball.xp > 24)
            BallLayer(course, "mid", ball.xp > -72 || ball.yp > 206 ? "fore" : "mid");
        else
            BallLayer(course, "mid", "back");
    } else {
        BallLayer(course, "");
    }

    Build("cloudcity3");
    // A jump to the build's end puts this hole's own rooms and doors in place of what stood before.
    top = Child(animation, "top");
    mid = Child(animation, "mid");
    bottom = Child(animation, "bottom");
    exterior = Child(animation, "exterior");
    if (stateresult == kStarted || stateresult == kJumped) {
        SFX::playSound("snd_cloudloop", SChan::envloop, 0.3, -1);
        course.BallType(BType::white);
        ball.main_surfID = ball.main_wallID = MatID::concrete;
        ball.hover_altitude = 900;
        Set::TempBorder(course, 9, "door01", true);
        for (int floor : {2, 3, 4, 6, 7, 8}) Set::VisFloor(course, floor, false);
        // This undoes the visibility chosen above for the set-up pass. The next pass shows the
        // right room again from the ball's position.
        for (rt::Clip* room : {top, mid, bottom}) Show(room, false);
        if (auto* disc = Part(animation, "disc")) {
            disc->setScale(0);
            disc->setY(-1000);
        }
        // The stored scale is cleared along with the picture, since the end of this method writes
        // tower_.disc back to the disc on each pass.
        tower_.disc = 0;
        AddClouds();
        if (stateresult == kStarted) SFX::playSound("snd_cloudpan", SChan::gen, 0.7);
    }

    if (!held) {
        // hover_altitude doubles as the progress mark for the camera: 900 from the build, 500
        // after the first door state, 100 after the second. Changing one of these heights means
        // changing these tests too.
        const double gx = course.xpball_3D, gy = course.ypball_3D;
        if (ball.cfloor == 1 || (ball.hover_altitude == 100 && ball.xp > 45)) {
            if (interior == TowerInteriors::kOutside) {
                // The move is asked for just inside this window round the ball's view position;
                // outside it the camera is freed with its target untouched.
                if (gx > -130 && gx < 130 && gy > 100 && gy < 220) course.CamGo(0, 350, true);
                FreeCamera(course);
            } else {
                course.CamGo(0, 260, true);
            }
        } else if (ball.hover_altitude == 900 || (ball.cfloor == 9 && interior == TowerInteriors::kTop)) {
            colstage = 1;
            course.CamGo(0, -260, true);
        } else if (interior == TowerInteriors::kOutside && ball.cfloor < 9) {
            if (gx > -150 && gx < 150 && gy > 0 && gy < 150) course.CamGo(0, 90);
            FreeCamera(course);
        } else {
            colstage = 2;
            course.CamGo(0, 30, true);
        }
    }

    StateAnim(0, 1);
    if (stateresult == kStarted || stateresult == kJumped) {
        colstage = 1;
        ball.hover_altitude = 500;
        // The doors hand over in turn: door01 goes down as door02 goes up, and the next state
        // swaps door02 for door03. On a restore through both states, running them in this order
        // leaves door03 alone standing.
        Set::TempBorder(course, 9, "door01", false);
        Set::TempBorder(course, 5, "door02", true);
        if (exterior) {
            Show(Part(exterior, "leftdoor"), false);
            if (stateresult == kStarted) SFX::playSound("snd_clouddoor", SChan::gen, 1.1, 0, -0.6);
        }
    }
    StateAnim(0, 2);
    if (stateresult == kStarted || stateresult == kJumped) {
        ball.hover_altitude = 100;
        Set::TempBorder(course, 5, "door02", false);
        Set::TempBorder(course, 5, "door03", true);
        if (exterior) {
            colstage = 3;
            Show(Part(exterior, "leftdoor"), true);
            // Restored, the wide door stands open at once; reached in play, it slides open.
            if (auto* wide = Child(exterior, "widedoor"); wide && wide->currentFrame() == 1) {
                if (stateresult == kJumped)
                    wide->gotoAndStop(wide->totalFrames());
                else
                    wide->gotoAndPlay(2);
            }
            Show(Part(exterior, "bottomdoor"), false);
            if (stateresult == kStarted) SFX::playSound("snd_clouddoor", SChan::gen, 1.1, 0, 0.5);
        }
        course.flagpoint = true;
    }
    StateAnim(0, 3);
    if (stateresult >= 0 && course.mode == Mode::inplay) {
        const int now = static_cast<int>(course.sessionTime());
        // A one in nine chance sets off a payment, and the elapsed time forces one after more than
        // 400 on the session clock, so random gaps can't grow long.
        if (Data::rng().below(9) == 0 || now - stopwatch_trans > 400) {
            SFX::playSound("snd_spending", SChan::gen, 0.5, 0, 0, 4);
            // The counter alternates two clips: 0 gives transaction1, 1 gives transaction2, 2
            // gives transaction1 again. One can finish while the other starts.
            if (auto* clip = Child(bottom, "transaction" + std::to_string(transaction % 2 + 1))) {
                const rt::Point at = course.ModelToMaskedObject(ball.xp, ball.yp, ball.zp);
                clip->setPosition(at.x * course.green_zoom, at.y * course.green_zoom);
                clip->gotoAndPlay(1);
            }
            ++transaction;
            stopwatch_trans = now;
        }
    }

    // The step comes before the scale is copied to the picture, so the disc shows this pass's
    // size. While the hole is held in the model it is scaled but not moved.
    tower_.StepDisc();
    if (auto* disc = Part(animation, "disc")) {
        disc->setScale(tower_.disc);
        if (!held) disc->setPosition(course.xpball_3D * course.green_zoom, course.ypball_3D * course.green_zoom);
    }
}

void Course0_Control::CloudCity3(Course& course) {
    BallManager& ball = course.ball;
    Wind(course, 400, 950, 30);
    Build("archive1");
    if (stateresult == kStarted || stateresult == kJumped) {
        SFX::playSound("snd_airfieldloop", SChan::envloop, 0.5, -1);
        SFX::playSound("snd_podsloop", SChan::extloop, 0.4, -1);
        course.BallType(BType::white);
        ball.main_surfID = MatID::glass;
        ball.main_wallID = MatID::concrete;
        ball.hover_altitude = 400;
        AddClouds();
        course.camx_lock = false;
        if (stateresult == kStarted) SFX::playSound("snd_turbolift", SChan::long_, 0.7);
    }

    // This number drives the whole lift: the lights, the waypoints, the camera, the roof and, at
    // 4, the mask.
    const int magnet = g_state[1];
    if (rt::Clip* lift = Child(animation, "cloudcity3")) {
        BallLayer(course, "cloudcity3", "signalman");
        // The signal lights show the next magnet, flickering off the shell's frame counter.
        const int f = course.shellFrame();
        // The cosine part swings between 0 and 1 about once in 22 frames, and odd frames add 0.12.
        // Frame 0 gives 1.0, frame 11 about 0.12, and the sum can slightly exceed 1.
        const double flicker = (std::cos(f * 0.28) + 1) * 0.5 + (f % 2) * 0.12;
        for (int k = 1; k <= 4; ++k) {
            if (auto* light = Part(lift, "n" + std::to_string(k))) {
                // Light k stands for magnet k - 1: magnet 0 shows n1, magnet 3 shows n4, and
                // magnet 4 leaves all four dark.
                light->setVisible(magnet == k - 1);
                light->setAlpha(flicker);
            }
        }
        if (magnet == 0) course.CamGo(170, -60, true);
        // On a ramp the camera looks ahead to the next stop, and magnets 3 and 4 also wait for the
        // ball to cross a line. Off the ramp the matching tests look at the other side of that
        // line, then both axes are unlocked.
        if (ball.currentramp) {
            if (magnet == 1) {
                Waypoint(course, 4, "waypoint2");
                course.CamGo(120, 10, true);
            } else if (magnet == 2) {
                Waypoint(course, 4, "waypoint3");
                course.CamGo(-130, 130, true);
            } else if (magnet == 3 && ball.xp <= -130 && course.camx_targ > -150) {
                Waypoint(course, 4, "waypoint4");
                course.CamGo(-150, -50, true);
            } else if (magnet == 4 && ball.yp <= 130 && course.camx_targ < 320) {
                course.CamGo(320, 40, true);
            }
        } else {
            if (magnet == 3 && ball.xp > -130 && course.camx_targ < 150)
                course.CamGo(180, -50);
            else if (magnet == 4 && ball.yp > 130 && course.camx_targ > 170)
                course.CamGo(170, 240);
            FreeCamera(course);
        }
        rt::DisplayObject* roof = Part(lift, "windowroof");
        if (magnet == 4) {
            waypoint = nullptr;
            colstage = 2;
            // The flag is set before the roof is looked at, so the sparkle has a single chance: if
            // the roof is missing or hidden on that pass, it is not tried again. The roof must
            // still be showing here, so hiding it comes afterwards.
            if (!sparkled_) {
                sparkled_ = true;
                // The sparkle area stands in the lift's layer, or beside it where the art keeps it.
                const bool inside = lift->childNamed("sparklearea") != nullptr;
                if (roof && roof->visible())
                    for (int i = 0; i < 30; ++i)
                        PEmitArea(PType::star, inside ? "cloudcity3" : "sparklearea", inside ? "sparklearea" : "");
            }
            Show(roof, false);
            Show(Part(lift, "windowframe"), true);
        } else {
            // Set on each pass below magnet 4, so the roof returns if the state goes back.
            colstage = 1;
            Show(roof, true);
            Show(Part(lift, "windowframe"), false);
        }
        for (int p = 1; p <= 3; ++p) {
            rt::Clip* pod = Child(lift, "pod" + std::to_string(p));
            // A pod stopped on a labelled frame would otherwise sound on each pass.
            if (!pod || !pod->isPlaying()) continue;
            const std::string& label = pod->currentFrameLabel();
            if (label == "detach") SFX::playSound("snd_podattach", SChan::gen, 0.4, 0, -0.2);
            if (label == "attach") SFX::playSound("snd_poddetach", SChan::gen, 0.4, 0, -0.2);
        }
    }

    // Magnet 4 or a floor above 4 outranks the rest. On floor 3 inside the maskholes zone, zp 370
    // gives "cloudcity3" and 360 gives "cloudcity3b"; on floor 4 the zone isn't consulted.
    if (magnet >= 4 || ball.cfloor > 4)
        Mask(course, "cloudcity3c");
    else if (ball.cfloor == 4 || (Zones::zone(course, ball, 3, "maskholes", false, false, false) && ball.zp > 365))
        Mask(course, "cloudcity3");
    else
        Mask(course, "cloudcity3b");
}

}  // namespace nf
