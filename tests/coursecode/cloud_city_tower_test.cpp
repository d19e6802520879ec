/*
 * Checks which tower interior holds the ball, and how entering or leaving one changes the ambience
 * and the growing disc. InteriorAt is a plain lookup, while Enter remembers the current interior
 * and StepDisc moves the disc according to it, so the second test is one continuous visit.
 */
#include <gtest/gtest.h>

#include "coursecode/cloud_city_tower.h"

namespace nf {
namespace {

// The centre is (-62, 114) on each floor. A distance of exactly 168 already counts as outside on
// floor 9, and floor 4 has no interior even at the centre.
TEST(CloudCityTower, EachInteriorHoldsOnlyItsOwnFloorWithinItsRadius) {
    const struct {
        int floor;
        double x, y;
        int interior;
    } cases[] = {
        {9, -62, 114, TowerInteriors::kTop},       {9, -62 + 167.9, 114, TowerInteriors::kTop},
        {9, -62 + 168, 114, TowerInteriors::kOutside}, {5, -62, 114 + 188, TowerInteriors::kMiddle},
        {5, -62, 114 + 189, TowerInteriors::kOutside}, {1, -62 - 146, 114, TowerInteriors::kBottom},
        {1, -62 - 150, 114, TowerInteriors::kOutside}, {4, -62, 114, TowerInteriors::kOutside},
    };
    for (const auto& k : cases)
        EXPECT_EQ(TowerInteriors::InteriorAt(k.floor, k.x, k.y), k.interior) << k.floor << ":" << k.x << "," << k.y;
}

TEST(CloudCityTower, TheDiscGrowsInsideFromNothingAndTheAmbienceFollowsTheBall) {
    TowerInteriors t;
    TowerInteriors::Ambience a{};
    // The ball starts outside, so this is no change and returns false.
    EXPECT_FALSE(t.Enter(TowerInteriors::kOutside, a));
    t.disc = 0.4;  // still shrinking from a visit before
    ASSERT_TRUE(t.Enter(TowerInteriors::kTop, a));
    EXPECT_EQ(a.loop, "snd_memorialloop");
    EXPECT_EQ(a.volume, 1);
    EXPECT_EQ(t.disc, 0);
    t.StepDisc();
    EXPECT_DOUBLE_EQ(t.disc, 0.15);
    t.StepDisc();
    // Each step covers 0.15 of what is left to 1: 0.15 + 0.85 * 0.15 = 0.2775.
    EXPECT_DOUBLE_EQ(t.disc, 0.2775);
    for (int k = 0; k < 100; ++k) t.StepDisc();
    EXPECT_GT(t.disc, 0.999);
    EXPECT_LE(t.disc, 1);

    ASSERT_TRUE(t.Enter(TowerInteriors::kMiddle, a));  // from one interior to the next: no restart
    EXPECT_GT(t.disc, 0.999);
    ASSERT_TRUE(t.Enter(TowerInteriors::kOutside, a));
    EXPECT_EQ(a.loop, "snd_cloudloop");
    EXPECT_EQ(a.volume, 0.3);
    const double before = t.disc;
    t.StepDisc();
    EXPECT_DOUBLE_EQ(t.disc, before * 0.85);
}

}  // namespace
}  // namespace nf
