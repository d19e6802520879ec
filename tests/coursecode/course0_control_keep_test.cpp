// The keep's machinery on its aquarium, cloud-city and archive holes and the course's end, driving
// the built course animation of the real course: how each hole is set up, the stages and cues it
// answers, a resume at a stage showing that stage's finished look at once, and the end's hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/loc.h"
#include "core/message.h"
#include "core/sfx.h"
#include "core/sound_fakes.h"
#include "course/course.h"
#include "course/course_maker.h"
#include "coursecode/course0_control.h"
#include "coursecode/course0_zones.h"
#include "coursecode/keep_machinery_fixture.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

class KeepHoleMachinery : public KeepMachineryTest {
protected:
    KeepHoleMachinery() {
        main.makers.scores = [this](const ScreenContext&, int id, bool fromMenu, int, int) {
            scoresOpened.push_back({id, fromMenu});
            return std::shared_ptr<ScoresScreen>();
        };
    }

    // The hole jumped to: its build shown finished at once.
    Course& Open(int hole, int courseID = CName::keep_par) {
        main.CourseAdd(courseID, hole);
        return dynamic_cast<Course&>(*main.course);
    }
    // The course rebuilt on its saved hole at the resting ball, with the hole's states saved as
    // `slots` (slot, value): every state given counts as reached and started.
    Course& Resume(int hole, const std::vector<std::pair<int, int>>& slots) {
        return Resume(hole, slots, [](CourseRecord&) {});
    }
    // The same with the resting ball the record holds set by `rest`.
    template <typename Rest>
    Course& Resume(int hole, const std::vector<std::pair<int, int>>& slots, Rest rest) {
        Course& course = Open(hole);
        Course0_Control& control = Control(course);
        for (const auto& [slot, value] : slots) control.g_state[slot] = control.a_state[slot] = value;
        course.holestartstate = HoleState::notready;
        course.coursesave.set("current_holestartstate", HoleState::notready);
        control.SaveStates(course);
        rest(course.coursesave);
        return Open(hole);
    }
    // Plays from here on through a sound service that remembers every play.
    // Its clock runs well past the shell's, so no sound the shell started counts as just started.
    void ListenToSounds() {
        clock.ms = 100000000;
        SFX::Init(sounds, clock);
    }
    int Played(const std::string& name) const {
        const auto names = sounds.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Whole frames of the shell: the course's step, then its timelines.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.ms += 34;
            KeepMachineryTest::Step();
        }
    }
    static rt::Clip* Child(Course& course, const std::string& path) {
        return dynamic_cast<rt::Clip*>(course.animation->find(path).get());
    }

    FakeSound sounds;
    ManualClock clock;
    std::vector<std::pair<int, bool>> scoresOpened;
};

// Jumped to, each hole is set up with its skin, materials, loops, flight height and hold at once.
TEST_F(KeepHoleMachinery, EachHoleIsSetUpWithItsSkinMaterialsAndLoops) {
    const struct {
        int hole;
        int skin, surface, wall;
        const char* envloop;
        const char* extloop;
        int hover;
        bool pottable;
        bool xlock, ylock;  // the hole start locks x and frees y; a setup may free x or lock y
    } cases[] = {
        {C0holes::aquarium1, BType::yellowsub, MatID::concrete, MatID::concrete,
         "snd_lakeloop", "", -1000, true, false, false},
        {C0holes::aquarium2, BType::yellowsub, MatID::concrete, MatID::glass,
         "snd_underwaterloop", "", -1000, true, false, true},
        {C0holes::aquarium3, BType::yellowsub, MatID::concrete, MatID::glass,
         "snd_underwaterloop", "", -1000, true, false, false},
        // The memorial comes into view with the build, so its first stage is set up with it.
        {C0holes::cloudcity1, BType::white, MatID::concrete, MatID::concrete,
         "snd_cloudloop", "snd_helicopterloop", -1000, true, false, false},
        {C0holes::cloudcity2, BType::white, MatID::concrete, MatID::concrete,
         "snd_cloudloop", "", 900, true, true, false},
        {C0holes::cloudcity3, BType::white, MatID::glass, MatID::concrete,
         "snd_airfieldloop", "snd_podsloop", 400, true, false, false},
        {C0holes::archive1, BType::orange, MatID::wood, MatID::glass,
         "snd_archiveloop", "snd_podsloop", 800, false, true, false},
        {C0holes::archive2, BType::orange, MatID::wood, MatID::glass,
         "snd_archiveloop", "snd_podsloop", 800, false, true, false},
        {C0holes::archive3, BType::orange, MatID::concrete, MatID::glass,
         "snd_archiveloop", "snd_podsloop", 400, false, true, false},
    };
    ListenToSounds();
    for (const auto& c : cases) {
        clock.ms += 1000;  // a loop the last hole started may start again
        Course& course = Open(c.hole);
        const BallManager& ball = course.ball;
        SCOPED_TRACE(C0holes::names[static_cast<std::size_t>(c.hole)]);
        EXPECT_EQ(ball.balltype, c.skin);
        EXPECT_EQ(ball.main_surfID, c.surface);
        EXPECT_EQ(ball.main_wallID, c.wall);
        EXPECT_EQ(SFX::chanloopref[SChan::envloop], c.envloop);
        EXPECT_EQ(SFX::chanloopref[SChan::extloop], c.extloop);
        EXPECT_EQ(ball.hover_altitude, c.hover);
        EXPECT_EQ(ball.pottable, c.pottable);
        EXPECT_EQ(ball.hover_forced, !c.pottable) << "a held ball flies whatever lies under it";
        EXPECT_EQ(course.camx_lock, c.xlock);
        EXPECT_EQ(course.camy_lock, c.ylock);
    }
}

