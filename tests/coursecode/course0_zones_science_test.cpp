/*
 * Checks the zone pass of the three science holes: a circuit whose switches light in order,
 * wormholes that either carry the ball on or destroy it, and a ball that shrinks once it has left
 * the deck. No physics runs, so the tests write the collision count, the ground flag and the size
 * into the ball between placing it and running the pass. Progress is read from g_state[0],
 * captures and exits from the shared course and ball.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "coursecode/course0_zones_science.h"
#include "coursecode/course_zones_base.h"
#include "coursecode/square_zones.h"
#include "enums/play.h"

namespace nf {
namespace {

class ScienceZones : public ZoneTest {
protected:
    Course_ZonesBase zones;
};

// The stage is the number of the last switch lit, so switch 10 answers at stage 9 and not at 8.
// Its square is "activate010" because the number follows "activate0" without padding.
TEST_F(ScienceZones, TheCircuitLightsEachSwitchOnAWallHitInTurn) {
    AddSquareZone(course, 4, "activate01", 0, 0);
    AddSquareZone(course, 4, "activate02", 200, 0);
    AddSquareZone(course, 4, "activate010", 400, 0);
    const struct {
        double x;
        int collision, from, to;
    } cases[] = {
        {0, 0, 0, 1},     // the first switch is rolled onto
        {200, 0, 1, 1},   // the second needs the ball to strike a wall inside it
        {200, 1, 1, 2},
        {200, 2, 1, 1},   // a contact already running is no new strike
        {400, 1, 8, 8},   // switch 10 before switch 9
        {400, 1, 9, 10},
    };
    for (const auto& k : cases) {
        course.g_state[0] = k.from;
        Place(k.x, 0, 4);
        // Must come between Place and the pass: 0 is no contact, 1 a fresh strike, and 2 a contact
        // that goes on.
        ball.collision = k.collision;
        Course0ScienceZones(zones, course, ball, 0);
        EXPECT_EQ(course.g_state[0], k.to) << k.x << " collision " << k.collision << " from " << k.from;
    }
}

// The hole and start numbers need not agree: hole03 leads to ballstart03, but hole05 to
// ballstart02. hole05 also raises the stage from 0 straight to 2.
TEST_F(ScienceZones, TheWhiteHolesCarryTheBallOnAndTheOthersTearItApart) {
    AddSquareZone(course, 4, "hole03", 0, 0);
    AddSquareZone(course, 4, "hole05", 200, 0);
    AddSquareZone(course, 4, "hole04", 400, 0);
    AddSquareZone(course, 4, "ballstart03", -150, 120);
    AddSquareZone(course, 4, "ballstart02", 250, -80);
    const struct {
        double x;
        int holetype, delay, stage;
        double ox, oy;
    } cases[] = {
        {0, HoleType::whitehole, 1400, 1, -150, 120},
        {200, HoleType::whitehole, 1400, 2, 250, -80},
        {400, HoleType::spag, 600, 0, 0, 0},
    };
    for (const auto& k : cases) {
        course.captures.clear();
        course.g_state[0] = 0;
        course.mode = Mode::inplay;
        Place(k.x, 0, 4, -100);  // at the bottom of its wormhole, 300 high
        Course0ScienceZones(zones, course, ball, 1);
        ASSERT_EQ(course.captures.size(), 1u) << k.x;
        EXPECT_EQ(course.captures[0].holetype, k.holetype) << k.x;
        EXPECT_EQ(course.captures[0].delayMs, k.delay) << k.x;
        EXPECT_EQ(course.g_state[0], k.stage) << k.x;
        // The torn ball has no exit, so the zeros in its row are fillers and must not be compared.
        if (k.holetype != HoleType::whitehole) continue;
        EXPECT_EQ(ball.ocfloor, 4);
        EXPECT_DOUBLE_EQ(ball.oxp, k.ox);
        EXPECT_DOUBLE_EQ(ball.oyp, k.oy);
        EXPECT_DOUBLE_EQ(ball.ozp, 500);
        EXPECT_DOUBLE_EQ(ball.ozv, -15);
    }
}

// Off the deck, one pass takes the ball from 450 (50 above floor 4) to 395, just under the floor's
// 400, and sets its target size to 0.1. The cry is expected on the third hole at size 1.5, not at
// 1.2.
TEST_F(ScienceZones, ABallOffTheDeckShrinksAwayBelowTheFloor) {
    const struct {
        int science;
        bool ground;
        double size, target, z;
        bool fails;
    } cases[] = {
        {0, false, 1.3, 1.3, 450, false},  // the circuit keeps its size anywhere
        {1, true, 3.5, 3.5, 450, false},
        {1, false, 3.5, 0.1, 395, false},
        {2, false, 1.5, 0.1, 395, true},
        {2, false, 1.2, 0.1, 395, false},  // already shrinking: no second cry
        {2, true, 1.5, 1.5, 450, false},
    };
    for (const auto& k : cases) {
        // Cleared for each row, so that the count below belongs to this pass alone.
        course.sounds.clear();
        Place(500, 500, 4, 50);
        ball.cgroundzone = k.ground;
        ball.size = k.size;
        Course0ScienceZones(zones, course, ball, k.science);
        EXPECT_DOUBLE_EQ(ball.size_target, k.target) << k.science << " ground " << k.ground;
        EXPECT_DOUBLE_EQ(ball.zp, k.z) << k.science << " ground " << k.ground;
        EXPECT_EQ(std::count(course.sounds.begin(), course.sounds.end(), "snd_atomfail"), k.fails ? 1 : 0)
            << k.science << " size " << k.size;
    }
}

}  // namespace
}  // namespace nf
