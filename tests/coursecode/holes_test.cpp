#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/get.h"
#include "coursecode/course0_holes.h"
#include "coursecode/course1_holes.h"
#include "coursecode/course2_holes.h"
#include "enums/courses.h"
#include "runtime/scene/container.h"

namespace nf {
namespace {

using Fill = HoleTable& (*)(HoleTable&);
constexpr std::array<Fill, 3> kFills{&Course0_Holes::data, &Course1_Holes::data,
                                     &Course2_Holes::data};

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

TEST(StoryHoles, RowsSpotChecked) {
    struct Case {
        int location;
        int hole;
        std::array<double, HParam::total> row;
    };
    const Case cases[] = {
        {0, C0holes::rainforest1, {4, 400, 5, 1, 100, 5, 500, -0.3, 1.8, 0, 35, 135, 1, 1}},
        {0, C0holes::arena3, {4, 400, 6, 1, 40, 6, 640, 5.9, -2.7, 0, -2, 132, 1, 1}},
        {0, C0holes::science2, {4, 300, 6, 1, 50, 4, 450, 0, 0, -1, 188, 81, 0.67, 1}},
        {0, C0holes::cloudcity2, {1, 100, 6, 0, 25, 9, 1500, 0, 0, -35, 117, 140, 1, 1}},
        {0, C0holes::archive3, {8, 800, 6, 0, 50, 6, 600, 0, 0, -8, 0, 196, 1, 1}},
        {1, C1holes::inflatable1, {4, 400, 5, 0, 50, 1, 150, 0, 0, 0, -2, 60, 1, 1}},
        {1, C1holes::topiary2, {2, 200, 6, 1, 40, 2, 230, 0, 3.75, 12, -53, 55, 1, 1}},
        {1, C1holes::party2, {5, 500, 6, 1, 50, 6, 605, -2.23, 0, 14, -53, 100, 1, 1}},
        {1, C1holes::war3, {7, 606, 6, 1, 50, 9, 1030, 0, 0, 0, 0, 180, 1, 1}},
        {2, C2holes::holiday1, {1, 100, 6, 1, 25, 6, 605, 0, 0, 0, -61, 97, 1, 1}},
        {2, C2holes::golf2, {4, 400, 7, 1, 15, 4, 430, 0.45, 2.2, 5, 0, 122, 1, 1}},
        {2, C2holes::utopia3, {4, 365, 6, 1, 30, 4, 1100, 0, 0, -5, 19, 108, 1, 1}},
        {2, C2holes::doomsday3, {4, 400, 7, 1, 30, 4, 405, 0, 0, -5, 0, 133, 1, 1}},
    };
    for (const Case& c : cases) {
        const HoleRecord row = Filled(c.location)[static_cast<std::size_t>(c.hole)];
        for (int col = 0; col < HParam::total; ++col) {
            EXPECT_DOUBLE_EQ(row[col], c.row[static_cast<std::size_t>(col)])
                << "location " << c.location << " hole " << c.hole << " column " << col;
        }
    }
}

// Holes that keep the previous hole's view of the green must end with exactly its values.
TEST(StoryHoles, InheritedGreenViews) {
    struct Inherit {
        int column;
        std::vector<int> rows;
    };
    const std::vector<Inherit> byLocation[3] = {
        {{HParam::greenxp, {1, 2, 3, 5, 7, 8, 13, 14, 16, 17}},
         {HParam::greenyp, {1, 2, 3, 5, 7, 8, 16}},
         {HParam::greensc, {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17}}},
        {{HParam::greenxp, {1, 4, 5, 6, 7, 9, 10, 11, 13, 16, 17}},
         {HParam::greenyp, {4, 5, 9, 10, 11, 13}},
         {HParam::greensc, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}},
        {{HParam::greenxp, {1, 2, 4, 5, 6, 7, 10, 11, 14}},
         {HParam::greenyp, {1, 2, 4, 5, 6, 7, 10, 11, 14}},
         {HParam::greensc, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}},
    };
    for (int location = 0; location < 3; ++location) {
        const HoleTable table = Filled(location);
        for (const Inherit& in : byLocation[location]) {
            for (int r : in.rows) {
                EXPECT_EQ(table[static_cast<std::size_t>(r)][in.column],
                          table[static_cast<std::size_t>(r - 1)][in.column])
                    << "location " << location << " row " << r << " column " << in.column;
            }
        }
    }
    const HoleTable stairway = Filled(1);
    EXPECT_EQ(stairway[C1holes::party2][HParam::greenyp],
              stairway[C1holes::party1][HParam::greenyp] + 30);
}

TEST(StoryHoles, CoreTints) {
    struct Case {
        int location;
        int core;
        rt::ColorTransform expected;
    };
    auto ct = [](double rm, double gm, double bm, double ro, double go, double bo) {
        rt::ColorTransform t;
        t.redMultiplier = rm;
        t.greenMultiplier = gm;
        t.blueMultiplier = bm;
        t.redOffset = ro;
        t.greenOffset = go;
        t.blueOffset = bo;
        return t;
    };
    const Case cases[] = {
        {0, 0, ct(1, 1, 0.89, -28, -48, -76)},  {0, 3, ct(0.65, 0.83, 1, -39, -61, -84)},
        {0, 5, ct(0.62, 1, 1, 0, 20, 0)},       {1, 1, ct(0, 0.57, 0.42, 0, 0, 0)},
        {1, 5, ct(-0.25, 1, 1, 255, -22, -67)}, {2, 0, ct(0.9, 1, 1, 91, 74, 47)},
        {2, 5, ct(1, 1, 1, -130, -130, -130)},
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<rt::Container>();
        rt::ColorTransform faded;
        faded.alphaMultiplier = 0.3;
        faded.redOffset = 99;
        clip->setColorTransform(faded);
        Get::tintfunction(c.location)(c.core, *clip);
        // The core's transform replaces whatever was there, fade included.
        EXPECT_EQ(clip->colorTransform(), c.expected) << c.location << "/" << c.core;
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
    for (int core : {-1, 6, 100}) {
        Course1_Holes::tintcore(core, *clip);
        EXPECT_EQ(clip->colorTransform(), before) << core;
    }
}

}  // namespace
}  // namespace nf
