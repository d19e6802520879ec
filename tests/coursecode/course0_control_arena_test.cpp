// The keep's machinery on the arena and science holes, driving the built course animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/course_record.h"
#include "core/sfx.h"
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
#include "runtime/scene/clip.h"

namespace nf {
namespace {

// Resumes holes from a written course record and reads the state of their clips and gates.
class ArenaMachinery : public KeepMachineryTest {
protected:
    // The hole resumed at a ball resting at (x, y) on `floor`, its stage at `stage` and shown.
    Course& Resume(int hole, int stage, int floor, double x, double y) {
        // The record has to be complete before Open, which builds the course from it. Slot 0 gets
        // the same stage in g_state and a_state, so the stage counts as both reached and started
        // and is shown finished instead of played. A floor is 100 units high, so a ball on floor 4
        // rests at 400.
        const CourseRecord record(CName::keep_par);
        record.set("current_hole", hole);
        record.set("current_holestartstate", HoleState::notready);
        record.set("current_cfloor", floor);
        record.set("current_xp", x);
        record.set("current_yp", y);
        record.set("current_zp", floor * 100);
        record.setEntry("g_state", 0, stage);
        record.setEntry("a_state", 0, stage);
        return Open(hole);
    }
    static rt::Clip* Part(Course& course, const std::string& path) {
        return course.animation->descendantNamed<rt::Clip>(path);
    }
    // Frames count from 1, so the 0 for a gate that is not found cannot pass for a real state in
    // the comparisons below.
    static int Gate(Course& course, int floor, const char* name) {
        const rt::Clip* gate = Zones::GetTemp(course, floor, name);
        return gate ? gate->currentFrame() : 0;
    }
    // A clip still playing as it crosses its last frame does not count, nor does a null one.
    static bool OnLastFrame(const rt::Clip* clip) { return clip && clip->onLastFrame() && !clip->isPlaying(); }
};

TEST_F(ArenaMachinery, EachHoleIsSetUpAsItsBuildComes) {
    const struct {
        int hole;
        int skin, surface, wall;
        bool xLocked, yLocked;
        const char* waypoint;  // "": none
    } cases[] = {
        {C0holes::arena1, BType::pink, MatID::concrete, MatID::metal, false, false, ""},
        {C0holes::arena2, BType::blue, MatID::concrete, MatID::grass, true, true, "waypoint1"},  // the tee lies by the grass verge
        {C0holes::arena3, BType::yellowsub, MatID::grass, MatID::wood, true, false, ""},
        {C0holes::science1, BType::chrome, MatID::glass, MatID::glass, true, false, ""},
        {C0holes::science2, BType::black, -1, MatID::glass, false, false, "waypoint1"},
        {C0holes::science3, BType::black, -1, MatID::glass, true, false, ""},
    };
    // Slot 0 of a_state is still 0 here, so the expectations describe the hole's build and not a
    // later stage.
    for (const auto& k : cases) {
        Course& course = Open(k.hole);
        EXPECT_EQ(Control(course).a_state[0], 0) << k.hole;
        EXPECT_EQ(course.ball.balltype, k.skin) << k.hole;
        EXPECT_EQ(course.ball.main_surfID, k.surface) << k.hole;
        EXPECT_EQ(course.ball.main_wallID, k.wall) << k.hole;
        EXPECT_EQ(course.camx_lock, k.xLocked) << k.hole;
        EXPECT_EQ(course.camy_lock, k.yLocked) << k.hole;
        const auto& waypoint = Control(course).waypoint;
        // A null waypoint becomes an empty name, which is how the table writes "none".
        EXPECT_EQ(waypoint ? waypoint->name() : std::string(), k.waypoint) << k.hole;
        // The limit of 900 updates turns a ball that does not arrive into a failed expectation
        // instead of an endless loop.
        for (int i = 0; i < 900 && course.mode != Mode::inplay && course.mode != Mode::resting; ++i) course.Update();
        EXPECT_TRUE(course.mode == Mode::inplay || course.mode == Mode::resting) << "the ball comes in on " << k.hole;
    }
}

TEST_F(ArenaMachinery, TheStadiumBarriersAreUnseenUntilTheirGatesShut) {
    Course& course = Open(C0holes::arena1);
    // The fence is hidden through the alpha of its "art" child, so the test reads that child and
    // not the barrier clip.
    for (const char* barrier : {"arena1.barrier1", "arena1.barrier2", "arena1.barrier3"}) {
        const rt::DisplayObject* fence = course.animation->descendantNamed(std::string(barrier) + ".art");
        ASSERT_NE(fence, nullptr) << barrier;
        EXPECT_EQ(fence->alpha(), 0) << barrier << ": its gate is open";
    }
    EXPECT_EQ(Gate(course, 8, "wall01"), 1);
}

TEST_F(ArenaMachinery, TheStadiumBuiltInKeepsTheAquariumLoopUntilTheCheer) {
    // Going on from the hole before, instead of opening the stadium directly, makes its build play
    // through, so the old loop is still sounding when the build starts.
    Course& course = Open(C0holes::aquarium3);
    course.current_hole = C0holes::arena1;
    course.InitialiseNextHole();
    EXPECT_EQ(Control(course).a_state[0], 0);
    EXPECT_EQ(SFX::chanloopref[SChan::envloop], "snd_underwaterloop");
    for (int i = 0; i < 60 && SFX::chanloopref[SChan::envloop] != "snd_arenaloop"; ++i) Step();
    EXPECT_EQ(SFX::chanloopref[SChan::envloop], "snd_arenaloop");
    // The new loop may not come in earlier than 13 frames after the build's label.
    EXPECT_GE(course.animation->currentFrame(), Control(course).ReturnLabelFrame("arena1") + 13);

    // Shown finished at once, the stadium has its own loop from the start.
    SFX::stopSound(SChan::envloop);
    run.RunTo(run.frame() + 2);  // past the guard against one sound started twice at once
    Open(C0holes::arena1);
    EXPECT_EQ(SFX::chanloopref[SChan::envloop], "snd_arenaloop");
}

TEST_F(ArenaMachinery, TheStadiumResumedAtAStageShowsItsCrowdAndBarriersAtOnce) {
    // At stage 6 the first six animals have finished standing up and the last two are still on
    // their first frame.
    Course& course = Resume(C0holes::arena1, 6, 4, 0, 120);
    for (int a = 1; a <= 8; ++a) {
        const rt::Clip* animal = Part(course, "arena1.animal" + std::to_string(a));
        ASSERT_NE(animal, nullptr) << a;
        if (a <= 6)
            EXPECT_TRUE(OnLastFrame(animal)) << "animal " << a << " stands up";
        else
            EXPECT_EQ(animal->currentFrame(), 1) << "animal " << a << " still waits";
    }
    for (const char* barrier : {"arena1.barrier1", "arena1.barrier2", "arena1.barrier3"}) {
        EXPECT_TRUE(OnLastFrame(Part(course, barrier))) << barrier;
        const rt::DisplayObject* fence = course.animation->descendantNamed(std::string(barrier) + ".art");
        ASSERT_NE(fence, nullptr) << barrier;
        EXPECT_EQ(fence->alpha(), 1) << barrier << " stands where its gate has shut";
    }
    EXPECT_EQ(Gate(course, 8, "wall01"), 2);
    EXPECT_EQ(Gate(course, 7, "wall02"), 2);
    EXPECT_EQ(Gate(course, 5, "wall03"), 1) << "the terrace gate shuts only on a ball at rest there";
    EXPECT_FALSE(course.flagpoint) << "the cup is marked from stage 7";

    // From stage 5 the terrace gate shuts behind a ball that comes to rest on the terrace.
    Course& terrace = Resume(C0holes::arena1, 5, 5, 230, 100);
    for (int i = 0; i < 300 && terrace.mode != Mode::resting; ++i) terrace.Update();
    ASSERT_EQ(terrace.mode, Mode::resting);
    // The gate is given one more update after the ball has come to rest, and is read only then.
    terrace.Update();
    EXPECT_EQ(Gate(terrace, 5, "wall03"), 2);
}

// The machinery with the keep's zone rows at work too, as in play.
class ArenaInPlay : public ArenaMachinery {
protected:
    // The makers are replaced in the constructor so that they are in place before a test's first
    // Open builds a course.
    ArenaInPlay() {
        auto makers = std::make_shared<CourseMakers>();
        makers->controls["Course0_Control"] = [](std::shared_ptr<rt::Clip> art) {
            return std::make_unique<Course0_Control>(std::move(art));
        };
        makers->zones["Course0_Zones"] = [] { return std::make_unique<Course0_Zones>(); };
        main.makers.course = CourseMaker(makers, nullptr);
    }
};

TEST_F(ArenaInPlay, TheLionsOpenAgainAfterEveryShut) {
    Course& course = Open(C0holes::arena2);
    for (int i = 0; i < 900 && course.mode != Mode::resting; ++i) Step();
    ASSERT_EQ(course.mode, Mode::resting) << "the ball lies on the tee, beyond the front rail";
    // Two periods of 1700 ms (51 frames each): every mouth opens twice and shuts twice, its head
    // playing each pass, never left standing on the end of its last "shut".
    struct Head {
        // "was" holds the frame seen on the step before, so that a crossing can be told from
        // standing still. It starts from the clip's real frame, so a head already part way through
        // a pass is not counted as opening.
        const rt::Clip* clip;
        int opens = 0, shuts = 0, was = 1;
    };
    std::vector<Head> heads;
    for (int n = 1; n <= 6; ++n) {
        const rt::Clip* clip = Part(course, "arena2.lion" + std::to_string(n));
        ASSERT_NE(clip, nullptr) << n;
        heads.push_back({clip, 0, 0, clip->currentFrame()});
    }
    // One label frame serves for all six heads.
    const int shutFrame = heads[0].clip->frameOfLabel("shut");
    for (int i = 0; i < 102; ++i) {
        Step();
        for (Head& h : heads) {
            const int now = h.clip->currentFrame();
            // An opening is a step that leaves frame 1, so a head that does not return there
            // between passes is counted once and fails the test.
            if (h.was == 1 && now > 1) ++h.opens;
            // Comparing both sides of the label catches a head that skips over its exact frame,
            // and counts each shutting once however long the head stays beyond it.
            if (h.was < shutFrame && now >= shutFrame) ++h.shuts;
            h.was = now;
        }
    }
    for (std::size_t n = 0; n < heads.size(); ++n) {
        EXPECT_EQ(heads[n].opens, 2) << "lion " << n + 1;
        EXPECT_EQ(heads[n].shuts, 2) << "lion " << n + 1;
    }
}

TEST_F(ArenaInPlay, EveryStadiumFloorRestHasAWayBackUpToTheTerrace) {
    // Once the terrace rail has shut (stage 5 on), a ball that drops back to the arena floor must
    // still reach the spring and the gallery: the belt on the terrace ramp carries it up.
    const struct {
        double x, y, xv, yv;
        const char* where;
    } cases[] = {
        {75, 0, 0, 0, "left still at the foot of the belt"},
        {20, 10, 2, 0, "rolled gently at the belt"},
        {120, -70, 0, 0.5, "dropped by the back wall onto the belt"},
    };
    for (const auto& k : cases) {
        // The ball first rests on the terrace so that the rail shuts behind it; only then is it
        // put down on the arena floor.
        Course& course = Resume(C0holes::arena1, 6, 5, 230, 100);
        for (int i = 0; i < 300 && course.mode != Mode::resting; ++i) Step();
        ASSERT_EQ(course.mode, Mode::resting);
        Step();
        ASSERT_EQ(Gate(course, 5, "wall03"), 2) << "the rail has shut";
        BallManager& ball = course.ball;
        ball.cfloor = 4;
        ball.xp = k.x;
        ball.yp = k.y;
        // The height must match the new floor: floor 4 lies at 400.
        ball.zp = 400;
        ball.xv = k.xv;
        ball.yv = k.yv;
        ball.zv = 0;
        // A resting ball is not moved by anything, so it has to be put back in play for the belt
        // to carry it, above all in the row with no speed.
        course.mode = Mode::inplay;
        for (int i = 0; i < 600 && course.mode != Mode::resting; ++i) Step();
        EXPECT_EQ(course.mode, Mode::resting) << k.where;
        EXPECT_EQ(ball.cfloor, 5) << k.where << ": rests at " << ball.xp << ", " << ball.yp;
        // The trip back up must not raise the stage.
        EXPECT_EQ(Control(course).g_state[0], 6) << k.where;
    }
}

TEST_F(ArenaMachinery, TheCircuitResumedAtAStageShowsItsWallSwitchesAndFlagAtOnce) {
    const struct {
        int stage;
        int wallFrame, colstage;
        bool flag;
        int lastHidden;  // switches 1 to this are put out on the green and the board
        const char* look;  // the board's label
        const char* mask;  // from the next frame on, for the ball at rest at (-220, 180)
    } cases[] = {
        {1, 2, 1, false, 0, "b", "science1ab"},
        {4, 2, 1, false, 3, "b", "science1ab"},
        {6, 3, 2, false, 5, "c", "science1b"},
        {9, 4, 3, true, 8, "d", "science1cb"},
        {11, 5, 3, true, 10, "d", "science1cb"},
    };
    // The lamps on the board run one behind the switches on the green: at stage 6 switch 6 is
    // already gone while lamp 6 still shows, because lastHidden is 5.
    for (const auto& k : cases) {
        Course& course = Resume(C0holes::science1, k.stage, 4, -220, 180);
        EXPECT_EQ(Gate(course, 4, "wall01"), k.wallFrame) << k.stage;
        const rt::Clip* board = Part(course, "science1");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->currentLabel(), k.look) << "the board's look at stage " << k.stage;
        EXPECT_FALSE(board->isPlaying()) << k.stage;
        EXPECT_EQ(Control(course).colstage, k.colstage) << k.stage;
        EXPECT_EQ(course.flagpoint, k.flag) << k.stage;
        for (int n = 1; n <= 11; ++n) {
            // The zero is a fixed part of the name, so switch 10 is "activate010".
            const rt::DisplayObject* onGreen = Zones::GetVisClip(course, 4, "activate0" + std::to_string(n));
            ASSERT_NE(onGreen, nullptr) << n;
            // Switches beyond the lit part of the circuit wait hidden until their part opens.
            const bool open = n <= 5 || (n <= 8 && k.stage >= 5) || k.stage >= 8;
            // At stage 6 this leaves switches 7 and 8 in sight: 1 to 6 are used up, and 9 to 11
            // wait for stage 8.
            EXPECT_EQ(onGreen->visible(), n > k.stage && open) << "switch " << n << " at stage " << k.stage;
            const rt::DisplayObject* lamp = course.animation->descendantNamed("science1.b" + std::to_string(n));
            ASSERT_NE(lamp, nullptr) << n;
            // Lamp 11 goes out together with lamp 10, so at stage 11 the board has no lamp left
            // showing.
            EXPECT_EQ(lamp->visible(), n > k.lastHidden && !(n == 11 && k.lastHidden >= 10))
                << "lamp " << n << " at stage " << k.stage;
        }
        // The mask is read after a whole step, and the board is read again to show that the step
        // did not change its look.
        Step();
        EXPECT_EQ(course.amask->currentLabel(), k.mask) << "the mask at stage " << k.stage;
        EXPECT_EQ(board->currentLabel(), k.look) << "the board keeps its look at stage " << k.stage;
    }
}

TEST_F(ArenaMachinery, TheCircuitsLastPartTakesTheBallInsideItsWall) {
    // The ball lit switch 8 at the far right; the wall now closes round the bottom left.
    const struct {
        double x, y;
    } cases[] = {{230, 100}, {41, 100}, {100, -40}};
    // The starts lie beyond the right wall, exactly on its line, and beyond both walls.
    for (const auto& k : cases) {
        Course& course = Resume(C0holes::science1, 7, 4, k.x, k.y);
        course.ball.size = 1;
        // Only g_state is raised, while a_state keeps the restored 7, so stage 8 starts as it
        // would in play and is not shown as already done.
        Control(course).g_state[0] = 8;
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_EQ(Gate(course, 4, "wall01"), 4);
        // Both limits leave 8.5 between the ball's centre and the wall at size 1: 41 - 8.5 = 32.5
        // and -12 + 8.5 = -3.5.
        EXPECT_LE(course.ball.xp, 32.5) << "clear of the wall at x 41, from " << k.x << "," << k.y;
        EXPECT_GE(course.ball.yp, -3.5) << "clear of the wall at y -12, from " << k.x << "," << k.y;
    }
}

TEST_F(ArenaMachinery, TheWormholeDeckMovesItsWaypointOnWithTheStage) {
    const struct {
        int stage;
        const char* waypoint;
    } cases[] = {{0, "waypoint1"}, {1, "waypoint2"}, {2, ""}};
    // Stage 2 has no waypoint left, so the pointer must be null there and not still hold the one
    // from stage 1.
    for (const auto& k : cases) {
        Course& course = Resume(C0holes::science2, k.stage, 4, -230, -170);
        course.Update();
        const auto& waypoint = Control(course).waypoint;
        EXPECT_EQ(waypoint ? waypoint->name() : std::string(), k.waypoint) << k.stage;
    }
}

}  // namespace
}  // namespace nf
