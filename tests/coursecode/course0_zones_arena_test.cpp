/*
 * Drives the arena zone pass over hand-laid squares and checks the three arena holes: the stage
 * kept in g_state[0], the captures with their kind and delay, and the changes made to the ball.
 * Most tests place the ball, run one pass and compare one table row, resetting the state that the
 * row depends on. The last test goes through the keep's whole zone script instead, to show which
 * holes reach the arena rules at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "coursecode/course0_zones.h"
#include "coursecode/course0_zones_arena.h"
#include "coursecode/course_zones_base.h"
#include "coursecode/square_zones.h"
#include "enums/courses.h"
#include "enums/play.h"

namespace nf {
namespace {

class ArenaZones : public ZoneTest {
protected:
    // Leaves no room between placing the ball and the pass; tests that need a certain speed, size
    // or mode at that moment make the two calls themselves.
    void Over(int arena, double x, double y, int floor, double above = 0) {
        Place(x, y, floor, above);
        Course0ArenaZones(zones, course, ball, arena);
    }
    // Searches the whole list of recorded sounds, so it tells that a sound was played at some
    // time, not by which pass.
    bool Heard(const std::string& name) const {
        return std::find(course.sounds.begin(), course.sounds.end(), name) != course.sounds.end();
    }
    // The pass caught the ball once, as `holetype` held for `delayMs`, or not at all.
    void ExpectCaught(bool caught, int holetype, int delayMs, const std::string& what) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement. With caught false the kind and delay are not compared, so callers may pass -1
        // for them.
        ASSERT_EQ(course.captures.size(), caught ? 1u : 0u) << what;
        if (!caught) return;
        EXPECT_EQ(course.captures[0].holetype, holetype) << what;
        EXPECT_EQ(course.captures[0].delayMs, delayMs) << what;
    }
    Course_ZonesBase zones;
};

// Five squares share the point (0, 0) on different floors, so there the floor alone picks the
// step. At x 300 no square lies under the ball: on floor 5 a ball at stage 1 is still raised to 3,
// while on floor 6 it stays at 1.
TEST_F(ArenaZones, TheStadiumStageClimbsOnlyInOrder) {
    AddSquareZone(course, 8, "activate01", 0, 0);
    AddSquareZone(course, 7, "activate02", 0, 0);
    AddSquareZone(course, 6, "plat01", 0, 0);
    AddSquareZone(course, 4, "pad01", 0, 0);
    AddSquareZone(course, 5, "damp01", 0, 0);
    AddSquareZone(course, 4, "pad02", 200, 0);
    AddSquareZone(course, 6, "activate07", 200, 0);
    const struct {
        int floor;
        double x;
        int from, to;
    } cases[] = {
        {8, 0, 0, 1},   {7, 0, 1, 2},   {6, 0, 2, 3},   {4, 0, 3, 4},   {5, 0, 4, 5},
        {4, 200, 5, 6}, {6, 200, 6, 7},
        {7, 0, 0, 0},    // the second step before the first
        {5, 0, 3, 3},    // the terrace before the first pad
        {6, 200, 5, 5},  // the gallery before the second pad
        {5, 300, 1, 3},  // dropped off the stairs early: the steps it missed count
        {5, 300, 3, 3},
        {6, 300, 1, 1},  // still up on the stairs
    };
    for (const auto& k : cases) {
        // Sets the stage afresh, so a row does not depend on the rows above it and steps can be
        // tried out of order.
        course.g_state[0] = k.from;
        Over(0, k.x, 0, k.floor);
        EXPECT_EQ(course.g_state[0], k.to) << "floor " << k.floor << " x " << k.x << " from " << k.from;
    }
}

TEST_F(ArenaZones, TheLauncherThrowsTheBallFromStageSevenOnly) {
    AddSquareZone(course, 4, "launch01", -60, 60);
    // Nothing is cleared after this loop, so the single capture expected below also relies on
    // stages 0 and 6 having caught nothing.
    for (const int stage : {0, 6}) {
        course.g_state[0] = stage;
        Over(0, -60, 60, 4);
        EXPECT_TRUE(course.captures.empty()) << stage;
        EXPECT_EQ(course.g_state[0], stage == 0 ? 3 : 6);  // on the arena floor stage 3 comes anyway
    }
    course.g_state[0] = 7;
    Over(0, -60, 60, 4);
    ASSERT_EQ(course.captures.size(), 1u);
    EXPECT_EQ(course.captures[0].holetype, HoleType::chasm);
    EXPECT_EQ(course.captures[0].delayMs, 0);
    EXPECT_EQ(course.g_state[0], 8);
    EXPECT_EQ(ball.ocfloor, 4);
    // The exit has the launcher's own centre (-60, 60) for x and y, and with a delay of 0 the ball
    // is thrown from there without a hold.
    EXPECT_DOUBLE_EQ(ball.oxp, -60);
    EXPECT_DOUBLE_EQ(ball.oyp, 60);
    EXPECT_DOUBLE_EQ(ball.ozp, 410);
    EXPECT_DOUBLE_EQ(ball.oxv, -1.6);
    EXPECT_DOUBLE_EQ(ball.ozv, 30);
}

// The lizard takes a ball at speed 0.3 but not at 0.5, and lets a fireball pass even at 0.3. The
// origin raises vapourised instead of recording a capture, so that count is compared apart. The
// pool row must stay last, because the checks after the loop read the exit it leaves in the ball.
TEST_F(ArenaZones, TheRingsCreaturesAndPoolTakeTheBallTheirWay) {
    AddSquareZone(course, 4, "lizard1", 0, -100);
    AddSquareZone(course, 4, "origin01", 200, -100);
    AddSquareZone(course, 5, "pool01", 0, 0);
    AddSquareZone(course, 5, "ballstart02", 140, -40);
    const struct {
        const char* what;
        int floor;
        double x, y, speed;
        int mode;
        int holetype, delay;  // -1: no capture
        int vapourised;
    } cases[] = {
        {"slow ball on the lizard", 4, 0, -100, 0.3, BMode::normal, HoleType::chasm, 400, 0},
        {"fireball on the lizard", 4, 0, -100, 0.3, BMode::fireball, -1, 0, 0},
        {"quick ball past the lizard", 4, 0, -100, 0.5, BMode::normal, -1, 0, 0},
        {"slow ball on the origin", 4, 200, -100, 0.3, BMode::normal, -1, 0, 1},
        {"ball sinking in the pool", 5, 0, 0, 1, BMode::fireball, HoleType::water, 1200, 0},
    };
    for (const auto& k : cases) {
        course.captures.clear();
        course.vapourised = 0;
        course.mode = Mode::inplay;
        Place(k.x, k.y, k.floor);
        // Speed and xv are both set by hand, since no ball movement runs here that would bring one
        // in line with the other.
        ball.speed = k.speed;
        ball.xv = k.speed;
        ball.ball_mode = k.mode;
        Course0ArenaZones(zones, course, ball, 1);
        EXPECT_EQ(course.vapourised, k.vapourised) << k.what;
        ExpectCaught(k.holetype >= 0, k.holetype, k.delay, k.what);
    }
    // The pool throws the ball out by the cup, onto the ring.
    EXPECT_EQ(ball.ocfloor, 4);
    // x and y match ballstart02 (140, -40), but the exit floor is 4 while that square lies on
    // floor 5.
    EXPECT_DOUBLE_EQ(ball.oxp, 140);
    EXPECT_DOUBLE_EQ(ball.oyp, -40);
    EXPECT_DOUBLE_EQ(ball.ozp, 525);
    EXPECT_DOUBLE_EQ(ball.oyv, 0.7);
    EXPECT_DOUBLE_EQ(ball.ozv, 9);
    EXPECT_TRUE(Heard("snd_audienceapplause01"));
}

TEST_F(ArenaZones, TheHoopSetsTheBallAlightAsItPasses) {
    AddSquareZone(course, 6, "hoop01", 0, 0);
    const struct {
        double above;
        int mode;
    } cases[] = {{50, BMode::fireball}, {120, BMode::normal}};
    for (const auto& k : cases) {
        // Without this the fireball of the first row could carry over and fail the second, which
        // passes too high at 120 and must stay normal.
        ball.ball_mode = BMode::normal;
        Over(1, 0, 0, 6, k.above);
        EXPECT_EQ(ball.ball_mode, k.mode) << k.above;
    }
}

// The bite belongs to a single moment: the same ball on the same spot is taken at frame 18 and
// left alone at frame 19. The row for lion 2 uses a frame at which it shuts, so only the ball's y
// of 40, against 100 for lion 1, keeps it from being swallowed.
TEST_F(ArenaZones, ALionBitesOnlyAsItShutsAndOnlyBeyondTheFrontRail) {
    AddSquareZone(course, 4, "lion01", 0, 100);
    AddSquareZone(course, 4, "lion02", 300, 40);
    const struct {
        double x, y;
        int frame;  // course clock in frames
        bool swallowed;
    } cases[] = {
        {0, 100, 3, false},     // 100 ms: lion 1's mouth open
        {0, 100, 18, true},     // 600 ms: it has shut on the ball
        {0, 100, 19, false},    // shut already: no second bite
        {300, 40, 30, false},   // 1000 ms: lion 2 has shut, but the ball is short of the rail
    };
    for (const auto& k : cases) {
        course.captures.clear();
        // Setting the clock directly tests one frame without playing through those before it.
        course.sessionFrame = k.frame;
        Over(1, k.x, k.y, 4);
        ExpectCaught(k.swallowed, HoleType::chasm, 800, std::to_string(k.x) + " at frame " + std::to_string(k.frame));
    }
}

// A ball of size 0.6 falls in and one of 0.7 does not. The bowl number follows "vort0" without
// padding, so bowl 14 is "vort014"; vort00 takes no ball here, not even at size 0.3.
TEST_F(ArenaZones, OnlyAShrunkenBallFallsIntoTheLittleBowls) {
    AddSquareZone(course, 4, "vort07", 0, 0);
    AddSquareZone(course, 4, "vort014", 200, 0);
    AddSquareZone(course, 4, "vort00", 400, 0);
    const struct {
        double x, size;
        bool trapped;
    } cases[] = {
        {0, 0.7, false}, {0, 0.6, true}, {200, 0.6, true}, {400, 0.6, false}, {400, 0.3, false},
    };
    for (const auto& k : cases) {
        course.captures.clear();
        Place(k.x, 0, 4);
        ball.size = k.size;
        Course0ArenaZones(zones, course, ball, 2);
        ExpectCaught(k.trapped, HoleType::holetrap, 600, std::to_string(k.x) + " size " + std::to_string(k.size));
    }
}

// aquarium3 and science1 are there as counterexamples: the same ball on the same square is left
// alone when current_hole is not an arena.
TEST_F(ArenaZones, TheGapUnderTheStandsReturnsTheBallWithoutALossOnEveryArenaHole) {
    AddSquareZone(course, 3, "gap01", 0, 0);
    Course0_Zones keep;
    const struct {
        int hole;
        bool caught;
    } cases[] = {{C0holes::aquarium3, false}, {C0holes::arena1, true}, {C0holes::arena2, true},
                 {C0holes::arena3, true},     {C0holes::science1, false}};
    for (const auto& k : cases) {
        course.captures.clear();
        course.mode = Mode::inplay;
        course.current_hole = k.hole;
        Place(0, 0, 3);
        keep.FrameZones(course, ball);
        ExpectCaught(k.caught, HoleType::chasm, 600, "hole " + std::to_string(k.hole));
        // ExpectCaught may have failed and returned early, so the list is tested again before its
        // first entry is read.
        if (k.caught && !course.captures.empty()) {
            EXPECT_EQ(course.captures[0].name, "gap01");
        }
    }
}

}  // namespace
}  // namespace nf
