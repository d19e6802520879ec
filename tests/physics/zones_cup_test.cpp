/*
 * Rolls a ball at the openings of the cup greens and checks whether holecheck takes it, lets it
 * roll on or makes it hop or skim. Near sets the ball's place and speed, Cup and Pond call
 * holecheck with fixed destinations, and the outcome is read from its return value, the recorded
 * captures and the ball itself. A capture moves the ball to its destination, so Near has to come
 * again before the next try. Most limits are pinned by a pair of values, one just inside and one
 * just outside.
 */
#include "physics/zones_cup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enums/courses.h"
#include "physics/play_field_fixture.h"

namespace nf {
namespace {

// The cup greens: the score cup "hole01" (radius 9) at (100, 0), the pond (radius 30) at
// (0, 120) and the pit at (-100, 120), all on floor 1.
class CupTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Use("TestCupGreens");
        course.courseID = CName::keep_par;
        course.its = 2;
        course.mode = Mode::inplay;
    }
    // The ball `distance` west of a zone's centre at `speed` toward it, `above` over the floor.
    void Near(double cx, double cy, double distance, double speed, double above = 0, double size = 1) {
        // West of the centre means a smaller x, so a positive xv heads for the opening. The speed
        // is set along with the velocity because both are checked or used as separate fields.
        Place(cx - distance, cy, 1, above);
        ball.cgroundzone = true;
        ball.size = size;
        ball.xv = ball.speed = speed;
        ball.yv = ball.zv = 0;
    }
    bool Cup(int holetype = HoleType::scorehole, int surfacez = 100) {
        // The destination is floor 2 at (10, 20, 230) with a velocity of (1, 2, 3), each number
        // different so that a mix-up would show. The wait of 450.7 ms has a fraction to pin how it
        // is cut to whole milliseconds.
        return Zones::holecheck(course, ball, 1, surfacez, "hole01", 2, 10, 20, 230, 1, 2, 3, 450.7, holetype);
    }
    bool Pond() { return Zones::holecheck(course, ball, 1, 0, "pond", 1, -150, 0, 100, 0, 0, 0, 800, HoleType::water); }
};

TEST_F(CupTest, ABallJustSlowEnoughNearTheCentreDropsInAndGoesToTheDestination) {
    Near(100, 0, 2.9, 7.9);
    ASSERT_TRUE(Cup());
    ASSERT_EQ(course.captures.size(), 1u);
    EXPECT_EQ(course.captures[0].name, "hole01");
    EXPECT_EQ(course.captures[0].holetype, HoleType::scorehole);
    // 450.7 is cut down, not rounded, which would give 451.
    EXPECT_EQ(course.captures[0].delayMs, 450);
    EXPECT_DOUBLE_EQ(course.captures[0].surfacez, 100);
    EXPECT_EQ(course.mode, Mode::inmodel);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_DOUBLE_EQ(ball.xp, 10);
    EXPECT_DOUBLE_EQ(ball.zp, 230);
    EXPECT_DOUBLE_EQ(ball.zv, 3);
    EXPECT_DOUBLE_EQ(ball.ozp, 230);  // relaunched from there
    EXPECT_DOUBLE_EQ(ball.oyv, 2);
    EXPECT_EQ(ball.ocfloor, 2);
    EXPECT_EQ(ball.holename, "hole01");
}

TEST_F(CupTest, OffCentreItRollsTheLipAndTooFastItHops) {
    // Only the distance differs from the ball that dropped in: 2.9 is close enough for a ball of
    // size 1 and 3.1 is not.
    Near(100, 0, 3.1, 7.9);
    EXPECT_FALSE(Cup());
    EXPECT_NEAR(ball.xv, 8.113, 1e-9);  // damped and drawn in
    EXPECT_NEAR(ball.zp, 95.28, 1e-9);               // down the funnel
    EXPECT_EQ(course.loopOn(SChan::balledgeloop), "snd_ballglass_mediumloop");

    // A speed of exactly 8 is already too fast, even at a distance that would do. The hop keeps
    // 0.6 of the forward speed, 8 to 4.8, and lifts the ball 1 over the floor's 100.
    Near(100, 0, 2.9, 8);
    EXPECT_FALSE(Cup());
    EXPECT_DOUBLE_EQ(ball.zv, 6);  // 12 / its
    EXPECT_DOUBLE_EQ(ball.xv, 4.8);
    EXPECT_DOUBLE_EQ(ball.zp, 101);
    EXPECT_TRUE(course.captures.empty());
    // Out of reach the lip sound stops.
    Near(100, 0, 30, 1);
    EXPECT_FALSE(Cup());
    EXPECT_EQ(course.loopOn(SChan::balledgeloop), "");
}

TEST_F(CupTest, TheReachShrinksAsTheBallGrows) {
    struct Case {
        double size, distance;
        bool in;
    } cases[] = {{2, 1.4, true}, {2, 1.6, false}, {0.5, 5.9, true}, {0.5, 6.1, false}};
    // The pairs enclose a reach of 3 divided by the size: 1.5 for size 2 and 6 for size 0.5.
    for (const Case& c : cases) {
        course.captures.clear();
        Near(100, 0, c.distance, 1, 0, c.size);
        EXPECT_EQ(Cup(), c.in) << c.size << " at " << c.distance;
    }
}