// The aquarium's tips, once the ball first rests on a par course; a relic course shows none.
TEST_F(KeepHoleMachinery, TheAquariumShowsItsTipsOnParCoursesOnly) {
    const struct {
        int hole;
        int courseID;
        bool mouse;
        const char* title;  // null: no tip
        const char* text;
    } cases[] = {
        {C0holes::aquarium1, CName::keep_par, true, "l_scoring", "l_thelessstrokes"},
        {C0holes::aquarium2, CName::keep_par, true, "l_autosave", "l_progresssaved"},
        {C0holes::aquarium3, CName::keep_par, true, "l_restartholetip", "l_restartholetipdesc"},
        {C0holes::aquarium3, CName::keep_par, false, "l_restartholetip", "l_restartnotaptipdesc"},
        {C0holes::aquarium1, CName::keep_relic, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Data::mouseInUse = c.mouse;
        Course& course = Open(c.hole, c.courseID);
        main.MessageOverlay().ClearStack();
        for (int i = 0; i < 900 && course.mode != Mode::resting; ++i) Step();
        ASSERT_EQ(course.mode, Mode::resting);
        Step(2);
        const Message& message = main.MessageOverlay();
        SCOPED_TRACE(C0holes::names[static_cast<std::size_t>(c.hole)]);
        if (!c.title) {
            EXPECT_TRUE(message.tipstack.empty());
            continue;
        }
        ASSERT_EQ(message.tipstack.size(), 1u);
        EXPECT_EQ(message.tipstack.back().str1, Loc::str(c.title));
        EXPECT_EQ(message.tipstack.back().str2, Loc::str(c.text));
    }
}

// The memorial's first stage is the machinery's own: set once the interior is drawn, it lights the
// ball as a candle, closes the way out and marks the memorial's door.
TEST_F(KeepHoleMachinery, TheMemorialRaisesItsFirstStageWhenItsInteriorIsDrawn) {
    Course& course = Open(C0holes::cloudcity1);
    Course0_Control& control = Control(course);
    EXPECT_EQ(control.g_state[0], 1);
    EXPECT_EQ(course.ball.ball_mode, BMode::candle);
    EXPECT_EQ(control.colstage, 1);
    ASSERT_TRUE(control.waypoint);
    EXPECT_EQ(control.waypoint->name(), "waypoint1");
    EXPECT_FALSE(Child(course, "interior")->visible());
    EXPECT_TRUE(Child(course, "exterior")->isPlaying()) << "the tower arrives: only the build was shown finished";
}

// The station's two stages play once each when the zone script raises them, with their sounds and
// camera moves; a later frame replays nothing.
TEST_F(KeepHoleMachinery, TheStationPlaysTheTrainAndThenTheTankOnce) {
    Course& course = Open(C0holes::aquarium3);
    Course0_Control& control = Control(course);
    ListenToSounds();
    const struct {
        int stage;
        const char* label;
        const char* sound;
        double camx, camy;
    } stages[] = {{1, "traindepart", "snd_trainride", -80, 50}, {2, "tankfill", "snd_tankfill", 400, -110}};
    for (const auto& s : stages) {
        control.g_state[0] = s.stage;
        course.mode = Mode::inmodel;  // carried by the pipe: the camera's own rules wait
        control.CheckState(course);
        EXPECT_EQ(course.animation->currentFrame(), control.ReturnLabelFrame(s.label)) << s.label;
        EXPECT_TRUE(course.animation->isPlaying());
        EXPECT_EQ(Played(s.sound), 1);
        EXPECT_EQ(course.camx_targ, s.camx) << s.label;
        EXPECT_EQ(course.camy_targ, s.camy) << s.label;
        clock.ms += 1000;
        control.CheckState(course);
        EXPECT_EQ(Played(s.sound), 1) << "a stage plays once";
    }
    EXPECT_EQ(control.a_state[0], 2);
}

// Restored at its second stage the memorial shows its interior with the candles still dark: the
// interior in place of the tower, the glow and the far ball mask faded out (plain pictures in the
// art, which the machinery finds all the same), the clouds gone, and the ball in mid-visit as a
// candle with its shade half drawn.
TEST_F(KeepHoleMachinery, AMemorialResumedAtItsSecondStageShowsTheCandlesDark) {
    Course& course = Resume(C0holes::cloudcity1, {{0, 2}});
    Course0_Control& control = Control(course);
    EXPECT_EQ(control.g_state[0], 2);
    EXPECT_TRUE(Child(course, "interior")->visible());
    EXPECT_FALSE(Child(course, "exterior")->visible());
    for (const char* part : {"interior.lit", "interior.ballmask2"}) {
        const auto clip = course.animation->find(part);
        ASSERT_TRUE(clip) << part;
        EXPECT_EQ(clip->alpha(), 0) << part;
    }
    EXPECT_FALSE(course.animation->find("clouds")->visible());
    EXPECT_EQ(course.ball.ball_mode, BMode::candle);
    EXPECT_EQ(course.ball.shadetarg, 0.5);
    EXPECT_EQ(control.colstage, 2);
}

// Restored at its fourth stage the memorial shows the candles lit at once: the tower arrived and
// gone, the interior shown, the candle loop at 0.2, the ring at its end and the ball plain again;
// the lighting of stage 3 does not run.
TEST_F(KeepHoleMachinery, AMemorialResumedAtItsFourthStageShowsTheCandlesLit) {
    Course& course = Resume(C0holes::cloudcity1, {{0, 4}});
    Course0_Control& control = Control(course);
    EXPECT_EQ(control.g_state[0], 4);
    EXPECT_TRUE(Child(course, "interior")->visible());
    EXPECT_FALSE(Child(course, "exterior")->visible());
    EXPECT_EQ(course.ballobjects->parent(), Child(course, "interior")) << "the resting ball stands inside the memorial";
    EXPECT_EQ(SFX::chanloopref[SChan::envloop], "snd_memorialloop");
    EXPECT_EQ(SFX::chanloopref[SChan::extloop2], "snd_praying");
    EXPECT_EQ(SFX::chanloopref[SChan::extloop], "snd_candleloop");
    ASSERT_TRUE(SFX::schanArray[SChan::extloop]);
    EXPECT_DOUBLE_EQ(SFX::schanArray[SChan::extloop]->volume(), 0.2);
    rt::Clip* ring = Child(course, "memring");
    EXPECT_TRUE(ring->onLastFrame()) << "frame 1000 is past the ring's end";
    EXPECT_EQ(course.ball.ball_mode, BMode::normal);
    EXPECT_EQ(control.colstage, 2);
    EXPECT_EQ(course.camzoom_mult, 0.7);
    EXPECT_TRUE(course.camx_lock && course.camy_lock);
    EXPECT_EQ(course.camx_targ, 0);
}

// Restored at its second stage the tower shows the middle room's way down at once: the top hatch
// and the middle one open, the door behind the ball shut, the ball flying low over the bottom
// room, the exterior's doors as that stage leaves them (the wide one open, not sliding) and the
// flag up; the bottom room's spending waits for the ball on the ground of floor 1.
TEST_F(KeepHoleMachinery, ATowerResumedAtItsSecondStageShowsTheMiddleRoomOpen) {
    Course& course = Resume(C0holes::cloudcity2, {{0, 2}});
    Course0_Control& control = Control(course);
    const auto gate = [&](int floor, const char* name) {
        const rt::Clip* g = Zones::GetTemp(course, floor, name);
        return g ? g->currentFrame() : 0;
    };
    EXPECT_EQ(control.g_state[0], 2);
    EXPECT_EQ(gate(9, "door01"), 1) << "the top hatch is open";
    EXPECT_EQ(gate(5, "door02"), 1) << "the middle hatch is open";
    EXPECT_EQ(gate(5, "door03"), 2) << "the way back is shut";
    EXPECT_EQ(course.ball.hover_altitude, 100);
    EXPECT_TRUE(course.flagpoint);
    // The plain doors are pictures, not clips: the machinery finds them all the same.
    const auto left = course.animation->find("exterior.leftdoor");
    const auto bottom = course.animation->find("exterior.bottomdoor");
    rt::Clip* wide = Child(course, "exterior.widedoor");
    ASSERT_TRUE(left && bottom && wide);
    EXPECT_TRUE(left->visible());
    EXPECT_FALSE(bottom->visible());
    EXPECT_TRUE(wide->onLastFrame() && !wide->isPlaying()) << "open at once, frame " << wide->currentFrame();
}

// The pod lift's signal lights show the next magnet: light k while the last magnet held is k - 1;
// from the fourth magnet on the window's roof is gone and its frame stands. The lights and the
// window are plain pictures in the art, which the machinery finds all the same.
TEST_F(KeepHoleMachinery, ThePodLiftsLightsShowTheNextMagnet) {
    Course& course = Open(C0holes::cloudcity3);
    Course0_Control& control = Control(course);
    const struct {
        int magnet;
        const char* lit;  // lights 1 to 4
        bool roof;
    } cases[] = {{0, "#...", true}, {1, ".#..", true}, {3, "...#", true}, {4, "....", false}};
    for (const auto& k : cases) {
        control.g_state[1] = k.magnet;
        control.CheckState(course);
        std::string lit;
        for (int n = 1; n <= 4; ++n) {
            const auto light = course.animation->find("cloudcity3.n" + std::to_string(n));
            ASSERT_TRUE(light) << n;
            lit += light->visible() ? '#' : '.';
        }
        EXPECT_EQ(lit, k.lit) << "after magnet " << k.magnet;
        EXPECT_EQ(course.animation->find("cloudcity3.windowroof")->visible(), k.roof) << k.magnet;
        EXPECT_EQ(course.animation->find("cloudcity3.windowframe")->visible(), !k.roof) << k.magnet;
    }
}

// The pod lift's pods run by themselves from the hole's start, round and round: each pass of a pod
// leaves its magnet ("detach", the attach sound) and docks again ("attach", the detach sound).
TEST_F(KeepHoleMachinery, ThePodLiftsPodsRunRoundSoundingAtEachDetachAndAttach) {
    Course& course = Open(C0holes::cloudcity3);
    ListenToSounds();
    for (int p = 1; p <= 3; ++p) {
        rt::Clip* pod = Child(course, "cloudcity3.pod" + std::to_string(p));
        ASSERT_TRUE(pod) << p;
        EXPECT_TRUE(pod->isPlaying()) << "pod " << p << " runs from the start";
    }
    Step(45);
    const int detached = Played("snd_podattach"), attached = Played("snd_poddetach");
    EXPECT_GE(detached, 1);
    EXPECT_GE(attached, 1);
    Step(45);
    EXPECT_GT(Played("snd_podattach"), detached) << "the next pass sounds again";
    EXPECT_GT(Played("snd_poddetach"), attached);
    EXPECT_TRUE(Child(course, "cloudcity3.pod1")->isPlaying()) << "a pod never comes to rest";
}

// The third archive hole resumed in its last pass with chunks 1-4 salvaged: in the restore frame
// the build and both later grids jump through their setups, so the ball flies at 800 and the
// course animation plays the last grid's transition from its start; the salvaged chunks stop on
// the last pass's end, and the reveal puts the others on its start one per frame, leaving the
// ninth, which takes no part in the last pass, where it stands.
TEST_F(KeepHoleMachinery, TheLastArchiveHoleResumedInItsLastPassShowsThatPassAtOnce) {
    std::vector<std::pair<int, int>> slots{{0, 2}};
    for (int n = 1; n <= 4; ++n) slots.push_back({n, 3});
    for (int n = 5; n <= 9; ++n) slots.push_back({n, 2});
    Course& course = Resume(C0holes::archive3, slots);
    Course0_Control& control = Control(course);
    EXPECT_EQ(course.ball.hover_altitude, 800);
    EXPECT_EQ(control.colstage, 3);
    EXPECT_FALSE(course.ball.pottable);
    EXPECT_EQ(course.animation->currentLabel(), "a3_s3");
    EXPECT_TRUE(course.animation->isPlaying());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Child(course, "C" + std::to_string(n))->currentFrameLabel(), "s3b") << n;
    const int ninth = Child(course, "C9")->currentFrame();
    Step(12);
    for (int n = 5; n <= 8; ++n) {
        rt::Clip* chunk = Child(course, "C" + std::to_string(n));
        EXPECT_EQ(chunk->currentFrameLabel(), "s3a") << n;
        EXPECT_FALSE(chunk->isPlaying()) << n << " waits for the ball";
        EXPECT_TRUE(chunk->visible());
    }
    EXPECT_EQ(Child(course, "C9")->currentFrame(), ninth);
    EXPECT_GT(control.chunkqueue(), 9) << "the reveal is over";
}

