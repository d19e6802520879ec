// How the putt bot follows a hole's route: points passed in order, transfers made by another way
// than the route's pipe, legs that keep to the ground, points that stand for a stage or a wall to
// strike, and the way still to go that ranks its putts.

#include "greens/route_goal.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

using greens::BallStep;
using greens::RoutePoint;

RoutePoint at(int floor, double x, double y) { return {floor, x, y}; }

// A tower: across the top floor 9 to a switch, by a pipe mouth down to floor 5, round it and by
// a gap down to floor 1, where the cup is.
greens::Goal tower() {
    RoutePoint sw = at(9, -112, 204);
    sw.stage = 1;
    return greens::makeGoal({at(9, -112, 150), sw, at(9, -95, 200), at(5, -62, 250), at(5, -170, 114), at(5, -95, 4),
                             at(1, -62, 30), at(1, 20, 114)},
                            at(1, -140, 114));
}

TEST(RouteGoal, TheWayStillToGoRunsThroughTheNextPointAndTransfersCostNothing) {
    const greens::Goal g = tower();
    // Along floor 1 to the cup; nothing across the gap; round floor 5; nothing across the pipe.
    EXPECT_NEAR(g.rest[8], 0, 1e-9);
    EXPECT_NEAR(g.rest[7], 160, 1e-9);                     // (20, 114) to the cup (-140, 114)
    EXPECT_NEAR(g.rest[6], 160 + 117.3882, 1e-3);          // (-62, 30) to (20, 114)
    EXPECT_NEAR(g.rest[5], 277.3882, 1e-3);                // the gap: nothing
    EXPECT_NEAR(g.rest[3], 277.3882 + 173.6663 + 133.1353, 1e-3);
    EXPECT_NEAR(g.rest[2], g.rest[3], 1e-9);               // the pipe: nothing
    // The ball on the next point's floor: straight to it, then the rest.
    EXPECT_NEAR(g.distance(7, 1, 20, 54), 60 + 160, 1e-9);
    // Four floors above it: four long rolls' worth and one more.
    EXPECT_NEAR(g.distance(7, 5, 20, 54), 60 + 160 + 400 * 5, 1e-9);
    // By the pipe mouth (9, -95, 200) but still on floor 9: from the mouth, as before passing it.
    EXPECT_NEAR(g.distance(3, 9, -95, 230), 30 + g.rest[2], 1e-9);
    EXPECT_NEAR(g.distance(2, 9, -95, 230), g.distance(3, 9, -95, 230), 1e-9);
    // Down on floor 1 with the floor-5 leg ahead: the floors between cost.
    EXPECT_NEAR(g.distance(3, 1, -62, 250), 400 * 5 + g.rest[3], 1e-9);
}

TEST(RouteGoal, APointIsPassedByTheBallRollingWithinReachOfItOnItsFloor) {
    const greens::Goal g = tower();
    struct Case {
        BallStep a, b;
        bool passed;
    };
    const Case cases[] = {
        {{9, false, -140, 150}, {9, false, -90, 150}, true},   // straight over it between two frames
        {{9, false, -140, 174}, {9, false, -90, 174}, true},   // 24 off its line
        {{9, false, -140, 176}, {9, false, -90, 176}, false},  // 26 off
        {{9, false, -140, 150}, {9, false, -138, 150}, false}, // short of it
        {{5, false, -140, 150}, {5, false, -90, 150}, false},  // over it, a floor below
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.passes(0, c.a, c.b), c.passed) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    // The cup is holed, never passed.
    EXPECT_FALSE(g.passes(8, {1, false, -160, 114}, {1, false, -120, 114}));
}

TEST(RouteGoal, APointForAStageIsPassedOnlyOnceTheStageStandsThere) {
    const greens::Goal g = tower();
    BallStep a{9, false, -130, 204}, b{9, false, -112, 204};
    EXPECT_FALSE(g.passes(1, a, b));  // rolled right over the switch: the stage is still 0
    b.stage = 1;
    EXPECT_TRUE(g.passes(1, a, b));
    BallStep far{5, false, 100, 100};  // far off, on another floor: the stage decides
    far.stage = 2;
    EXPECT_TRUE(g.passes(1, a, far));
}

TEST(RouteGoal, APointToStrikeIsPassedWhenTheBallTurnsOffTheWallNearIt) {
    RoutePoint wall = at(4, 100, 0);
    wall.hit = true;
    const greens::Goal g = greens::makeGoal({wall}, at(4, 0, 0));
    struct Case {
        BallStep a, b;
        bool passed;
    };
    const Case cases[] = {
        {{4, false, 90, 0, 3, 0}, {4, false, 88, 0, -2.5, 0}, true},       // straight back off it
        {{4, false, 90, -5, 3, 1}, {4, false, 92, -3, 2.5, -1}, true},     // a glancing bounce (37 degrees)
        {{4, false, 90, -5, 3, 0}, {4, false, 93, -5, 3, 0.3}, false},    // rolling on along it
        {{4, false, 60, 0, 3, 0}, {4, false, 58, 0, -2.5, 0}, false},      // turned, 42 away
        {{4, false, 90, 0, 0, 0}, {4, false, 90, 0, 1, 0}, false},         // setting off from rest
    };
    for (const Case& c : cases) EXPECT_EQ(g.passes(0, c.a, c.b), c.passed) << c.b.x << "," << c.b.y;
}

