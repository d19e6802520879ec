// The test greens every physics and zone test stands on keep to the greens contract.
#include <gtest/gtest.h>

#include "physics/play_field_fixture.h"

namespace nf {
namespace {

TEST(TestGreens, LoadCleanlyWithEveryLayerOfNineFloors) {
    for (const char* name : {"TestFlatGreens", "TestGapGreens", "TestCupGreens", "TestLiftGreens"}) {
        const auto greens = TestGreens(name);
        for (int n = 1; n <= PlayField::floorTot; ++n) {
            EXPECT_NE(Zones::GetZone(greens.get(), n), nullptr) << name << " " << n;
            EXPECT_NE(Zones::GetMovOnFloor(greens.get(), n), nullptr) << name << " " << n;
            EXPECT_NE(Zones::GetBorders(greens.get(), n), nullptr) << name << " " << n;
        }
    }
    EXPECT_TRUE(rt::ArtLibrary::shared().errors().empty());
}

}  // namespace
}  // namespace nf