// The first two archive holes resumed part way through their grid: the salvaged chunks stand
// finished at once, without their salvage sounds, the others wait on their first frame, the grid
// is revealed again from its first chunk and the ball is still held; resumed once every chunk was
// salvaged (the last one by itself) the ball is free at once.
TEST_F(KeepHoleMachinery, TheFirstArchiveHolesResumedShowTheirSalvagedChunksFinishedAtOnce) {
    const struct {
        int hole;
        int chunks;    // chunks of the grid
        int salvaged;  // chunks 1 .. salvaged were reached before the resume
        bool free;
    } cases[] = {
        {C0holes::archive1, 14, 5, false},
        {C0holes::archive1, 14, 14, true},
        {C0holes::archive2, 18, 9, false},
        {C0holes::archive2, 18, 18, true},
    };
    ListenToSounds();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(C0holes::names[static_cast<std::size_t>(c.hole)]) + " with " + std::to_string(c.salvaged));
        std::vector<std::pair<int, int>> slots;
        for (int n = 1; n <= c.salvaged; ++n) slots.push_back({n, 1});
        Course& course = Resume(c.hole, slots);
        Course0_Control& control = Control(course);
        const int played = Played("snd_salvageactivate1") + Played("snd_salvageactivate2");
        Step();
        for (int n = 1; n <= c.chunks; ++n) {
            rt::Clip* chunk = Child(course, "C" + std::to_string(n));
            EXPECT_EQ(chunk->onLastFrame(), n <= c.salvaged) << n;
            EXPECT_FALSE(chunk->isPlaying()) << n;
            if (n > c.salvaged) {
                EXPECT_EQ(chunk->currentFrame(), 1) << n;
            }
        }
        EXPECT_EQ(Played("snd_salvageactivate1") + Played("snd_salvageactivate2"), played)
            << "a restored chunk does not salvage again";
        EXPECT_EQ(course.ball.pottable, c.free);
        EXPECT_EQ(course.flagpoint, c.free);
        EXPECT_LE(control.chunkqueue(), 3) << "the reveal starts again from the first chunk";
        Step(c.chunks + 1);
        EXPECT_GT(control.chunkqueue(), c.chunks) << "and shows the whole grid";
        clock.ms += 1000;
    }
}

