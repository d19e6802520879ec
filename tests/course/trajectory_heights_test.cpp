// The trajectory markers over relief zones: each of the five markers ahead of the ball takes the
// height of the zone under it, and those beyond the top of a ramp keep the ramp's end height.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "course/trajectory_heights.h"

namespace nf {
namespace {

constexpr std::optional<double> off = std::nullopt;  // the marker lies outside the zone's shape

// Five markers as the arrow leaves them each frame: at the ball's height on floor 2.
TrajectoryMarkers Fresh() {
    TrajectoryMarkers m;
    for (auto& marker : m) marker = {200, false, -1000, 200};
    return m;
}

void Zone(TrajectoryMarkers& m, const std::array<std::optional<double>, 5>& fractions, double height) {
    RaiseMarkers(m, [&](int i) { return fractions[static_cast<std::size_t>(i)]; }, 2, height);
}

TEST(TrajectoryHeights, MarkersFollowTheSlopeAndThoseBeyondTheCrestKeepTheEndHeight) {
    const struct {
        const char* what;
        std::array<std::optional<double>, 5> fractions;
        double height;
        std::array<double, 5> zp;
    } cases[] = {
        // Past the crest (45 of 50 is above 0.6 of the height) the markers off the ramp stay on top.
        {"over the crest", {0.2, 0.5, 0.9, off, off}, 50, {210, 225, 245, 250, 250}},
        // Short of it (20 is below 30) they come back down to the floor.
        {"short of the crest", {0.2, 0.4, off, off, off}, 50, {210, 220, 200, 200, 200}},
        // A marker lower than the one before has passed the top: the floor again beyond it.
        {"over a ridge", {0.4, 0.9, 0.7, off, off}, 50, {220, 245, 235, 200, 200}},
        // A bowl: down the slope to its bottom, then up again.
        {"through a bowl", {0.5, 1, 0.5, off, off}, -40, {180, 160, 180, 200, 200}},
        {"nothing under them", {off, off, off, off, off}, 50, {200, 200, 200, 200, 200}},
        {"a profile with no value there", {std::nan(""), 0.5, off, off, off}, 50, {200, 225, 200, 200, 200}},
    };
    for (const auto& c : cases) {
        TrajectoryMarkers m = Fresh();
        Zone(m, c.fractions, c.height);
        for (std::size_t i = 0; i < m.size(); ++i) EXPECT_DOUBLE_EQ(m[i].zp, c.zp[i]) << c.what << ", marker " << i;
    }
}

TEST(TrajectoryHeights, ALowerZoneLaterInThePassDoesNotPullAMarkerDown) {
    TrajectoryMarkers m = Fresh();
    Zone(m, {0.8, off, off, off, off}, 50);  // a ramp: marker 0 at 40 above the floor
    Zone(m, {1, 1, off, off, off}, 20);      // then a low platform under markers 0 and 1
    EXPECT_DOUBLE_EQ(m[0].zp, 240);
    EXPECT_DOUBLE_EQ(m[1].zp, 220);
    EXPECT_TRUE(m[1].hit);
    EXPECT_FALSE(m[2].hit);
}

}  // namespace
}  // namespace nf
