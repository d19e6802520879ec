// The keep's zone script acting on the pilot holes' drawn zones in a running course.
#include "coursecode/course0_zones.h"

#include <gtest/gtest.h>

#include "course/course.h"
#include "course/course_maker.h"
#include "enums/courses.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

// Starts the shell on in-memory stores with a course maker that knows the keep's zone script, so
// these tests run the script through the course's own update instead of calling a zone pass
// directly.
class KeepZones : public ::testing::Test {
protected:
    KeepZones() : run(rt::makeMemoryStores()) {
        auto makers = std::make_shared<CourseMakers>();
        makers->zones["Course0_Zones"] = [] { return std::make_unique<Course0_Zones>(); };
        main.makers.course = CourseMaker(makers, nullptr);
        run.RunTo(279);
    }
    // The shared state outlives the fixture, so it is reset here to keep one test from reaching
    // into the next.
    ~KeepZones() override { ResetSharedState(); }

    // The course on `hole` with its ball resting, then put still on the centre of `clip`.
    Course& BallOn(int hole, int floor, const char* clip) {
        // The dynamic_cast to a reference throws if the shell holds another kind of course. The
        // 600 updates are an upper limit, so a course that does not come to rest cannot hang the
        // test.
        main.CourseAdd(CName::keep_par, hole);
        auto& course = dynamic_cast<Course&>(*main.course);
        for (int i = 0; i < 600 && course.mode != Mode::resting; ++i) course.Update();
        const rt::DisplayObject* zone = Zones::GetClip(course, floor, clip);
        // ASSERT needs a function returning void, so a missing clip is recorded as a failure and
        // the course is returned with the ball where it rested.
        EXPECT_NE(zone, nullptr) << clip;
        if (!zone) return course;
        course.ball.xp = zone->x();
        course.ball.yp = zone->y();
        // A floor's ground is at 100 times its number, so floor 6 puts the ball at 600.
        course.ball.zp = floor * 100;
        course.ball.cfloor = floor;
        course.ball.xv = course.ball.yv = course.ball.zv = 0;
        // The tests take the mode leaving inplay as the sign of a capture, so it has to start
        // there.
        course.mode = Mode::inplay;
        return course;
    }

    ShellRun run;
    Main& main = run.main();
};

TEST_F(KeepZones, ThePilotHolesHazardsAndTransfersCatchTheBall) {
    const struct {
        int hole, floor;
        const char* clip;
        int landsOnFloor;  // after the capture's delay; 0: back to where it rested
    } cases[] = {
        {C0holes::rainforest1, 4, "canopyhole", 0},
        {C0holes::rainforest2, 6, "pipe01", 8},
        {C0holes::rainforest3, 3, "water01", 0},
    };
    for (const auto& c : cases) {
        Course& course = BallOn(c.hole, c.floor, c.clip);
        // Read before the capture, as a hazard without a floor of its own (landsOnFloor 0) must
        // bring the ball back to this one.
        const int restFloor = course.coursesave.integer("current_cfloor");
        bool held = false;
        for (int i = 0; i < 3 && !held; ++i) {
            course.Update();
            held = course.mode == Mode::inmodel || course.mode == Mode::dead;
        }
        EXPECT_TRUE(held) << c.clip;
        // Up to 90 updates leave time for the capture's delay to run out; the loop ends sooner
        // once the ball is back in play.
        for (int i = 0; i < 90 && course.mode != Mode::inplay; ++i) course.Update();
        EXPECT_EQ(course.mode, Mode::inplay) << c.clip << ": the ball comes back";
        EXPECT_EQ(course.ball.cfloor, c.landsOnFloor ? c.landsOnFloor : restFloor) << c.clip;
        EXPECT_EQ(course.current_hole, c.hole);
    }
}

TEST_F(KeepZones, TheCircusPoolPutsAFireballOutAndThrowsItBackWithoutALoss) {
    Course& course = BallOn(C0holes::arena2, 5, "pool01");
    // Both counts are taken before the pool is touched, so that the checks at the end can show
    // that the trip cost neither a stroke nor a loss.
    const int strokes = course.ball.stroke;
    const int died = course.coursesave.integer("hole_died");
    course.ball.ball_mode = BMode::fireball;
    for (int i = 0; i < 3 && course.mode == Mode::inplay; ++i) course.Update();
    ASSERT_EQ(course.mode, Mode::inmodel) << "the pool takes the ball";
    EXPECT_EQ(course.ball.ball_mode, BMode::normal);
    // Counts the updates until play resumes. At 30 frames a second 1200 ms make 36 frames, and the
    // margin of 2 allows for the frames at either end.
    int held = 0;
    for (; held < 90 && course.mode != Mode::inplay; ++held) course.Update();
    EXPECT_EQ(course.mode, Mode::inplay);
    EXPECT_NEAR(held, 36, 2) << "frames held: 1200 ms";
    EXPECT_EQ(course.ball.cfloor, 4) << "thrown back into the ring";
    EXPECT_EQ(course.coursesave.integer("hole_died"), died);
    EXPECT_EQ(course.ball.stroke, strokes);
}

// On a hole shown on the plain green the ramps' guides are traced by the first zone pass, kept
// by later passes, and cleared for the next hole.
TEST_F(KeepZones, RampGuidesAreTracedOnceAndKeptForTheHole) {
    Course& course = BallOn(C0holes::rainforest2, 6, "ramp02");
    ASSERT_TRUE(course.guides);
    course.guides->active = true;  // as on a hole without finished artwork
    // Begins with an empty guide, so the shape found afterwards can only come from the update that
    // follows.
    course.guides->ClearLine();
    course.Update();
    EXPECT_TRUE(course.guides->done);
    const rt::Rect traced = course.guides->shape->bounds(nullptr);
    EXPECT_FALSE(traced.isEmpty());
    for (int i = 0; i < 5; ++i) course.Update();
    const rt::Rect kept = course.guides->shape->bounds(nullptr);
    EXPECT_DOUBLE_EQ(kept.width, traced.width) << "later passes neither clear nor trace again";
    EXPECT_DOUBLE_EQ(kept.height, traced.height);
    // Calls the hole's initialisation directly, which clears the guides without having to play on
    // to another hole.
    course.animcontrol->HoleAnimInitialise(course);
    EXPECT_FALSE(course.guides->done);
    EXPECT_TRUE(course.guides->shape->bounds(nullptr).isEmpty());
}

}  // namespace
}  // namespace nf