// The second archive hole played after a resumed first one starts its own reveal: the queue the
// first hole ran to its end is set back, so the second grid stands as drawn until its own "prime",
// then shows only its first chunk, and comes back one chunk a frame from its "chunks".
TEST_F(KeepHoleMachinery, TheSecondArchiveHoleAfterAResumedFirstOneWaitsForItsOwnPrime) {
    std::vector<std::pair<int, int>> slots;
    for (int n = 1; n <= 14; ++n) slots.push_back({n, 1});
    Course& course = Resume(C0holes::archive1, slots);
    Course0_Control& control = Control(course);
    Step(20);
    ASSERT_GT(control.chunkqueue(), 14) << "the first grid was revealed again";
    course.current_hole = C0holes::archive2;
    course.InitialiseNextHole();
    ASSERT_EQ(control.currentanimhole, C0holes::archive2);
    const auto shown = [&] {
        std::string s;
        for (int n = 1; n <= 18; ++n) s += Child(course, "C" + std::to_string(n))->visible() ? '#' : '.';
        return s;
    };
    std::vector<std::string> looks;
    for (int i = 0; i < 40 && looks.size() < 3; ++i) {
        Step();
        if (looks.empty() || looks.back() != shown()) looks.push_back(shown());
    }
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[0], "##################");
    EXPECT_EQ(looks[1], "#.................") << "its own prime hides all but the first";
    EXPECT_EQ(looks[2], "##................") << "its own chunks cue brings them back one a frame";
}

