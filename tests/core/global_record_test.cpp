/*
 * Checks how the global save record is created, completed, reset and read when its contents are
 * damaged. The tests build a record with SaveData::CreateSaveObjects, alter it through global(),
 * then run the defaulting or resetting code again and look at what survived. SaveData works on the
 * record as a whole or by groups, while GlobalRecord reads and writes single fields with a type
 * check. Both act on the same stored data, so a value planted directly in the store is what the
 * typed readers see next. In the unlock lists 0 marks an unlocked entry and -1 a locked one.
 */
#include "core/global_record.h"

#include <gtest/gtest.h>

#include <string>

#include "core/save_fixture.h"
#include "enums/enums.h"

namespace nf {
namespace {

using Type = rt::StoreValue::Type;

// Adds nothing to SaveTest; it gives these tests a suite name of their own while keeping that
// fixture's set-up and tear-down.
class GlobalRecordTest : public SaveTest {};

TEST_F(GlobalRecordTest, ANewRecordHoldsEveryDefaultWithItsType) {
    SaveData::CreateSaveObjects();
    struct Case {
        const char* key;
        rt::StoreValue value;
    };
    // The fresh marks of ach, species and modtype stay at 1, since nothing in those lists starts
    // out unlocked.
    const Case cases[] = {
        {"buildID", "1.1.449"},
        {"checkedID", 0},
        {"audioenabled", true},
        {"musicenabled", true},
        {"arrowbehind", true},
        {"relativefinetune", false},
        {"stickcaminvert", 1},
        {"stickinvert", 1},
        {"disablejoypad", false},
        {"touchanywhere", false},
        {"vibration", true},
        {"fullscreen", true},
        {"langID", Lang::en},
        {"localelangID", Lang::en},
        {"langselect", Lang::auto_},
        {"language", ""},
        {"country", ""},
        {"variant", ""},
        {"currentcourse", -1},
        {"atmenu", true},
        {"bootcount", 0},
        {"puttcount", 0},
        {"fullcoursecount", 0},
        {"scoreholecount", 0},
        {"pointcount", 0},
        {"pointcount_seen", 0},
        {"rank", 1},
        {"menu_musicpos", 0.0},
        {"relicmode_unlocked", false},
        {"scorehistory_unlocked", false},
        {"completewithmod_par", false},
        {"completewithmod_bomb", false},
        {"nf_fresh", 1},
        {"nf_course0", 1},
        {"nf_course9", 1},
        {"nf_started0", 1},
        {"nf_started9", 1},
        {"nf_loc0", 1},
        {"nf_loc2", 1},
        {"nf_abstractmenu", 1},
        {"nf_profile", 0},
        {"nf_settings", 0},
        {"nf_credits", 0},
        {"nf_cred_publisher", 1},
        {"nf_cred_developer", 1},
        {"nf_species", 0},
        {"nf_ballskin", 0},
        {"nf_ach", 0},
        {"nf_arrowskin", 0},
        {"nf_modtype", 0},
        // The first course, ball skin and arrow skin are unlocked as the record is made, which
        // clears their fresh marks.
        {"course_unlock_new", CName::keep_par},
        {"course_unlock_fresh", 0},
        {"ach_new", AchType::firstlevelup},
        {"ach_fresh", 1},
        {"species_new", 0},
        {"species_fresh", 1},
        {"ballskin_new", BSkin::orange},
        {"ballskin_current", BSkin::orange},
        {"ballskin_fresh", 0},
        {"arrowskin_new", ASkin::plain},
        {"arrowskin_fresh", 0},
        {"modtype_new", 0},
        {"modtype_fresh", 1},
    };
    const rt::StoreValue& g = global();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const rt::StoreValue* v = g.get(c.key);
        // An absent key comes back as a null pointer, so this has to stop the test before the
        // value is dereferenced.
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(*v, c.value);
    }
    // The id and the credit branch are drawn at random when the record is made, so a range and a
    // set of choices are checked instead of fixed values.
    const int uniqueID = GlobalRecord::integer("uniqueID");
    EXPECT_GE(uniqueID, 0);
    EXPECT_LT(uniqueID, 100000);
    const std::string branch = GlobalRecord::text("creditbranch");
    EXPECT_TRUE(branch == "l_developer" || branch == "l_publisher") << branch;
}

TEST_F(GlobalRecordTest, CollectionListsHaveOneEntryPerMemberAndOnlyTheFirstItemsUnlocked) {
    SaveData::CreateSaveObjects();
    struct Case {
        const char* list;
        int entries;
        int unlocked;  // -1 for none
        rt::StoreValue locked;
    };
    // An unlocked index of -1 matches no position, so each entry of such a list must hold its
    // locked value. The list bestrelic holds real numbers and uses 0.0 where the others use -1.
    const Case cases[] = {
        {"course_unlock", CName::total, CName::keep_par, -1},
        {"ach", AchType::total, -1, -1},
        {"species", 18, -1, -1},
        {"bestrelic", 18, -1, 0.0},
        {"ballskin", BSkin::total, BSkin::orange, -1},
        {"arrowskin", ASkin::total, ASkin::plain, -1},
        {"modtype", ModType::total, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const rt::StoreValue& list = global()[c.list];
        ASSERT_EQ(list.type(), Type::List);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.entries));
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(*list.at(static_cast<std::size_t>(i)),
                      i == c.unlocked ? rt::StoreValue(0) : c.locked)
                << i;
        }
    }
}

