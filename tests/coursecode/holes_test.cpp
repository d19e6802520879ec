/*
 * Checks the per-hole data of the three story locations and the tints of their cores. Filled runs
 * one location's fill function directly on a fresh table, and the tests use the result as the
 * reference for FillHoleTable, which picks the location by number. Par totals and floor ranges are
 * then checked over whole tables. The tint tests call the functions chosen by Get::tintfunction on
 * a bare container and look at the colour transform left on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/get.h"
#include "coursecode/course0_holes.h"
#include "coursecode/course1_holes.h"
#include "coursecode/course2_holes.h"
#include "enums/courses.h"
#include "runtime/scene/container.h"

namespace nf {
namespace {

using Fill = HoleTable& (*)(HoleTable&);
// Indexed by location, so the order must match the numbering FillHoleTable uses; the tests below
// compare the two.
constexpr std::array<Fill, 3> kFills{&Course0_Holes::data, &Course1_Holes::data,
                                     &Course2_Holes::data};

// Takes 0 to 2 only, as the index is not checked. The fill function returns a reference to the
// local table, and returning by value copies it out in time.
HoleTable Filled(int location) {
    HoleTable table{};
    return kFills[static_cast<std::size_t>(location)](table);
}

TEST(StoryHoles, FillWritesTheTableItWasGiven) {
    HoleTable table{};
    HoleTable& result = Course1_Holes::data(table);
    EXPECT_EQ(&result, &table);
    EXPECT_EQ(table[C1holes::war3].asInt(HParam::holezp), 606);
}

TEST(StoryHoles, ParAndRelicCoursesShareTheirLocationsTable) {
    // Par courses have even ids with their relic course next, so halving either gives the
    // location: 4 / 2 and 5 / 2 are both 2.
    for (int course = CName::keep_par; course <= CName::cage_relic; course += 2) {
        HoleTable par{};
        HoleTable relic{};
        FillHoleTable(course / 2, par);
        FillHoleTable((course + 1) / 2, relic);
        for (int h = 0; h < kStoryHoles; ++h) {
            EXPECT_EQ(par[static_cast<std::size_t>(h)].values,
                      relic[static_cast<std::size_t>(h)].values);
            EXPECT_EQ(par[static_cast<std::size_t>(h)].values,
                      Filled(course / 2)[static_cast<std::size_t>(h)].values);
        }
    }
    // The locations differ, so the choice matters.
    HoleTable cage{};
    // Location 7 does not exist and gets the third table. This line also fills cage, which the
    // next one reads.
    EXPECT_NE(FillHoleTable(7, cage)[0].values, Filled(0)[0].values);
    EXPECT_EQ(cage[0].values, Filled(2)[0].values);
}

TEST(StoryHoles, ParTotalsAndArtwork) {
    const int parTotals[] = {109, 109, 114};
    for (int location = 0; location < 3; ++location) {
        const HoleTable table = Filled(location);
        int pars = 0;
        for (const HoleRecord& row : table) {
            pars += row.asInt(HParam::holepar);
            EXPECT_TRUE(row.asFlag(HParam::artworked));
            EXPECT_GE(row.asInt(HParam::holefloor), 1);
            EXPECT_LE(row.asInt(HParam::holefloor), 9);
            EXPECT_GE(row.asInt(HParam::launchfloor), 1);
            EXPECT_LE(row.asInt(HParam::launchfloor), 9);
        }
        EXPECT_EQ(pars, parTotals[location]) << location;
    }
}

// Each location has six cores of six different colours, and a core's colour replaces whatever
// transform the clip had, its fade included.
TEST(StoryHoles, CoreTintsReplaceTheClipsTransformWithOneColourPerCore) {
    for (int location = 0; location < 3; ++location) {
        std::vector<rt::ColorTransform> seen;
        for (int core = 0; core < 6; ++core) {
            auto clip = std::make_shared<rt::Container>();
            rt::ColorTransform faded;
            // Both alpha values differ from the defaults, so a tint that merged with the old
            // transform would show.
            faded.alphaMultiplier = 0.3;
            faded.alphaOffset = 40;
            clip->setColorTransform(faded);
            Get::tintfunction(location)(core, *clip);
            const rt::ColorTransform t = clip->colorTransform();
            EXPECT_EQ(t.alphaMultiplier, 1) << location << "/" << core;
            EXPECT_EQ(t.alphaOffset, 0) << location << "/" << core;
            EXPECT_NE(t, faded) << location << "/" << core;
            // The list starts empty for each location, so a colour may recur between locations but
            // not within one.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), t), 0) << location << "/" << core;
            seen.push_back(t);
        }
    }
}

TEST(StoryHoles, TintFunctionChoiceAndBadCores) {
    EXPECT_EQ(Get::tintfunction(0), &Course0_Holes::tintcore);
    EXPECT_EQ(Get::tintfunction(1), &Course1_Holes::tintcore);
    for (int location : {2, 3, -1, 99})
        EXPECT_EQ(Get::tintfunction(location), &Course2_Holes::tintcore);

    auto clip = std::make_shared<rt::Container>();
    rt::ColorTransform before;
    before.greenOffset = 12;
    clip->setColorTransform(before);
    // Cores run from 0 to 5; other numbers must leave the transform as it was, and the green
    // offset tells that apart from a reset.
    for (int core : {-1, 6, 100}) {
        Course1_Holes::tintcore(core, *clip);
        EXPECT_EQ(clip->colorTransform(), before) << core;
    }
}

}  // namespace
}  // namespace nf