TEST(RouteGoal, ATransferByAnotherWayPassesTheLegAndLandsBeyondItsFirstPoint) {
    const greens::Goal g = tower();
    struct Case {
        std::size_t next;
        int floor;
        std::size_t then;
    };
    const Case cases[] = {
        {2, 5, 4},  // before the pipe mouth, dropped onto floor 5: heads for floor 5's second point
        {3, 5, 4},  // by the pipe mouth, come down to floor 5
        {4, 5, 4},  // on floor 5 already (back from a hop): nothing passed
        {4, 1, 7},  // from floor 5's middle, through the gap to floor 1
        {6, 1, 7},  // after the gap's mouth, come down
        {4, 9, 4},  // thrown back up: still on the way round floor 5
        {2, 1, 2},  // two floors down at once: not the next leg, nothing passed
        {0, 5, 0},  // the leg with the switch in it is not passed by dropping off it
        {1, 5, 1},
        {7, 5, 7},  // the last leg's floor left: nothing passed
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.afterTransfer(c.next, c.floor), c.then) << "from point " << c.next << " onto floor " << c.floor;
    // A leg of one point before the cup lands the ball on the cup's way at once.
    const greens::Goal pipe = greens::makeGoal({at(4, 0, 0), at(2, 10, 10)}, at(2, 80, 80));
    EXPECT_EQ(pipe.afterTransfer(0, 2), 2u);
    // The route's first point is where to go from the tee: a ball launched from above and landing
    // on its floor has not passed it.
    const greens::Goal plain = greens::makeGoal({at(4, 0, 0), at(4, 10, 10)}, at(4, 80, 80));
    EXPECT_EQ(plain.afterTransfer(0, 4), 0u);
    // A landing point that stands for a stage is kept.
    RoutePoint landing = at(2, 10, 10);
    landing.stage = 3;
    EXPECT_EQ(greens::makeGoal({at(4, 0, 0), landing}, at(2, 80, 80)).afterTransfer(0, 2), 1u);
}

TEST(RouteGoal, ALaunchDownATowerOfFloorsPassesThePointsOnItsWay) {
    // Launched on floor 9 and dropped floor by floor to 6, where it rolls on toward (80, -95).
    const greens::Goal g = greens::makeGoal(
        {at(9, -195, -250), at(8, -170, -250), at(8, -95, -245), at(7, -70, -245), at(6, 30, -245), at(6, 80, -95)},
        at(4, -110, 60));
    const BallStep way[] = {{9, true, -230, -250}, {9, false, -200, -250}, {9, false, -180, -250},
                            {8, false, -165, -250}, {8, false, -120, -246}, {7, false, -80, -245},
                            {7, false, -40, -245}, {6, false, 20, -245}, {6, false, 40, -230}};
    std::size_t next = 0;
    std::vector<std::size_t> after;
    for (std::size_t i = 1; i < std::size(way); ++i) after.push_back(next = g.follow(next, way[i - 1], way[i]));
    // Rolled by the first point; down to 8 (its landing point passed) and by (-95, -245) on the way;
    // down to 7 and by (-70, -245), then to 6, landing past (30, -245): on toward (80, -95).
    EXPECT_EQ(after, (std::vector<std::size_t>{1, 1, 2, 2, 3, 4, 5, 5}));
}

TEST(RouteGoal, ALegThatKeepsToTheGroundIsStrayedFromByAPipeAFlightOrACarry) {
    RoutePoint flat = at(6, 40, -120);
    flat.ground = true;
    const greens::Goal g = greens::makeGoal({flat, at(6, 0, 0)}, at(4, 50, 50));
    BallStep rolling{6, false, 0, 0, 1, 1, 0.5};
    EXPECT_FALSE(g.strays(0, rolling));
    BallStep hop = rolling;
    hop.elevation = 4.9;
    EXPECT_FALSE(g.strays(0, hop));
    BallStep flying = rolling;
    flying.elevation = 5;
    EXPECT_TRUE(g.strays(0, flying));
    BallStep dropped = rolling;
    dropped.floor = 5;
    EXPECT_TRUE(g.strays(0, dropped));
    BallStep carried = rolling;
    carried.carried = true;
    EXPECT_TRUE(g.strays(0, carried));
    // The leg after it may take the pipe.
    EXPECT_FALSE(g.strays(1, dropped));
}

TEST(RouteGoal, AStrokeWaitsWhenItPassedAPointThatWaits) {
    RoutePoint held = at(4, 0, 0);
    held.wait = true;
    const greens::Goal g = greens::makeGoal({at(4, 10, 0), held, at(4, 20, 0)}, at(4, 30, 0));
    EXPECT_FALSE(g.waits(0, 1));
    EXPECT_TRUE(g.waits(0, 2));
    EXPECT_TRUE(g.waits(1, 3));
    EXPECT_FALSE(g.waits(2, 3));
    EXPECT_FALSE(g.waits(1, 1));  // nothing passed
}

}  // namespace