TEST_F(GlobalRecordTest, DefaultingAnOlderRecordOnlyAddsWhatItLacks) {
    SaveData::CreateSaveObjects();
    rt::StoreValue& g = global();
    g.erase("vibration");
    g["langselect"] = Lang::auto_;  // 0 is present
    g["currentcourse"] = -1;        // so is -1
    g["language"] = "";             // and empty text
    g["audioenabled"] = false;
    g["rank"] = 6;
    // at() returns a pointer, and calling operator= through it is the same as assigning to the
    // dereferenced entry.
    g["ach"].at(3)->operator=(0);
    g["ach"].resize(20);  // a list from a build with fewer achievements
    g["ballskin"].at(0)->operator=(rt::StoreValue());  // a stored null counts as missing
    const std::string branch = g["creditbranch"].asText();
    // Taken after the changes above and before the defaulting runs, so the final comparison sees
    // exactly what defaulting altered.
    rt::StoreValue before = g;

    for (int run = 0; run < 8; ++run) SaveData::SetGlobalDefaults();  // each run draws anew

    EXPECT_EQ(g["vibration"], rt::StoreValue(true));
    EXPECT_EQ(g["ach"].size(), static_cast<std::size_t>(AchType::total));
    // The stored unlock at index 3 survives the list's growth from 20 entries to full size, while
    // index 25, which had been cut off, comes back as locked.
    EXPECT_EQ(*g["ach"].at(3), rt::StoreValue(0));
    EXPECT_EQ(*g["ach"].at(25), rt::StoreValue(-1));
    // A missing entry gets the default of its own position: the first ball skin returns as
    // unlocked, not as -1.
    EXPECT_EQ(*g["ballskin"].at(0), rt::StoreValue(0));
    EXPECT_EQ(g["creditbranch"].asText(), branch);
    // Everything else is exactly as stored.
    before["vibration"] = true;
    // These lists were meant to change, so they are copied over to let one comparison cover the
    // rest of the record. That includes uniqueID, which a fresh draw would otherwise replace.
    before["ach"] = g["ach"];
    before["ballskin"] = g["ballskin"];
    EXPECT_EQ(g, before);
}

// Passing true overwrites values that are present, unlike defaulting, which fills gaps. Each field
// is first moved away from its default, so a reset that skipped it would show.
TEST_F(GlobalRecordTest, ForcedGroupsResetTheirFieldsAndEndWithFreshMarksSet) {
    SaveData::CreateSaveObjects();
    rt::StoreValue& g = global();
    for (const char* list :
         {"course_unlock", "ach", "species", "ballskin", "arrowskin", "modtype"}) {
        const std::size_t n = g[list].size();
        for (std::size_t i = 0; i < n; ++i) *g[list].at(i) = 0;
        g[std::string(list) + "_fresh"] = 0;
    }
    g["bestrelic"].at(4)->operator=(1.5);
    g["nf_profile"] = 3;
    g["course_unlock_new"] = 7;
    g["ballskin_new"] = 5;
    g["ballskin_current"] = 5;
    g["arrowskin_new"] = 2;
    g["species_new"] = 9;
    g["modtype_new"] = 3;
    g["ach_new"] = 12;
    g["pointcount"] = 1234;  // no group owns it

    SaveData::NF_vars(true);
    SaveData::CourseUnlock_vars(true);
    SaveData::Achievement_vars(true);
    SaveData::Species_vars(true);
    SaveData::BallSkin_vars(true);
    SaveData::ArrowSkin_vars(true);
    SaveData::ModType_vars(true);

    struct Case {
        const char* list;
        int unlocked;
        const char* newKey;
        int newValue;
    };
    const Case cases[] = {
        {"course_unlock", CName::keep_par, "course_unlock_new", CName::keep_par},
        {"ach", -1, "ach_new", AchType::firstlevelup},
        {"species", -1, "species_new", 0},
        {"ballskin", BSkin::orange, "ballskin_new", BSkin::orange},
        {"arrowskin", ASkin::plain, "arrowskin_new", ASkin::plain},
        {"modtype", -1, "modtype_new", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const rt::StoreValue& list = g[c.list];
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The index is cast to int so that it can be compared with an unlocked value of -1,
            // which then matches no entry.
            EXPECT_EQ(*list.at(i), rt::StoreValue(static_cast<int>(i) == c.unlocked ? 0 : -1)) << i;
        }
        // All six marks end at 1, even for course_unlock, ballskin and arrowskin, whose marks are
        // 0 in a new record. The group functions restore the marks, and the unlocking that clears
        // them is a separate part of making a record.
        EXPECT_EQ(g[std::string(c.list) + "_fresh"], rt::StoreValue(1));
        EXPECT_EQ(g[c.newKey], rt::StoreValue(c.newValue));
    }
    EXPECT_EQ(g["ballskin_current"], rt::StoreValue(BSkin::orange));
    // Checked apart from the table because its reset value is 0.0 and not -1.
    EXPECT_EQ(*g["bestrelic"].at(4), rt::StoreValue(0.0));
    EXPECT_EQ(g["nf_profile"], rt::StoreValue(0));
    EXPECT_EQ(g["pointcount"], rt::StoreValue(1234));
}

