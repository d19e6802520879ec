#include "physics/collision_border.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enums/courses.h"
#include "physics/play_field_fixture.h"

namespace nf {
namespace {

// The walled flat floor: walls from x = 200 (and -200, y = ±200) outward.
class CollisionBorderTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Use("TestFlatGreens");
        course.courseID = CName::keep_par;
        course.sessionFrame = 30;
        ball.wallID = MatID::wood;
    }
    // A ball of size 1 on floor 1 whose rim reaches 1 unit into the wall at x = 200.
    void AgainstWall(double xv, double yv) {
        Place(195, 0, 1);
        ball.xv = xv;
        ball.yv = yv;
        ball.speed = std::hypot(xv, yv);
    }
};

TEST_F(CollisionBorderTest, AHeadOnHitKeepsMostOfTheReflectedSpeed) {
    AgainstWall(4, 0);
    walls.Check(course, ball);
    EXPECT_NEAR(ball.xv, -3.7, 1e-4);  // 92.5 %
    EXPECT_NEAR(ball.yv, 0, 1e-9);
    EXPECT_NEAR(ball.xp, 194.066, 0.001);  // pushed out by the estimated depth
    EXPECT_NEAR(ball.xv_used, -1.868, 0.001);
    EXPECT_EQ(ball.collision, 1);
    EXPECT_EQ(walls.col, 3);
    EXPECT_EQ(course.sounds, std::vector<std::string>{"wall6"});
    EXPECT_DOUBLE_EQ(course.lastvolume, 1);
}

TEST_F(CollisionBorderTest, AGlancingHitLosesPartOfItsNormalComponent) {
    // 0.3 of head-on: the normal part is halved less (x 0.875), and almost nothing absorbed.
    AgainstWall(1.2, std::sqrt(16 - 1.44));
    walls.Check(course, ball);
    EXPECT_NEAR(ball.xv, -0.898875, 1e-6);
    EXPECT_NEAR(ball.yv, 3.810987, 1e-6);
    // A hit at a quarter of head-on absorbs nothing: only its normal part is reduced (x 0.8125).
    AgainstWall(1, std::sqrt(15));
    walls.col = 0;
    walls.Check(course, ball);
    EXPECT_NEAR(ball.xv, -0.625, 1e-9);
    EXPECT_NEAR(ball.yv, std::sqrt(15), 1e-9);
}

TEST_F(CollisionBorderTest, ContactWithoutMovingIntoTheWallIsCountedButNotAnswered) {
    struct Case {
        double xv;
    } cases[] = {{0}, {-4}};  // at rest against it; moving away from it
    for (const Case& c : cases) {
        course.sounds.clear();
        walls.col = 0;
        ball.collision = 0;
        AgainstWall(c.xv, 0);
        walls.Check(course, ball);
        walls.Check(course, ball);
        EXPECT_EQ(ball.collision, 2) << c.xv;
        EXPECT_DOUBLE_EQ(ball.xp, 195) << c.xv;
        EXPECT_DOUBLE_EQ(ball.xv, c.xv) << c.xv;
        EXPECT_TRUE(course.sounds.empty()) << c.xv;
    }
}

TEST_F(CollisionBorderTest, WallSoundsAreAtLeast100MsApart) {
    for (int frame : {30, 31, 32, 33, 34}) {
        course.sessionFrame = frame;
        AgainstWall(4, 0);
        walls.Check(course, ball);
    }
    // 1000 ms; 1033, 1067 and 1100 are too soon; 1133 is not.
    EXPECT_EQ(course.sounds.size(), 2u);
}

TEST_F(CollisionBorderTest, NoWallsBelowFloorOneAboveNineOrHighUp) {
    struct Case {
        int floor;
        double elev;
    } cases[] = {{0, 0}, {10, 0}, {1, 55}};
    for (const Case& c : cases) {
        AgainstWall(4, 0);
        ball.cfloor = c.floor;
        ball.elev = c.elev;
        ball.collision = 3;
        walls.Check(course, ball);
        EXPECT_EQ(ball.collision, 0) << c.floor;
        EXPECT_DOUBLE_EQ(ball.xv, 4) << c.floor;
    }
}

TEST_F(CollisionBorderTest, AFloorWithoutBorderLayerHasNoWallsAndIsTraced) {
    const auto layer = course.floors->childByName("l1b");
    course.floors->removeChild(*layer);
    AgainstWall(4, 0);
    walls.Check(course, ball);
    EXPECT_DOUBLE_EQ(ball.xv, 4);
    ASSERT_EQ(traces_.size(), 1u);
    EXPECT_NE(traces_[0].find("l1b"), std::string::npos);
}

TEST_F(CollisionBorderTest, AClosedGateIsAWall) {
    // gate1: a bar 20 wide round (150, -150), closed on frame 2.
    const auto hitGate = [&] {
        Place(136, -150, 1);
        ball.xv = ball.speed = 3;
        ball.yv = 0;
        walls.col = 0;
        walls.Check(course, ball);
        return ball.xv < 0;
    };
    EXPECT_FALSE(hitGate());
    Zones::GetTemp(course, 1, "gate1")->gotoAndStop(2);
    EXPECT_TRUE(hitGate());
}

}  // namespace
}  // namespace nf