// The last archive hole draws only the grids the ball has come up to, so the floor it flies over
// is the one in sight, and the hatch over the cup stays out of sight until the last grid is done:
// jumped to, at its first grid; resumed at its last grid with the ball resting over it; resumed
// with every grid done, the hatch opening and the ball free to be holed.
TEST_F(KeepHoleMachinery, TheLastArchiveHoleShowsTheGridsTheBallHasReachedAtOnce) {
    const struct {
        int stage;
        bool floor6, floor8, hatch, pottable;
    } cases[] = {
        {0, false, false, false, false},
        {2, true, true, false, false},
        {3, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        std::vector<std::pair<int, int>> slots{{0, c.stage}};
        for (int n = 1; n <= 9; ++n) slots.push_back({n, std::min(c.stage, 2) + (c.stage == 3 ? 1 : 0)});
        Course& course = c.stage == 0 ? Open(C0holes::archive3) : Resume(C0holes::archive3, slots, [](CourseRecord& r) {
            r.set("current_cfloor", 8);
            r.set("current_zp", 815.0);
        });
        EXPECT_TRUE(Child(course, "floor4")->visible());
        EXPECT_EQ(Child(course, "floor6")->visible(), c.floor6);
        EXPECT_EQ(Child(course, "floor8")->visible(), c.floor8);
        rt::Clip* hatch = Child(course, "hatch");
        EXPECT_EQ(hatch->visible(), c.hatch);
        if (c.hatch) {
            EXPECT_TRUE(hatch->isPlaying()) << "the hatch opens";
        }
        EXPECT_EQ(course.ball.pottable, c.pottable);
    }
}

// A salvaged chunk of the last archive hole climbs two floors with each of its first two passes,
// to stand over the next grid's zone, and the last pass lifts it away out of sight.
TEST_F(KeepHoleMachinery, TheLastArchiveHolesChunksClimbToTheNextGridWithEachPass) {
    Course& course = Open(C0holes::archive3);
    rt::Clip* chunk = Child(course, "C1");
    ASSERT_TRUE(chunk);
    const auto art = [&] { return chunk->childNamed("art"); };
    ASSERT_TRUE(art());
    const double y0 = art()->y();
    // Two floors are 200 model units: 200 x 0.3 up the green, twice over at the green's zoom.
    const struct {
        const char* label;
        double rise, alpha;
    } passes[] = {{"s1b", 120, 1}, {"s2b", 240, 1}, {"s3b", 360, 0}};
    for (const auto& p : passes) {
        chunk->gotoAndStop(p.label);
        EXPECT_NEAR(y0 - art()->y(), p.rise, 0.01) << p.label;
        EXPECT_NEAR(art()->alpha(), p.alpha, 0.01) << p.label;
    }
}

// A first play of the first archive hole: the grid stands until "prime", then only the kept chunk;
// from "chunks" the rest come back one a frame. Every chunk the ball passes salvages once with its
// sounds, the last one by itself, and only then may the ball be holed, with the flag over the cup.
// A chunk missing from the art holds nothing up.
TEST_F(KeepHoleMachinery, TheFirstArchiveHoleHoldsTheBallUntilEveryChunkIsSalvaged) {
    Course& course = Open(C0holes::cloudcity3);
    course.current_hole = C0holes::archive1;
    course.InitialiseNextHole();
    Course0_Control& control = Control(course);
    ASSERT_EQ(control.currentanimhole, C0holes::archive1);
    EXPECT_EQ(control.a_state[0], 0) << "the build plays";
    ListenToSounds();
    const auto shown = [&] {
        std::string s;
        for (int n = 1; n <= 14; ++n) {
            rt::Clip* c = Child(course, "C" + std::to_string(n));
            s += !c ? '-' : c->visible() ? '#' : '.';
        }
        return s;
    };
    course.animation->removeChild(*Child(course, "C5"));  // art short of a chunk
    std::vector<std::string> reveal;
    for (int i = 0; i < 60 && control.chunkqueue() <= 14; ++i) {
        Step();
        if (reveal.empty() || reveal.back() != shown()) reveal.push_back(shown());
    }
    ASSERT_GE(reveal.size(), 3u);
    EXPECT_EQ(reveal[0], "####-#########");
    EXPECT_EQ(reveal[1], "....-.#.......") << "prime hides all but the seventh";
    EXPECT_EQ(reveal[2], "#...-.#.......") << "chunks brings them back one a frame";
    EXPECT_EQ(reveal.back(), "####-#########") << "the reveal passes the missing chunk by";
    EXPECT_EQ(Played("snd_gridappear"), 1);

    EXPECT_FALSE(course.ball.pottable);
    for (int n = 1; n <= 13; ++n) {
        control.g_state[n] = 1;
        Step();
        EXPECT_FALSE(course.ball.pottable) << "after chunk " << n;
    }
    EXPECT_EQ(control.g_state[14], 1) << "the last chunk salvages itself";
    Step();
    EXPECT_TRUE(course.ball.pottable);
    EXPECT_FALSE(course.ball.hover_forced);
    EXPECT_TRUE(course.flagpoint);
    int salvages = 0;
    for (int v = 1; v <= 5; ++v) salvages += Played("snd_maritimeobjects" + std::to_string(v));
    EXPECT_EQ(salvages, 13) << "each chunk drawn salvages once";
    Step(40);
    EXPECT_EQ(control.g_state[0], 1) << "every chunk finished: the pass is done";
    EXPECT_EQ(control.g_state[14], 1);
}

// A ball that comes to rest flying over the cup while the grid still holds it stays put, unscored;
// once its last chunk is reached it lands, into the cup under it, without another stroke. (At rest
// nothing moves a ball, so a released ball left resting in the air would hang there for good.)
TEST_F(KeepHoleMachinery, ABallRestingInTheAirOverTheCupDropsInOnceTheGridIsSalvaged) {
    const struct {
        int hole;
        std::vector<std::pair<int, int>> saved;  // the states the hole is resumed with
        int chunks, value;                       // chunks the zones reach, at this value
    } cases[] = {
        {C0holes::archive1, {}, 13, 1},
        {C0holes::archive2, {}, 17, 1},
        {C0holes::archive3, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}, 8, 3},
    };
    // The keep's own zones, whose cup test scores the hole.
    auto makers = std::make_shared<CourseMakers>();
    makers->controls["Course0_Control"] = [](std::shared_ptr<rt::Clip> art) {
        return std::make_unique<Course0_Control>(std::move(art));
    };
    makers->zones["Course0_Zones"] = [] { return std::make_unique<Course0_Zones>(); };
    main.makers.course = CourseMaker(makers, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(C0holes::names[static_cast<std::size_t>(c.hole)]);
        Course& course = c.saved.empty() ? Open(c.hole) : Resume(c.hole, c.saved);
        Course0_Control& control = Control(course);
        for (int i = 0; i < 900 && course.mode != Mode::resting; ++i) Step();
        ASSERT_EQ(course.mode, Mode::resting);
        const rt::DisplayObject* cup = Zones::GetClip(course, 8, "hole01");
        ASSERT_TRUE(cup);
        BallManager& ball = course.ball;
        ball.xp = cup->x();
        ball.yp = cup->y();
        ball.zp = 830;  // flying, 30 over the cup's floor
        const int strokes = ball.stroke;
        for (int n = 1; n < c.chunks; ++n) control.g_state[n] = c.value;
        Step(30);
        EXPECT_EQ(course.current_hole, c.hole) << "a held ball is not holed";
        EXPECT_EQ(course.mode, Mode::resting);
        EXPECT_DOUBLE_EQ(ball.zp, 830);
        control.g_state[c.chunks] = c.value;
        for (int i = 0; i < 90 && course.current_hole == c.hole; ++i) Step();
        EXPECT_EQ(course.current_hole, c.hole + 1) << "released, the ball drops into the cup";
        EXPECT_EQ(ball.stroke, strokes);
    }
}

