// What the ball rolls on is what is drawn: on every floor of the pilot holes, a model point lies on
// the floor's collision ground exactly when its projection onto the artwork lies on that floor's
// drawn top.

#include <cmath>

#include "keep_art_fixture.h"

namespace {

struct Pilot {
    const char* hole;
    int frame;
    std::vector<int> floors;
};
const Pilot kPilots[] = {{"rainforest1", 1, {4, 5}}, {"rainforest2", 2, {4, 6, 8}}, {"rainforest3", 3, {3}}};

// The green projection with the pilots' view (offset 35, 135; zoom 2 x 1) in the artwork's units.
rt::Point onArtwork(double x, double y, double z) {
    const double fx = x * 0.788010753606722 - y * 0.6156614753256582;
    const double fy = (x * 0.6156614753256582 + y * 0.788010753606722) * 0.48 - z * 0.3;
    return {(fx + 35) * 2, (fy + 135) * 2};
}

using DrawnFloor = KeepArt;

TEST_F(DrawnFloor, EveryFloorOfThePilotsIsDrawnWhereTheBallRolls) {
    for (const Pilot& pilot : kPilots) {
        const auto greens = greensAt(pilot.frame);
        const auto art = restingAt(pilot.hole);
        for (const int n : pilot.floors) {
            SCOPED_TRACE(std::string(pilot.hole) + " floor " + std::to_string(n));
            const auto ground = greens->find("l" + std::to_string(n) + ".mov.floor");
            const auto top = floorPart(*art, n, "top");
            ASSERT_TRUE(ground);
            ASSERT_TRUE(top) << "no drawn top";
            int on = 0, off = 0;
            // Off the grid of whole units, so no sample sits exactly on an edge.
            for (double y = -300.37; y < 300; y += 6.1) {
                for (double x = -300.37; x < 300; x += 6.1) {
                    const bool rolls = ground->hitTestPoint(x, y, true);
                    const rt::Point p = onArtwork(x, y, 100.0 * n);
                    ASSERT_EQ(top->hitTestPoint(p.x, p.y, true), rolls) << "at " << x << ", " << y;
                    (rolls ? on : off) += 1;
                }
            }
            EXPECT_GT(on, 100);
            EXPECT_GT(off, 100);
        }
    }
}

}  // namespace

namespace {

TEST_F(DrawnFloor, EveryWallTheBallMeetsIsDrawn) {
    const std::pair<Pilot, std::vector<int>> walled[] = {{kPilots[0], {4, 5}}, {kPilots[1], {6, 8}}, {kPilots[2], {3}}};
    for (const auto& [pilot, floors] : walled) {
        const auto greens = greensAt(pilot.frame);
        const auto art = restingAt(pilot.hole);
        for (const int n : floors) {
            SCOPED_TRACE(std::string(pilot.hole) + " floor " + std::to_string(n));
            const auto borders = greens->find("l" + std::to_string(n) + "b.mov.borders");
            const auto walls = floorPart(*art, n, "walls");
            ASSERT_TRUE(borders);
            ASSERT_TRUE(walls);
            int hits = 0;
            // A wall's foot on the floor is covered by its drawn top and the faces toward the viewer.
            for (double y = -300.37; y < 300; y += 1.3) {
                for (double x = -300.37; x < 300; x += 1.3) {
                    if (!borders->hitTestPoint(x, y, true)) continue;
                    ++hits;
                    const rt::Point p = onArtwork(x, y, 100.0 * n);
                    ASSERT_TRUE(walls->hitTestPoint(p.x, p.y, true)) << "at " << x << ", " << y;
                }
            }
            EXPECT_GT(hits, 50);
        }
    }
}

}  // namespace