// The typed readers do not convert. The number 0 stored in vibration reads as the default true,
// not as false, and the text in rank reads as the default 1.
TEST_F(GlobalRecordTest, FieldsOfTheWrongTypeReadAsTheirDefaultsAndStayStored) {
    SaveData::CreateSaveObjects();
    rt::StoreValue& g = global();
    g["rank"] = "seven";
    g["vibration"] = 0;
    g["menu_musicpos"] = true;
    g["language"] = 12;
    g["pointcount"] = 1e300;           // no whole number of points
    g["ach"].at(2)->operator=("won");  // a damaged entry reads as locked
    g["bestrelic"] = "none";

    EXPECT_EQ(GlobalRecord::integer("rank"), 1);
    EXPECT_TRUE(GlobalRecord::flag("vibration"));
    EXPECT_EQ(GlobalRecord::real("menu_musicpos"), 0.0);
    EXPECT_EQ(GlobalRecord::text("language"), "");
    // 1e300 is a number but fits no integer, so the default 0 is returned in place of a conversion
    // that C++ leaves undefined.
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 0);
    EXPECT_EQ(GlobalRecord::entry("ach", 2), -1);
    EXPECT_EQ(GlobalRecord::realEntry("bestrelic", 3), 0.0);

    // Completing the record does not overwrite them: a present value is never replaced by a
    // default, except a list that is not a list, which holds nothing that could be read.
    SaveData::CreateSaveObjects();
    // The raw values are compared here, since the typed readers would give the defaults whether or
    // not the stored fields had been replaced.
    EXPECT_EQ(g["rank"], rt::StoreValue("seven"));
    EXPECT_EQ(g["vibration"], rt::StoreValue(0));
    ASSERT_EQ(g["bestrelic"].type(), Type::List);
    EXPECT_EQ(g["bestrelic"].size(), 18u);

    // A write to a damaged list repairs it first.
    g["modtype"] = "x";
    // Writing index 1 first rebuilds the list at full length with locked entries, so index 0 reads
    // -1 afterwards.
    EXPECT_TRUE(GlobalRecord::setEntry("modtype", 1, 0));
    ASSERT_EQ(g["modtype"].size(), static_cast<std::size_t>(ModType::total));
    EXPECT_EQ(GlobalRecord::entry("modtype", 1), 0);
    EXPECT_EQ(GlobalRecord::entry("modtype", 0), -1);
    // The list's length is one past its last index, so the write is refused with false.
    EXPECT_FALSE(GlobalRecord::setEntry("modtype", ModType::total, 0));
}

TEST_F(GlobalRecordTest, AGlobalRecordOfAnotherTypeIsKeptAsideAndMadeAnew) {
    // Opens the store first, because the lines below write straight into Data::userSO.
    Data::CheckUserSO();
    Data::userSO->data()["global"] = "garbage";
    Data::userSO->data()["course0"] = 5;
    SaveData::CreateSaveObjects();
    EXPECT_EQ(global().type(), Type::Map);
    // A filled-in default shows that the new map was completed and not left empty.
    EXPECT_EQ(GlobalRecord::text("buildID"), "1.1.449");
    // The same repair applies to a course record: the number 5 gives way to a map with its own
    // defaults, such as -1 for current_hole.
    ASSERT_EQ(Data::userSO->data()["course0"].type(), Type::Map);
    EXPECT_EQ(Data::userSO->data()["course0"]["current_hole"], rt::StoreValue(-1));
}

}  // namespace
}  // namespace nf
