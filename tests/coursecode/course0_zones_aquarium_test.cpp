/*
 * Puts a ball on hand-laid square zones and checks what one aquarium zone pass does with it: which
 * zone captures it and for how long, how shade and speed change, and where a pipe sends it. The
 * tests walk tables of cases over one shared course and ball, so a row resets what the row before
 * may have left. The aquarium number picks the rules, so a square that counts on one hole can mean
 * nothing on another.
 */
#include <gtest/gtest.h>

#include <string>

#include "coursecode/course0_zones_aquarium.h"
#include "coursecode/course_zones_base.h"
#include "coursecode/square_zones.h"
#include "enums/play.h"

namespace nf {
namespace {

class AquariumZones : public ZoneTest {
protected:
    // Runs the pass as soon as the ball is placed; a test that must set speed or shade in between
    // calls Place and the pass itself.
    void Over(int aquarium, int floor, double x, double above = 0) {
        Place(x, 0, floor, above);
        Course0AquariumZones(zones, course, ball, aquarium);
    }
    Course_ZonesBase zones;
};

TEST_F(AquariumZones, TheWaterThePitsAndThePipeTakeTheBallAsTheirKind) {
    AddSquareZone(course, 5, "water01", 0, 0);
    AddSquareZone(course, 4, "pipe01", 200, 0);
    AddSquareZone(course, 4, "pit02", 400, 0);
    const struct {
        int aquarium, floor;
        double x;
        const char* taken;
        int holetype;
    } cases[] = {
        {0, 5, 0, "water01", HoleType::water},
        {1, 4, 200, "pipe01", HoleType::holetrap},  // relaunched where it lay, no loss
        {1, 4, 400, "pit02", HoleType::canopygrab},
        {0, 4, 200, "", 0},  // the second hole's pipe is not the first's
        {1, 5, 0, "", 0},
    };
    for (const auto& k : cases) {
        course.captures.clear();
        Over(k.aquarium, k.floor, k.x);
        // An empty name marks a row that expects no capture, and the continue keeps captures[0]
        // from being read on an empty list.
        if (!*k.taken) {
            EXPECT_TRUE(course.captures.empty()) << k.aquarium << " at " << k.x;
            continue;
        }
        ASSERT_EQ(course.captures.size(), 1u) << k.taken;
        EXPECT_EQ(course.captures[0].name, k.taken);
        EXPECT_EQ(course.captures[0].holetype, k.holetype) << k.taken;
        EXPECT_EQ(course.captures[0].delayMs, 600) << k.taken;
        EXPECT_EQ(course.captures[0].floor, k.floor) << k.taken;
    }
}

TEST_F(AquariumZones, TheShadeFollowsTheTankAndTheCupSlowsEvenAFlyingBall) {
    AddSquareZone(course, 5, "shad01", 300, 0);
    AddSquareZone(course, 5, "hole01", 600, 0);
    const struct {
        double x, above, shade, xv;
    } cases[] = {{300, 0, 0.3, 1}, {600, 0, 0, 0.8}, {600, 60, 0, 0.8}, {900, 0, 0, 1}};
    for (const auto& k : cases) {
        // Starts at neither 0 nor 0.3, so the 0 expected at x 900, where no square lies, shows
        // that the pass rewrites the target there too.
        ball.shadetarg = 0.5;
        Place(k.x, 0, 5, k.above);
        ball.xv = 1;
        Course0AquariumZones(zones, course, ball, 0);
        EXPECT_DOUBLE_EQ(ball.shadetarg, k.shade) << k.x;
        EXPECT_DOUBLE_EQ(ball.xv, k.xv) << k.x << " above " << k.above;
    }
}

TEST_F(AquariumZones, EachPipeCarriesTheBallToItsStartAndRaisesTheStage) {
    AddSquareZone(course, 4, "pipe01", 0, 0);
    AddSquareZone(course, 4, "pipe02", 200, 0);
    AddSquareZone(course, 4, "ballstart02", 80, 40);
    AddSquareZone(course, 7, "ballstart03", 290, -305);
    const struct {
        double x;
        int stage, floor;
        double ox, oy, oz, oxv, oyv, ozv;
        int delay;
    } cases[] = {
        {0, 1, 4, 80, 40, 300, 1.7, 0, 0, 2200},     // on with most of its speed across
        {200, 2, 6, 290, -305, 680, 0, 0.41, 10, 1500}, // up to the top tank
    };
    for (const auto& k : cases) {
        // Both rows start from stage 0, so the second shows pipe02 going straight to stage 2
        // without pipe01 first.
        course.g_state.fill(0);
        course.captures.clear();
        Place(k.x, 0, 4);
        ball.xv = 2;
        Course0AquariumZones(zones, course, ball, 2);
        ASSERT_EQ(course.captures.size(), 1u) << k.x;
        EXPECT_EQ(course.captures[0].delayMs, k.delay);
        EXPECT_EQ(course.captures[0].holetype, HoleType::zone);
        EXPECT_EQ(course.g_state[0], k.stage);
        // The exit is set in the capturing pass itself. In the second row x and y match
        // ballstart03 (290, -305), but the floor is 6 although that square lies on 7.
        EXPECT_EQ(ball.ocfloor, k.floor);
        EXPECT_DOUBLE_EQ(ball.oxp, k.ox);
        EXPECT_DOUBLE_EQ(ball.oyp, k.oy);
        EXPECT_DOUBLE_EQ(ball.ozp, k.oz);
        EXPECT_NEAR(ball.oxv, k.oxv, 1e-12);
        EXPECT_DOUBLE_EQ(ball.oyv, k.oyv);
        EXPECT_DOUBLE_EQ(ball.ozv, k.ozv);
    }
}

}  // namespace
}  // namespace nf
