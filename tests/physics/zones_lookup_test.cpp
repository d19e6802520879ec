/*
 * Checks how zones are found by floor and name, and how the ball is tested against the zone it
 * gets. The fixture loads TestFlatGreens; the tests then move the ball or switch the hole's frame,
 * query Zones and compare the answer. A lookup that fails is expected to give nullptr, and a check
 * on a null zone to give false. The hole showing and the traces recorded so far carry through a
 * test, so the steps within one can't be reordered freely.
 */
#include "physics/zones_lookup.h"

#include <gtest/gtest.h>

#include "physics/play_field_fixture.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

class ZonesLookupTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Use("TestFlatGreens");
    }
    rt::DisplayObject* mud() { return Zones::GetClip(course, 1, "mud"); }
};

TEST_F(ZonesLookupTest, FindsZonesByFloorAndNameOnTheHoleShowing) {
    const rt::DisplayObject* start = Zones::GetClip(course, 1, "ballstart");
    ASSERT_NE(start, nullptr);
    EXPECT_DOUBLE_EQ(start->x(), -150);
    EXPECT_NE(Zones::GetVisClip(course, 1, "ballstart"), start);  // the visible twin
    EXPECT_NE(Zones::GetVisClip(course, 1, "ballstart"), nullptr);
    EXPECT_NE(Zones::GetTemp(course, 1, "gate1"), nullptr);
    EXPECT_NE(Zones::GetVisTemp(course, 1, "gate1"), nullptr);
    EXPECT_EQ(Zones::GetClip(course, 2, "ballstart"), nullptr);  // another floor
    // ShowHole counts holes from 0 while frames count from 1: ShowHole(1) shows frame 2, as the
    // trace text in the next test confirms.
    course.ShowHole(1);
    EXPECT_EQ(Zones::FindClip(course, 1, "ballstart"), nullptr);  // not on hole 2's frame
    EXPECT_NE(Zones::FindClip(course, 1, "mud"), nullptr);
}

TEST_F(ZonesLookupTest, AMissingZoneIsTracedOnceWithItsFloorNameAndFrame) {
    course.ShowHole(1);
    // Cleared after the hole change, so that only the lookups below are counted.
    traces_.clear();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Zones::GetClip(course, 1, "ballstart"), nullptr);
    ASSERT_EQ(traces_.size(), 1u);
    EXPECT_EQ(traces_[0], "CLIP NOT FOUND IN FLOORS: floor_1  instname_ballstart  frame_2");
    EXPECT_EQ(Zones::GetClip(course, 12, "ballstart"), nullptr);  // no such floor
    EXPECT_EQ(traces_.size(), 2u);
}

TEST_F(ZonesLookupTest, MissingLayersGiveNothingAndPlayGoesOn) {
    course.floors = std::make_shared<rt::Clip>();
    EXPECT_EQ(Zones::GetZone(course.floors.get(), 1), nullptr);
    EXPECT_EQ(Zones::GetClip(course, 1, "mud"), nullptr);
    EXPECT_EQ(Zones::GetTemp(course, 1, "gate1"), nullptr);
    // Floor and ground are set to pass, which leaves the null zone as the reason for both
    // refusals.
    ball.cfloor = 1;
    ball.cgroundzone = true;
    EXPECT_FALSE(Zones::CollisionCheck(nullptr, course, ball, 1));
    EXPECT_FALSE(Zones::CollisionProximity(nullptr, course, ball, 1));
    course.floors.reset();
    EXPECT_EQ(Zones::GetClip(course, 1, "mud"), nullptr);
}

TEST_F(ZonesLookupTest, TheFloorConditionComesBeforeTheShape) {
    // mud: a square 60 wide round (100, 100) on floor 1.
    struct Case {
        int floor;
        bool ground, needsground, orabove;
        double x;
        bool inside;
    } cases[] = {
        {1, true, true, false, 100, true},    // on it
        {1, true, true, false, 129, true},    // just inside its edge
        {1, true, true, false, 131, false},   // just outside
        {2, true, true, false, 100, false},   // another floor's pass
        {1, false, true, false, 100, false},  // over a hole in the ground
        {1, false, false, false, 100, true},  // a zone that bridges a gap
        {3, true, true, true, 100, true},     // above, when asked
        {0, true, true, true, 100, false},    // below is never above
    };
    for (const Case& c : cases) {
        Place(c.x, 100, c.floor);
        ball.cgroundzone = c.ground;
        // The pass is for floor 1 in each row. With orabove the floor condition widens from equal
        // to equal or higher, so floor 3 passes and floor 0 still fails.
        EXPECT_EQ(Zones::CollisionCheck(mud(), course, ball, 1, c.needsground, c.orabove), c.inside)
            << "floor " << c.floor << " x " << c.x;
    }
}

TEST_F(ZonesLookupTest, ProximityFollowsTheBoundingWidthNotTheShape) {
    // 60 wide: reach 30, and 42 with a margin of 12.
    ball.cgroundzone = true;
    struct Case {
        double dx;
        int margin;
        bool near;
    } cases[] = {{29.9, 0, true}, {30, 0, false}, {41.9, 12, true}, {42.1, 12, false}};
    for (const Case& c : cases) {
        // 0.6 and 0.8 make a unit direction, so the ball stands exactly dx from the centre. At dx
        // 30 it is at (118, 124), inside the square yet not near; at 41.9 it is at (125.14,
        // 133.52), outside the square yet near with the margin.
        Place(100 + c.dx * 0.6, 100 + c.dx * 0.8, 1);
        ball.cgroundzone = true;
        EXPECT_EQ(Zones::CollisionProximity(mud(), course, ball, 1, true, false, c.margin), c.near) << c.dx;
    }
}

TEST_F(ZonesLookupTest, TouchingFloorIsTheBandJustAboveTheSurface) {
    struct Case {
        double lelevation;
        bool touching;
    } cases[] = {{-2.1, false}, {-2, true}, {0, true}, {4.9, true}, {5, false}};
    for (const Case& c : cases) {
        ball.lelevation = c.lelevation;
        EXPECT_EQ(Zones::TouchingFloor(ball), c.touching) << c.lelevation;
    }
}

TEST_F(ZonesLookupTest, BoundsTestsAreStrictlyInside) {
    // mud's box in the zone layer: 70..130 both ways.
    EXPECT_TRUE(Zones::WithinBounds(mud(), 71, 129));
    EXPECT_FALSE(Zones::WithinBounds(mud(), 70, 100));
    EXPECT_FALSE(Zones::WithinBounds(nullptr, 100, 100));
    // ballstart has its centre at x -150, far left of 70..130.
    EXPECT_FALSE(Zones::CentreWithinBounds(mud(), Zones::GetClip(course, 1, "ballstart")));
    EXPECT_TRUE(Zones::CentreWithinBounds(mud(), mud()));
}

}  // namespace
}  // namespace nf
