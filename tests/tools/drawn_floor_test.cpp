// What the ball rolls on is what is drawn: on every floor of every keep hole, a model point lies on
// the floor's collision ground exactly when its projection onto the artwork lies on that floor's
// drawn top.

#include <cmath>

#include "keep_art_fixture.h"

namespace {

struct Hole {
    const char* hole;
    int frame;
    std::vector<int> floors;
    double gx, gy, zoom;  // the hole's green view: offset and zoom
};
const Hole kHoles[] = {
    {"rainforest1", 1, {4, 5}, 35, 135, 2},     {"rainforest2", 2, {4, 6, 8}, 35, 135, 2},
    {"rainforest3", 3, {3}, 35, 135, 2},        {"aquarium1", 4, {4, 5}, 35, 135, 2},
    {"aquarium2", 5, {4}, -25, 165, 2},         {"aquarium3", 6, {4, 6, 7}, -25, 165, 2},
    {"arena1", 7, {3, 4, 5, 6, 7, 8, 9}, -2, 132, 2}, {"arena2", 8, {3, 4, 5, 6}, -2, 132, 2},
    {"arena3", 9, {3, 4, 6}, -2, 132, 2},       {"science1", 10, {4}, 122, 100, 1.8},
    {"science2", 11, {4}, 188, 81, 1.34},       {"science3", 12, {4}, 178, 110, 1.5},
    {"cloudcity1", 13, {6, 7, 8}, 117, 170, 2}, {"cloudcity2", 14, {1, 5, 9}, 117, 140, 2},
    {"cloudcity3", 15, {3, 4, 5}, 117, 107, 2}, {"archive1", 16, {8}, 0, 130, 2},
    {"archive2", 17, {8}, 0, 130, 2},           {"archive3", 18, {4, 6, 8}, 0, 196, 2},
};

// The green projection with a hole's view in the artwork's units.
rt::Point onArtwork(const Hole& h, double x, double y, double z) {
    const double fx = x * 0.788010753606722 - y * 0.6156614753256582;
    const double fy = (x * 0.6156614753256582 + y * 0.788010753606722) * 0.48 - z * 0.3;
    return {(fx + h.gx) * h.zoom, (fy + h.gy) * h.zoom};
}

using DrawnFloor = KeepArt;

TEST_F(DrawnFloor, EveryFloorIsDrawnWhereTheBallRolls) {
    for (const Hole& pilot : kHoles) {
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
                    const rt::Point p = onArtwork(pilot, x, y, 100.0 * n);
                    ASSERT_EQ(top->hitTestPoint(p.x, p.y, true), rolls) << "at " << x << ", " << y;
                    (rolls ? on : off) += 1;
                }
            }
            EXPECT_GT(on, 20);
            EXPECT_GT(off, 100);
        }
    }
}

}  // namespace

namespace {

TEST_F(DrawnFloor, EveryWallTheBallMeetsIsDrawn) {
    const std::pair<Hole, std::vector<int>> walled[] = {{kHoles[0], {4, 5}}, {kHoles[1], {6, 8}}, {kHoles[2], {3}},
                                                        {kHoles[5], {4, 6}}, {kHoles[6], {4, 9}}, {kHoles[9], {4}},
                                                        {kHoles[13], {1, 5, 9}}, {kHoles[17], {8}}};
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
                    const rt::Point p = onArtwork(pilot, x, y, 100.0 * n);
                    ASSERT_TRUE(walls->hitTestPoint(p.x, p.y, true)) << "at " << x << ", " << y;
                }
            }
            EXPECT_GT(hits, 50);
        }
    }
}

}  // namespace
