// Values of the enumerations are stored in save records, index stored lists and name art frames,
// so the exact numbers matter more than the names.
#include <gtest/gtest.h>

#include <string_view>

#include "enums/enums.h"

namespace nf {
namespace {

struct Case {
    std::string_view what;
    int actual;
    int expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Enums, TotalsEqualMemberCounts) {
    ExpectAll({{"CName", CName::total, 10},         {"StoryName", StoryName::total, 3},
               {"CType", CType::total, 3},          {"C0holes", C0holes::total, 18},
               {"C1holes", C1holes::total, 18},     {"C2holes", C2holes::total, 18},
               {"HParam", HParam::total, 14},       {"SBank", SBank::total, 5},
               {"ModType", ModType::total, 5},      {"RewardType", RewardType::total, 8},
               {"AchType", AchType::total, 30},     {"BSkin", BSkin::total, 13},
               {"ASkin", ASkin::total, 9},          {"HoleType", HoleType::total, 10},
               {"LiftType", LiftType::total, 4},    {"MatID", MatID::total, 9},
               {"MList", MList::total, 9},          {"ProfileView", ProfileView::total, 6},
               {"SetType", SetType::total, 15},     {"TestList", TestList::total, 15},
               {"Mnav", Mnav::total, 17},           {"AbInfo", AbInfo::total, 4},
               {"Platforms", Platforms::total, 5},  {"SChan", SChan::total, 14},
               {"Lang", Lang::total, 16},           {"PType", PType::total, 42}});
}

// The last member of each counted set sits just below its total, and a few middle members pin
// the order where saves or art depend on it.
TEST(Enums, StoredAndFrameValues) {
    ExpectAll({{"CName::tropical", CName::tropical, 9},
               {"CName::cage_relic", CName::cage_relic, 5},
               {"C0holes::archive3", C0holes::archive3, 17},
               {"C1holes::party2", C1holes::party2, 7},
               {"C2holes::lens1", C2holes::lens1, 9},
               {"HParam::artworked", HParam::artworked, 13},
               {"HParam::greensc", HParam::greensc, 12},
               {"AchType::spintop", AchType::spintop, 24},
               {"AchType::dripwizard", AchType::dripwizard, 18},
               {"AchType::dripmaster", AchType::dripmaster, 18},
               {"AchType::temp29", AchType::temp29, 29},
               {"BSkin::rainbow", BSkin::rainbow, 12},
               {"ASkin::argyle", ASkin::argyle, 8},
               {"SBank::bestholes", SBank::bestholes, 4},
               {"HoleType::holetrap", HoleType::holetrap, 7},
               {"HoleType::scorehole", HoleType::scorehole, 9},
               {"Mnav::controls", Mnav::controls, 16},
               {"Mnav::mainjump", Mnav::mainjump, 14},
               {"SetType::testmode", SetType::testmode, 14},
               {"TestList::debuginfo", TestList::debuginfo, 14},
               {"SChan::balledgeloop", SChan::balledgeloop, 13},
               {"SChan::long", SChan::long_, 1},
               {"PType::airdrift", PType::airdrift, 41},
               {"PType::noticepop", PType::noticepop, 21},
               {"Mode::noplay", Mode::noplay, -1},
               {"Mode::dead", Mode::dead, 3},
               {"BMode::fireball", BMode::fireball, 3},
               {"HoleState::ready", HoleState::ready, 2},
               {"BType::def", BType::def, 1},
               {"BType::location", BType::location, 30},
               {"Icon::tickbox", Icon::tickbox, 1},
               {"Icon::relativefinetune", Icon::relativefinetune, 37},
               {"Dot::currentprog", Dot::currentprog, 4},
               {"AbBG::ocean", AbBG::ocean, 5},
               {"CParam::sc", CParam::sc, 6},
               {"Col::defaultText", Col::defaultText, 0x444444},
               {"Col::debug", Col::debug, 0x4477AA},
               {"Lang::auto", Lang::auto_, 0},
               {"Lang::en", Lang::en, 1},
               {"Lang::th", Lang::th, 15},
               {"Kcode::arrow_right", Kcode::arrow_right, 39},
               {"Kcode::arrow_up", Kcode::arrow_up, 38},
               {"Kcode::minus", Kcode::minus, 189},
               {"Kcode::f12", Kcode::f12, 123}});
}

TEST(Enums, ModifierIconsFollowModifierOrder) {
    const int expected[ModType::total] = {Icon::shuffle, Icon::crazyball, Icon::bombball,
                                          Icon::restartoverpar, Icon::suddendeath};
    for (int m = 0; m < ModType::total; ++m) EXPECT_EQ(Icon::shuffle + m, expected[m]) << m;
    EXPECT_EQ(Icon::abstract0 + (CName::tropical - CName::geometry), Icon::abstract3);
}

TEST(Enums, NamesRoundTripAndRejectUnknowns) {
    struct NameCase {
        std::string_view name;
        int looked_up;
        int expected;
    };
    const NameCase cases[] = {
        {"rainforest1", enumFromName(C0holes::names, "rainforest1"), C0holes::rainforest1},
        {"cloudcity2", enumFromName(C0holes::names, "cloudcity2"), C0holes::cloudcity2},
        {"archive3", enumFromName(C0holes::names, "archive3"), C0holes::archive3},
        {"statue1", enumFromName(C1holes::names, "statue1"), C1holes::statue1},
        {"war3", enumFromName(C1holes::names, "war3"), C1holes::war3},
        {"doomsday3", enumFromName(C2holes::names, "doomsday3"), C2holes::doomsday3},
        {"utopia1", enumFromName(C2holes::names, "utopia1"), C2holes::utopia1},
        {"auto", enumFromName(Lang::names, "auto"), Lang::auto_},
        {"eslatam", enumFromName(Lang::names, "eslatam"), Lang::eslatam},
        {"zhhant", enumFromName(Lang::names, "zhhant"), Lang::zhhant},
        {"unknown hole", enumFromName(C0holes::names, "war1"), -1},
        {"case matters", enumFromName(Lang::names, "EN"), -1},
        {"empty", enumFromName(Lang::names, ""), -1},
    };
    for (const NameCase& c : cases) EXPECT_EQ(c.looked_up, c.expected) << c.name;

    for (int i = 0; i < C0holes::total; ++i) {
        EXPECT_EQ(enumFromName(C0holes::names, enumName(C0holes::names, i)), i);
        EXPECT_EQ(enumFromName(C1holes::names, enumName(C1holes::names, i)), i);
        EXPECT_EQ(enumFromName(C2holes::names, enumName(C2holes::names, i)), i);
    }
    EXPECT_EQ(enumName(Lang::names, Lang::ptbr), "ptbr");
    EXPECT_EQ(enumName(Lang::names, -1), "");
    EXPECT_EQ(enumName(C2holes::names, C2holes::total), "");
}

}  // namespace
}  // namespace nf