// The last archive hole's first grid salvaged while the ball rests over it: the ball rises to the
// second grid by itself, without another stroke, and comes to rest flying over it.
TEST_F(KeepHoleMachinery, ABallRestingOverTheFirstGridRisesToTheSecondOnceItIsSalvaged) {
    Course& course = Open(C0holes::archive3);
    Course0_Control& control = Control(course);
    for (int i = 0; i < 900 && course.mode != Mode::resting; ++i) Step();
    ASSERT_EQ(course.mode, Mode::resting);
    const BallManager& ball = course.ball;
    ASSERT_EQ(ball.cfloor, 4);
    const int strokes = ball.stroke;
    for (int n = 1; n <= 9; ++n) control.g_state[n] = 1;
    Step();
    EXPECT_EQ(ball.hover_altitude, 600);
    EXPECT_EQ(course.mode, Mode::inplay) << "set going toward the next grid";
    for (int i = 0; i < 300 && (course.mode != Mode::resting || ball.cfloor != 6); ++i) Step();
    EXPECT_EQ(course.mode, Mode::resting);
    EXPECT_EQ(ball.cfloor, 6);
    EXPECT_GT(ball.zp, 600);
    EXPECT_EQ(control.g_state[0], 1) << "the first grid is done";
    EXPECT_EQ(ball.stroke, strokes);
}

