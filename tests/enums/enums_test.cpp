// Values of the enumerations are stored in save records, index stored lists and name art frames,
// so the exact numbers matter more than the names.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/course_record.h"
#include "core/global_record.h"
#include "core/save_fixture.h"
#include "core/score_bank.h"
#include "enums/enums.h"
#include "runtime/store/store_json.h"

namespace nf {
namespace {

// A list of `n` entries, all -1 (locked) but those unlocked (0).
std::string lockedList(int n, std::initializer_list<int> unlocked) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) {
        const bool open = std::find(unlocked.begin(), unlocked.end(), i) != unlocked.end();
        // The std::string is needed because two character pointers cannot be added. With n = 5 and
        // {0, 4} the result is "[0, -1, -1, -1, 0]".
        out += (i ? ", " : "") + std::string(open ? "0" : "-1");
    }
    return out + "]";
}

// What the oldest build whose records are still read (1.1.283) wrote for a player part-way
// through, with the numbers that build gave its ids. Read back by name, every value must land
// where it was: a member moved or inserted would hand the player another skin, course or
// language.
std::string oldestKeptRecord() {
    // The ids are written as plain numbers on purpose. Built from the enum names, they would shift
    // along with any change to the enums and the test would still pass. The raw string is closed
    // and reopened around each lockedList call to splice the list in.
    return R"({"global": {"buildID": "1.1.283", "langID": 15, "localelangID": 4, "langselect": 13,
                 "ballskin_current": 11, "ballskin_new": 12, "arrowskin_new": 8, "ach_new": 24,
                 "modtype_new": 4, "currentcourse": 9, "course_unlock_new": 5,
                 "nf_course9": 2, "nf_started5": 3,
                 "ach": )" + lockedList(30, {0, 18, 24, 29}) + R"(,
                 "ballskin": )" + lockedList(13, {0, 11, 12}) + R"(,
                 "arrowskin": )" + lockedList(9, {0, 8}) + R"(,
                 "modtype": )" + lockedList(5, {0, 4}) + R"(,
                 "course_unlock": )" + lockedList(10, {0, 5, 9}) + R"(},
       "course4": {"courseID": 4, "current_hole": 9, "current_ball_mode": 3,
                   "current_holestartstate": 2, "completes": 7,
                   "banks": [{}, {}, {}, {}, {"pointstotal": 4321}]},
       "course9": {"courseID": 9, "mod": [false, false, false, false, true]}})";
}

