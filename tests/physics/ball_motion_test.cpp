/*
 * Runs the ball through whole frames and single updates on a flat green and checks how it rolls,
 * rests, bounces, changes size, is lost and is heard. Ball_Physics runs a frame's sub-steps over
 * the shared course, ball and walls; a CountingPass can stand in for the real zones to count them.
 * Time comes from course.sessionFrame at 30 frames a second, so tests move that counter to make
 * time pass. Roll stamps the putt with the current time, so the clock has to be set before it and
 * any special height, floor or stopwatch after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "enums/courses.h"
#include "physics/ball_manager.h"
#include "physics/ball_physics.h"
#include "physics/play_field_fixture.h"

namespace nf {
namespace {

// Counts the zone passes and lift runs of a frame.
struct CountingPass : ZonePass {
    // One pass object can serve several frames, so the counts add up until a new one is made.
    int checks = 0, lifts = 0;
    void Check(PlayField&, BallManager&) override { ++checks; }
    void OperateLifts(PlayField&, BallManager&) override { ++lifts; }
};

class BallMotionTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Use("TestFlatGreens");
        course.courseID = CName::keep_par;
    }
    // A ball rolling along +x on floor 1 at `v`, just putted.
    void Roll(double x, double v) {
        Place(x, 0, 1);
        ball.ResetUpdateValues();  // as every placing does
        ball.xv = ball.speed = v;
        Putt();
    }
};

TEST_F(BallMotionTest, SubStepsFollowTheSize) {
    struct Case {
        double size;
        int its;
    } cases[] = {{2, 2}, {1, 2}, {0.5, 4}, {0.3, 6}, {0.2, 10}, {0.15, 10}, {0, 10}, {-1, 10}, {NAN, 10}};
    for (const Case& c : cases) EXPECT_EQ(BallManager::ItsForSize(c.size), c.its) << c.size;

    // The divisor is fixed for a frame: a ball shrunk to 0.15 runs 4 sub-steps in the frame it
    // shrinks in and 20 in the next.
    Roll(0, 1);
    ball.size = ball.size_target = 0.15;
    CountingPass pass;
    Ball_Physics(course, ball, walls, pass);
    EXPECT_EQ(pass.checks, 4);
    EXPECT_EQ(pass.lifts, 4);
    EXPECT_EQ(ball.its_adjust, 10);
    Ball_Physics(course, ball, walls, pass);
    // 4 from the first frame plus 20 from the second. its_adjust already held 10 after the first
    // frame, but course.its takes it over only for the next one.
    EXPECT_EQ(pass.checks, 24);
    EXPECT_EQ(course.its, 10);
}

TEST_F(BallMotionTest, NothingRunsWhileTheHoleIsStartingOrWithNoBall) {
    CountingPass pass;
    course.mode = Mode::inplay;
    course.holestartstate = HoleState::waittransitionstart;
    Ball_Physics(course, ball, walls, pass);
    course.holestartstate = HoleState::notready;
    course.mode = Mode::noplay;
    Ball_Physics(course, ball, walls, pass);
    EXPECT_EQ(pass.checks, 0);
}

TEST_F(BallMotionTest, AFlatRollStopsWhereFrictionLeavesItAndRests) {
    struct Case {
        double v;
        double restX;
        int restFrame;
    } cases[] = {{2, -48.581, 78}, {1, -103.585, 59}};
    for (const Case& c : cases) {
        course.sessionFrame = course.shellframe = 0;
        course.rests = 0;
        // Assigning a new value keeps the ball's address, so course.ball still points at it and
        // the rest hook goes on acting on this ball.
        ball = BallManager{};
        // Also puts the mode back to inplay. RunUntil tests its condition before the first frame,
        // so a mode left at resting by the previous case would end the run after 0 frames.
        Roll(-150, c.v);
        const int frames = RunUntil([&] { return course.mode == Mode::resting; });
        EXPECT_EQ(frames, c.restFrame) << c.v;
        EXPECT_NEAR(ball.xp, c.restX, 0.01) << c.v;
        EXPECT_EQ(course.rests, 1);
        EXPECT_EQ(ball.xv, 0);
        EXPECT_EQ(ball.hitball, -1);
        EXPECT_TRUE(ball.newballsettled);
        EXPECT_DOUBLE_EQ(record().real("current_xp"), ball.xp);  // the resting place is stored
        EXPECT_EQ(ball.cfloor, 1);
        EXPECT_NEAR(ball.zp, 100, 0.2);
    }
}

TEST_F(BallMotionTest, AChangingBallDoesNotRestUntilItsSizeSettles) {
    Roll(0, 0);
    ball.size_target = 1.5;
    double highestZv = 0;
    // The condition doubles as a probe: it is evaluated before each frame and once after the last,
    // so it sees the speeds left at frame ends, not those inside sub-steps.
    RunUntil([&] {
        highestZv = std::max(highestZv, ball.zv);
        return course.mode == Mode::resting;
    });
    EXPECT_DOUBLE_EQ(ball.size, 1.5);
    EXPECT_GT(highestZv, 0);  // growing on the surface lifts it
}

TEST_F(BallMotionTest, ASizeTargetOfNothingStopsAtTheSmallestBall) {
    Roll(0, 1);
    ball.size_target = 0;
    RunFrames(60);
    // The target of 0 is never reached: shrinking stops at size_min, where the divisor is at its
    // upper limit of 10.
    EXPECT_DOUBLE_EQ(ball.size, BallManager::size_min);
    EXPECT_EQ(ball.its_adjust, 10);
    EXPECT_TRUE(std::isfinite(ball.xp));
}

TEST_F(BallMotionTest, ALandingAfterAFallBouncesAndARollingBallDoesNot) {
    // Dropped 50 above the ground with no ground contact for long.
    course.sessionFrame = 30;
    Roll(0, 0);
    // Roll has just stood the ball at 100, the base of floor 1, so the drop height must be set
    // afterwards.
    ball.zp = 150;
    double firstUp = 0;
    RunUntil([&] {
        if (ball.zv > 0 && firstUp == 0) firstUp = ball.zv;
        return firstUp > 0;
    }, 60);
    EXPECT_GT(firstUp, 2);  // half of the landing speed, less this sub-step's gravity
    // A ball rolling on the ground keeps to it.
    Roll(0, 2);
    course.sessionFrame += 30;
    // Moves the last ground contact up to the advanced clock. Without this the rolling ball would
    // look as if it had been in the air for the whole second just added, like the dropped ball
    // above.
    ball.stopwatch_pOnGround = course.sessionTime();
    double highest = 0;
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        highest = std::max(highest, ball.zp);
    }
    EXPECT_LE(highest, 100);
}

TEST_F(BallMotionTest, ElevationHandsTheStoryBallToTheFloorAbove) {
    struct Case {
        bool trip;
        double elev;
        int floor;
        double elevAfter;
        int rampup;
    } cases[] = {{false, 54.9, 3, 54.9, 0}, {false, 55, 4, -45, 1}, {true, 60, 3, 60, 1}};
    for (const Case& c : cases) {
        course.abstractmode = c.trip;
        BallManager b;
        b.cfloor = 3;
        b.elev = c.elev;
        b.ElevThresh(course);
        EXPECT_EQ(b.cfloor, c.floor) << c.elev;
        EXPECT_DOUBLE_EQ(b.elev, c.elevAfter) << c.elev;
        EXPECT_EQ(b.rampup, c.rampup) << c.elev;
        EXPECT_DOUBLE_EQ(b.cfz, c.floor * 100 + c.elevAfter) << c.elev;
    }
}

TEST_F(BallMotionTest, ABallThatBurnsUpInASubStepIsNotSteppedOnNorBroughtToRest) {
    Place(-120, 40, 1);
    ball.StoreResting(course);
    // Everything the rest rule asks for already holds.
    course.sessionFrame = 60;
    Roll(50, 0);
    // Undoes the time stamped by Roll: at frame 61 the putt then lies about two seconds back, so a
    // recent hit cannot be what keeps the ball from resting.
    course.stopwatch_inplay = course.stopwatch_hit = 0;
    ball.heat = 1.5;
    CountingPass pass;
    ++course.sessionFrame;
    Ball_Physics(course, ball, walls, pass);
    EXPECT_EQ(course.mode, Mode::dead);
    EXPECT_EQ(course.rests, 0);
    EXPECT_EQ(pass.checks, 0);  // nor tested by walls and zones while it waits to be shown
    // Back at the place stored by StoreResting, not at 50 where it burned.
    EXPECT_DOUBLE_EQ(ball.xp, -120);
    EXPECT_EQ(ball.heat, 0);
    EXPECT_EQ(course.drops, std::vector<std::string>{"burnup"});
    EXPECT_EQ(record().integer("run_burned"), 1);
    EXPECT_EQ(course.ballvisible, false);
}

TEST_F(BallMotionTest, FallingOutOfTheWorldIsALossUnlessThePropellerCarriesIt) {
    struct Case {
        double zp;
        int mode;
        int lost;
    } cases[] = {{0, BMode::normal, 1}, {2000.5, BMode::normal, 1}, {0, BMode::propellor, 0}, {1, BMode::normal, 0}};
    for (const Case& c : cases) {
        course.vapourised = 0;
        Roll(0, 0);
        ball.zp = c.zp;
        ball.cfloor = 0;
        ball.ball_mode = ball.ball_state = c.mode;
        ball.Update(course, 2);
        EXPECT_EQ(course.vapourised, c.lost) << c.zp;
    }
}

TEST_F(BallMotionTest, ABombExplodes750MsAfterItTriggers) {
    Roll(0, 0);
    ball.shockmode = true;
    ball.shock = BallManager::bombthreshold;
    // Jumps the clock and runs a single update. Refreshing stopwatch_moving each time keeps the
    // long gap from counting as standing still.
    const auto stepAt = [&](int frame) {
        course.sessionFrame = frame;
        ball.stopwatch_moving = course.sessionTime();  // still rolling
        ball.Update(course, 2);
    };
    stepAt(10);
    EXPECT_TRUE(ball.bombtriggered);
    stepAt(10 + 22);  // 733 ms
    EXPECT_EQ(course.mode, Mode::inplay);
    stepAt(10 + 23);  // 767 ms
    EXPECT_EQ(course.mode, Mode::dead);
    EXPECT_EQ(record().integer("run_exploded"), 1);
    EXPECT_FALSE(ball.bombtriggered);
}

TEST_F(BallMotionTest, ABombBallIsPrimedAtItsFirstRest) {
    ball.shockmode = true;
    Roll(0, 0);
    course.stopwatch_inplay = course.stopwatch_hit = -1000;
    RunUntil([&] { return course.mode == Mode::resting; });
    // The margin covers three sub-steps of 0.02, or 0.06. A ball of size 1 runs four in a frame,
    // so it may be primed in the first and decay in the other three.
    EXPECT_NEAR(ball.shock, 1.5, 0.061);  // primed, then falling 0.02 a sub-step
    EXPECT_EQ(std::count(course.sounds.begin(), course.sounds.end(), "snd_bombprimed"), 1);
}

TEST_F(BallMotionTest, RelicPowerIsLostByAPuttThatGainsNothing) {
    course.relicmode = true;
    course.courseID = CName::keep_relic;
    course.power = 3;
    Roll(0, 0);
    RunUntil([&] { return course.mode == Mode::resting; });
    EXPECT_EQ(course.power, 2);
    EXPECT_EQ(record().integer("current_power"), 2);
    // A single sound shows that the loss is taken once for the putt, not once for each sub-step at
    // rest.
    EXPECT_EQ(std::count(course.sounds.begin(), course.sounds.end(), "snd_powerloss04"), 1);
    EXPECT_EQ(ball.turncolcount, 0);
}

TEST_F(BallMotionTest, TheRollingLoopsFollowTheMaterial) {
    ball.temp_surfID = MatID::wood;
    ball.SetRollSound(course, MatID::wood);
    EXPECT_EQ(course.loopOn(SChan::surfaceloop3), "snd_ballwood_fastloop");
    course.sounds.clear();
    ball.SetRollSound(course, MatID::wood);  // already playing
    EXPECT_TRUE(course.sounds.empty());
    // The surface id changes although no loop does. loopOn still finds the wood loop because the
    // fixture forgets a loop only when stopSound is called for its channel.
    ball.SetRollSound(course, MatID::soft);  // silent: the wood loops go on
    EXPECT_EQ(ball.surfID, MatID::soft);
    EXPECT_EQ(course.loopOn(SChan::surfaceloop1), "snd_ballwood_slowloop");
}

TEST_F(BallMotionTest, TheBallIsHeardWhereItIsDrawnAcrossTheScreen) {
    // xpball_screen is measured from the screen centre; the screen is 2436 wide.
    const struct {
        double screenX, pan;
    } cases[] = {{0, 0}, {1218, 0.7}, {-1218, -0.7}, {609, 0.35}, {2000, 1}, {-2000, -1}};
    for (const auto& c : cases) {
        Roll(0, 1);
        course.xpball_screen = c.screenX;
        ball.Update(course, 2);
        EXPECT_NEAR(ball.ballspeakerpan, c.pan, 1e-9) << c.screenX;
    }
}

}  // namespace
}  // namespace nf