// The last archive hole played through its three grids as the zones reach them, with its fourth
// chunk missing from the art: no grid waits for the missing chunk, each one's reveal runs to its
// end, and the last grid lets the ball go with the hatch open. The reveal queue never stalls the
// hole, whatever the art lacks.
TEST_F(KeepHoleMachinery, TheLastArchiveHoleRunsThroughItsThreeGridsWithAChunkMissing) {
    Course& course = Open(C0holes::archive3);
    Course0_Control& control = Control(course);
    course.animation->removeChild(*Child(course, "C4"));
    const struct {
        int chunks, value;  // what the zones of this grid reach
        int stage;          // the hole's stage once the grid is done
        int hover;
    } grids[] = {{9, 1, 1, 600}, {9, 2, 2, 800}, {8, 3, 3, 800}};
    for (const auto& g : grids) {
        SCOPED_TRACE("grid " + std::to_string(g.value));
        for (int i = 0; i < 40 && control.chunkqueue() <= 9; ++i) Step();
        EXPECT_GT(control.chunkqueue(), 9) << "the reveal runs past the missing chunk";
        EXPECT_FALSE(course.ball.pottable);
        for (int n = 1; n <= g.chunks; ++n) control.g_state[n] = g.value;
        for (int i = 0; i < 120 && control.g_state[0] < g.stage; ++i) Step();
        EXPECT_EQ(control.g_state[0], g.stage);
        EXPECT_EQ(course.ball.hover_altitude, g.hover);
    }
    EXPECT_EQ(control.g_state[9], 3) << "the ninth chunk salvaged itself";
    Step();  // the finished last grid's stage is set up
    EXPECT_TRUE(course.ball.pottable);
    EXPECT_FALSE(course.ball.hover_forced);
    EXPECT_TRUE(course.flagpoint);
    EXPECT_TRUE(Child(course, "hatch")->visible());
}