TEST_F(CupTest, HowHighAboveTheSurfaceEachKindReaches) {
    struct Case {
        int holetype;
        double above;
        bool in;
    } cases[] = {{HoleType::scorehole, 11.9, true}, {HoleType::scorehole, 12, false},
                 {HoleType::hole, 0.9, true},       {HoleType::hole, 1, false},
                 {HoleType::zone, 80, true},        {HoleType::chasm, 0.5, true}};
    // The upper limits are strict: a score cup refuses a ball at exactly 12 and a plain hole one
    // at exactly 1, while a zone still takes one at 80.
    for (const Case& c : cases) {
        course.captures.clear();
        Near(100, 0, 0.5, 1, c.above);
        EXPECT_EQ(Cup(c.holetype), c.in) << c.holetype << " at " << c.above;
    }
}

TEST_F(CupTest, HazardsTakeTheBallAtAnySpeed) {
    for (int kind : {HoleType::chasm, HoleType::zone, HoleType::holetrap}) {
        course.captures.clear();
        // 5 off the centre at speed 30, the ball would fail both limits of the score cup.
        Near(-100, 120, 5, 30);
        EXPECT_TRUE(Zones::holecheck(course, ball, 1, 0, "pit", 1, 0, 0, 100, 0, 0, 0, 0, kind)) << kind;
    }
}

TEST_F(CupTest, WaterSinksASlowOrFallingBallAndSkimsAFastOne) {
    struct Case {
        double speed, zv;
        bool onbelt;
        bool sinks;
        double skimZv;
    } cases[] = {{1.9, 0, false, true, 0}, {2.1, 0, false, false, 2.92}, {1.8, 0, true, false, 2.86},
                 {6, -12, false, true, 0}};
    // The sinking speed lies between 1.9 and 2.1 for a ball off the belt. On a belt even 1.8
    // skims, and a hard fall sinks a ball at 6. Both skims fit 2.5 plus a fifth of the speed: 2.5
    // + 0.42 = 2.92 and 2.5 + 0.36 = 2.86.
    for (const Case& c : cases) {
        course.captures.clear();
        Near(0, 120, 10, c.speed);
        ball.zv = c.zv;
        ball.onconv = c.onbelt;
        EXPECT_EQ(Pond(), c.sinks) << c.speed;
        if (!c.sinks) {
            EXPECT_TRUE(ball.onwater);
            EXPECT_NEAR(ball.zv, c.skimZv, 1e-12);
            EXPECT_DOUBLE_EQ(ball.zp, 101);
        }
    }
    // One ripple for each of the two skims; the sinking balls add none.
    EXPECT_EQ(course.ripples, 2);
}

TEST_F(CupTest, AnOpeningHighUpAlsoCatchesTheBallOnTheFloorsAbove) {
    // A cup whose surface stands at 1120 on floor 1 reaches a ball on floor 11 at that height.
    Near(100, 0, 1, 1);
    // Floor and height are set after Near, which puts the ball on floor 1. The half unit over the
    // surface is inside a plain hole's limit of 1, so the floor is the only thing in question.
    ball.cfloor = 11;
    ball.zp = 1120.5;
    EXPECT_TRUE(Zones::holecheck(course, ball, 1, 1120, "hole01", 1, 0, 0, 100, 0, 0, 0, 0, HoleType::hole));
    // Below 1000 it does not.
    Near(100, 0, 1, 1);
    ball.cfloor = 2;
    ball.zp = 200.5;
    EXPECT_FALSE(Zones::holecheck(course, ball, 1, 200, "hole01", 1, 0, 0, 100, 0, 0, 0, 0, HoleType::hole));
}

TEST_F(CupTest, ZeroSurfaceIsTheFloorsBase) {
    Near(100, 0, 1, 1, 0.5);
    // The ball stands at 100.5. Measured from a literal 0 it would be far too high for a plain
    // hole; measured from floor 1's base it is 0.5 up and drops in.
    EXPECT_TRUE(Cup(HoleType::hole, 0));
    EXPECT_DOUBLE_EQ(course.captures[0].surfacez, 100);
}

TEST_F(CupTest, AMissingOpeningOrAnotherFloorDoesNothing) {
    Near(100, 0, 1, 1);
    EXPECT_FALSE(Zones::holecheck(course, ball, 1, 0, "nowhere", 1, 0, 0, 0, 0, 0, 0, 0, HoleType::chasm));
    // An opening that is not on the greens leaves one trace and returns false.
    EXPECT_EQ(traces_.size(), 1u);
    // Place and height still suit the cup, so the floor number alone must turn the ball away.
    ball.cfloor = 2;
    ball.zp = 100;
    EXPECT_FALSE(Cup());
    EXPECT_TRUE(course.captures.empty());
    EXPECT_DOUBLE_EQ(ball.xp, 99);
}

}  // namespace
}  // namespace nf