// The old record replaces the store's data before CreateSaveObjects runs, so that call meets a
// player's existing save. The build id is asserted first: if the record had been replaced, the
// comparisons after it would mean nothing.
TEST_F(SaveTest, ARecordOfTheOldestKeptBuildReadsBackByName) {
    Data::CheckUserSO();
    Data::userSO->data() = *rt::storeFromJson(oldestKeptRecord());
    SaveData::CreateSaveObjects();
    ASSERT_EQ(GlobalRecord::text("buildID"), "1.1.283") << "the record was kept";

    EXPECT_EQ(GlobalRecord::integer("langID"), Lang::th);
    EXPECT_EQ(GlobalRecord::integer("localelangID"), Lang::ptbr);
    EXPECT_EQ(GlobalRecord::integer("langselect"), Lang::ar);
    EXPECT_EQ(GlobalRecord::integer("ballskin_current"), BSkin::crystal);
    EXPECT_EQ(GlobalRecord::integer("ballskin_new"), BSkin::rainbow);
    EXPECT_EQ(GlobalRecord::integer("arrowskin_new"), ASkin::argyle);
    EXPECT_EQ(GlobalRecord::integer("ach_new"), AchType::spintop);
    EXPECT_EQ(GlobalRecord::integer("modtype_new"), ModType::suddendeath);
    EXPECT_EQ(GlobalRecord::integer("currentcourse"), CName::tropical);
    EXPECT_EQ(GlobalRecord::integer("course_unlock_new"), CName::cage_relic);
    // Here the id is part of the key. The record holds "nf_course9" and "nf_started5", so a
    // renumbered course would look under another key and miss the player's value.
    EXPECT_EQ(GlobalRecord::integer("nf_course" + std::to_string(CName::tropical)), 2);
    EXPECT_EQ(GlobalRecord::integer("nf_started" + std::to_string(CName::cage_relic)), 3);

    const struct {
        const char* list;
        std::vector<int> unlocked;
        int total;
    } lists[] = {
        {"ach", {AchType::holeinone, AchType::dripwizard, AchType::spintop, AchType::temp29}, AchType::total},
        {"ballskin", {BSkin::orange, BSkin::crystal, BSkin::rainbow}, BSkin::total},
        {"arrowskin", {ASkin::plain, ASkin::argyle}, ASkin::total},
        {"modtype", {ModType::shuffle, ModType::suddendeath}, ModType::total},
        {"course_unlock", {CName::keep_par, CName::cage_relic, CName::tropical}, CName::total},
    };
    // Each list is compared entry by entry, locked ones included, so an unlock that slid to a
    // neighbouring id fails at two indices. For "ballskin", 0, 11 and 12 must read 0 and the other
    // ten -1.
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        const rt::StoreValue* list = GlobalRecord::record()->get(l.list);
        // Stops the test here, since the size check below dereferences the pointer.
        ASSERT_NE(list, nullptr);
        // The stored length is the id count: no id was added or dropped.
        EXPECT_EQ(list->size(), static_cast<std::size_t>(l.total));
        for (int i = 0; i < l.total; ++i) {
            const bool open = std::find(l.unlocked.begin(), l.unlocked.end(), i) != l.unlocked.end();
            EXPECT_EQ(GlobalRecord::entry(l.list, i), open ? 0 : -1) << i;
        }
    }

    // cage_par must still be 4 for this to find "course4". The numbers in that record are then
    // matched to names: hole 9 is lens1, ball mode 3 is fireball and start state 2 is ready.
    const rt::StoreValue& cage = *CourseRecord::data(CName::cage_par);
    EXPECT_EQ(*cage.get("completes"), rt::StoreValue(7));
    EXPECT_EQ(*cage.get("current_hole"), rt::StoreValue(C2holes::lens1));
    EXPECT_EQ(*cage.get("current_ball_mode"), rt::StoreValue(BMode::fireball));
    EXPECT_EQ(*cage.get("current_holestartstate"), rt::StoreValue(HoleState::ready));
    // Only the fifth bank of the stored list has a points total. Reading 4321 from bestholes and 0
    // from current shows that the banks kept their places and that a bank without the field counts
    // as zero.
    EXPECT_EQ(ScoreBank::total(cage, SBank::bestholes, "pointstotal"), 4321);
    EXPECT_EQ(ScoreBank::total(cage, SBank::current, "pointstotal"), 0);
    const rt::StoreValue& mods = *CourseRecord::data(CName::tropical)->get("mod");
    // The modifier id is the index into the stored list, whose one true entry is the last of five,
    // index 4.
    EXPECT_EQ(*mods.at(ModType::suddendeath), rt::StoreValue(true));
    EXPECT_EQ(*mods.at(ModType::shuffle), rt::StoreValue(false));
}

// An icon is found by adding the modifier's id to the first modifier icon, so both enums must keep
// the same order without gaps. The last check holds the abstract course icons to the same rule,
// with the offset counted from geometry.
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
    // The lookups run while the table is built, and the loop only compares the results. In the
    // last three rows the name is just a label for the failure message, not the string looked up.
    // They show that a name missing from the list, one in the wrong case and an empty one all give
    // -1.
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

    // Going from id to name and back also catches a name listed twice, because a lookup can return
    // only one of the two ids.
    for (int i = 0; i < C0holes::total; ++i) {
        EXPECT_EQ(enumFromName(C0holes::names, enumName(C0holes::names, i)), i);
        EXPECT_EQ(enumFromName(C1holes::names, enumName(C1holes::names, i)), i);
        EXPECT_EQ(enumFromName(C2holes::names, enumName(C2holes::names, i)), i);
    }
    EXPECT_EQ(enumName(Lang::names, Lang::ptbr), "ptbr");
    // Ids just outside the range on either side, -1 and total, give an empty name instead of
    // reading past the list.
    EXPECT_EQ(enumName(Lang::names, -1), "");
    EXPECT_EQ(enumName(C2holes::names, C2holes::total), "");
}

}  // namespace
}  // namespace nf