// After the last hole the archive sinks: the end plays from its label with its loops, its cues
// play their sounds once, and its "complete" cue opens the course's score screen once.
TEST_F(KeepHoleMachinery, TheEndSequenceSinksTheArchiveAndOpensTheScores) {
    Course& course = Open(C0holes::archive3);
    ListenToSounds();
    course.current_hole = course.holeTot;
    course.InitialiseNextHole();
    Course0_Control& control = Control(course);
    EXPECT_EQ(control.currentanimhole, C0holes::total);
    EXPECT_EQ(course.animation->currentFrame(), control.ReturnLabelFrame("end"));
    EXPECT_EQ(SFX::chanloopref[SChan::envloop], "snd_archiveloop");
    EXPECT_EQ(SFX::chanloopref[SChan::extloop], "snd_podsloop");
    const int complete = control.ReturnLabelFrame("complete") - control.ReturnLabelFrame("end");
    Step(complete + 10);
    EXPECT_EQ(Played("snd_archivesink1"), 1);
    EXPECT_EQ(Played("snd_archivesink2"), 1);
    EXPECT_EQ(SFX::chanloopref[SChan::extloop], "") << "the pods' loop stops on its cue";
    ASSERT_EQ(scoresOpened.size(), 1u);
    EXPECT_EQ(scoresOpened[0].first, CName::keep_par);
    EXPECT_FALSE(scoresOpened[0].second) << "opened from the course, not the menu";
    EXPECT_FALSE(course.visible()) << "the score screen hides the course";
}

}  // namespace
}  // namespace nf
