/*
 * Checks the fixed tables in Data and the shared state beside them: tip counters, the menu
 * navigation map, the touch feedback buttons and the random generator. Most of that state is
 * static and outlives a test, so tests that change it reset it before, after or both. The
 * navigation tests build a small map by hand, lay a second page over it and follow the focus and
 * the confirm press through both.
 */
#include "core/data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "enums/enums.h"
#include "runtime/scene/container.h"

namespace nf {
namespace {

TEST(DataTables, CourseTableRows) {
    struct Row {
        int id;
        std::string_view label;
        int type;
        int holetot;
        std::string_view music;
    };
    const Row rows[] = {
        {CName::keep_par, "Story1_KEEP_Par_id00", CType::parmode, 18, "snd_controlmusic"},
        {CName::keep_relic, "Story1_KEEP_Relic_id01", CType::relicmode, 18, "snd_controlmusic"},
        {CName::stairway_par, "Story2_STAIRWAY_Par_id02", CType::parmode, 18, "snd_statusmusic"},
        {CName::stairway_relic, "Story2_STAIRWAY_Relic_id03", CType::relicmode, 18,
         "snd_statusmusic"},
        {CName::cage_par, "Story3_CAGE_Par_id04", CType::parmode, 18, "snd_cagemusic"},
        {CName::cage_relic, "Story3_CAGE_Relic_id05", CType::relicmode, 18, "snd_cagemusic"},
        {CName::geometry, "Trip1_id06", CType::abstract, 100, "snd_tripmusic0"},
        {CName::colour, "Trip2_id07", CType::abstract, 100, "snd_tripmusic1"},
        {CName::mantle, "Trip3_id08", CType::abstract, 100, "snd_tripmusic2"},
        {CName::tropical, "Trip4_id09", CType::abstract, 100, "snd_tripmusic3"},
    };
    for (const Row& r : rows) {
        // Course returns a pointer into the table, or null for an unknown id, so it is tested
        // before the fields are read.
        const CourseTable* c = Data::Course(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->label, r.label);
        EXPECT_EQ(c->type, r.type) << r.label;
        EXPECT_EQ(c->holetot, r.holetot) << r.label;
        EXPECT_EQ(c->music, r.music) << r.label;
        EXPECT_TRUE(c->enabled) << r.label;
    }
    // A story course's label starts with its location's label.
    for (int id = 0; id < 6; ++id) {
        // Each location owns two courses in a row, par then relic, so id / 2 finds it: course 3
        // gives story 1, whose label "Story2_STAIRWAY" opens "Story2_STAIRWAY_Relic_id03".
        EXPECT_EQ(Data::Course(id)->label.substr(0, Data::Story(id / 2)->label.size()),
                  Data::Story(id / 2)->label);
    }
    EXPECT_EQ(Data::Story(StoryName::keep)->label, "Story1_KEEP");
    EXPECT_EQ(Data::Story(StoryName::stairway)->label, "Story2_STAIRWAY");
    EXPECT_EQ(Data::Story(StoryName::cage)->label, "Story3_CAGE");
}

// Ids just below and just past a table are refused, not wrapped or clamped. Asking which courses
// kNoUnlocker unlocks gives an empty list, not the courses that have no unlocker.
TEST(DataTables, LookupsOutsideATableGiveNothing) {
    EXPECT_EQ(Data::Course(-1), nullptr);
    EXPECT_EQ(Data::Course(CName::total), nullptr);
    EXPECT_EQ(Data::Story(3), nullptr);
    EXPECT_EQ(Data::UnlockedBy(-5), kNoUnlocker);
    EXPECT_EQ(Data::UnlockedBy(CName::total), kNoUnlocker);
    EXPECT_TRUE(Data::CoursesUnlockedBy(kNoUnlocker).empty());
}

TEST(DataTables, CollectionTables) {
    EXPECT_EQ(Data::modvalue, (std::array<int, 5>{0, 20, 20, 40, 40}));

    EXPECT_EQ(Data::ach_reorder.front(), AchType::firstlevelup);
    EXPECT_EQ(Data::ach_reorder[1], AchType::holeinone);
    EXPECT_EQ(Data::ach_reorder[19], AchType::dripwizard);
    EXPECT_EQ(Data::ach_reorder.back(), AchType::pokedin);
    // Every named achievement once, no reserved slot.
    const std::set<int> shown(Data::ach_reorder.begin(), Data::ach_reorder.end());
    // A set drops duplicates, so equal sizes mean that no achievement is listed twice.
    EXPECT_EQ(shown.size(), Data::ach_reorder.size());
    // Reserved slots are numbered from temp25 on, so it is enough that the largest listed id lies
    // below it.
    EXPECT_LT(*shown.rbegin(), AchType::temp25);

    EXPECT_EQ(Data::ach_coursemap[StoryName::keep],
              (std::array<int, 5>{AchType::zipwire, AchType::lizard, AchType::payrespects,
                                  AchType::museuminone, AchType::loc0underpar}));
    EXPECT_EQ(Data::ach_coursemap[StoryName::stairway],
              (std::array<int, 5>{AchType::noburst, AchType::cocktail, AchType::keepcool,
                                  AchType::deliverintact, AchType::loc1underpar}));
    EXPECT_EQ(Data::ach_coursemap[StoryName::cage],
              (std::array<int, 5>{AchType::calculated, AchType::roofsurfer, AchType::roofhopper,
                                  AchType::spintop, AchType::loc2underpar}));

    EXPECT_EQ(Data::skinframe,
              (std::array<int, BSkin::total>{6, 4, 15, 11, 19, 16, 21, 17, 18, 25, 26, 27, 28}));
}

TEST(DataTables, HiddenCollectableTotalsOnlyForTrips) {
    Data::hiddencol_tot.clear();
    // The loop runs one id past each end of the table, so invalid ids and story courses are both
    // shown to leave no entry.
    for (int id = -1; id <= CName::total; ++id) Data::SetHiddenColTotal(id, 3);
    std::vector<int> keys;
    for (const auto& [id, count] : Data::hiddencol_tot) keys.push_back(id);
    EXPECT_EQ(keys,
              (std::vector<int>{CName::geometry, CName::colour, CName::mantle, CName::tropical}));
    Data::hiddencol_tot.clear();
}

// Each counter holds the number of the next tip due, starting at 1. Asking for tip 2 first is
// refused and changes nothing; asking for tip 1 succeeds and moves the counter on, so a second
// request for 1 fails and 2 becomes due.
TEST(DataTips, SeriesShowEachTipOnceInOrder) {
    Data::TipReset();
    EXPECT_FALSE(Data::TipCheck(Data::tip_bomb, 2));  // tip 1 not shown yet
    EXPECT_TRUE(Data::TipCheck(Data::tip_bomb, 1));
    EXPECT_FALSE(Data::TipCheck(Data::tip_bomb, 1));
    EXPECT_TRUE(Data::TipCheck(Data::tip_bomb, 2));
    EXPECT_TRUE(Data::TipCheck(Data::tip_par, 1));  // the counters are independent
    Data::TipReset();
    EXPECT_EQ(Data::tip_bomb.val, 1);
    EXPECT_EQ(Data::tip_par.val, 1);
}

// The navigation state is static, so it is cleared on both sides of a test. TearDown also sets the
// page and button to -1, which keeps a test's entries and focus from reaching the next one.
class DataNav : public ::testing::Test {
protected:
    void SetUp() override {
        Data::NavClearStored();
        Data::mnav_a = 0;
    }
    void TearDown() override {
        SetUp();
        Data::NewNavMapPrep(-1, -1);
    }

    // Adds a clip and its map row together, because the two lists are matched by index. The index
    // is read before the push, and all four values of the row point back to the entry itself.
    static Data::Clip AddEntry() {
        auto clip = std::make_shared<rt::Container>();
        const int self = static_cast<int>(Data::mnav_ref.size());
        Data::mnav_ref.push_back(clip);
        Data::mnav_map.push_back({self, self, self, self});
        return clip;
    }
};

TEST_F(DataNav, KeepThenRetrieveRestoresThePageBeneath) {
    Data::NewNavMapPrep(Mnav::main, 0);
    const Data::Clip first = AddEntry();
    AddEntry();
    // Focus and lag get values unlike the defaults, so the checks can tell a stored value from a
    // reset one.
    Data::mnav_currentbutton = 1;
    Data::mnav_lagx = 5;

    // The last argument asks for the current page to be kept, so its two entries go to the stored
    // lists and the overlay starts with an empty map.
    Data::NewNavMapPrep(Mnav::settings, 3, true);
    EXPECT_EQ(Data::mnav_pageID, Mnav::settings);
    EXPECT_TRUE(Data::mnav_ref.empty());
    EXPECT_EQ(Data::mnav_currentbutton, 3);
    EXPECT_EQ(Data::mnav_newbutton, 3);
    EXPECT_EQ(Data::mnav_lagx, 0);
    AddEntry();  // filling the overlay's map leaves the stored one alone
    EXPECT_EQ(Data::mnav_ref_stored.size(), 2u);

    Data::NavRetrieveStored();
    EXPECT_EQ(Data::mnav_pageID, Mnav::main);
    ASSERT_EQ(Data::mnav_ref.size(), 2u);
    EXPECT_EQ(Data::mnav_ref[0], first);
    EXPECT_EQ(Data::mnav_map.size(), 2u);
    // The stored focus of 1 comes back as the new button, while the current button is -1, so the
    // focus still counts as a change to be made.
    EXPECT_EQ(Data::mnav_newbutton, 1);
    EXPECT_EQ(Data::mnav_currentbutton, -1);
    EXPECT_TRUE(Data::mnav_ref_stored.empty());
    EXPECT_EQ(Data::mnav_pageID_stored, -1);
    EXPECT_EQ(Data::mnav_currentbutton_stored, -1);
}

// A value of 1 in mnav_a is a press not yet used, and 2 one that has been. The refused call for
// `a` leaves the press at 1; otherwise the call for `b` after it could not succeed.
TEST_F(DataNav, ConfirmSelectsTheFocusedObjectOnce) {
    Data::NewNavMapPrep(Mnav::main, 1);
    const Data::Clip a = AddEntry();
    const Data::Clip b = AddEntry();
    Data::mnav_a = 1;
    EXPECT_FALSE(Data::NavSel(a));  // not focused
    EXPECT_TRUE(Data::NavSel(b));
    EXPECT_FALSE(Data::NavSel(b));  // the press is consumed
    EXPECT_EQ(Data::mnav_a, 2);

    // The press is set to 1 again so that the refusals below come from the focus and not from a
    // used press. Button 7 lies outside the map of two entries.
    Data::mnav_a = 1;
    Data::mnav_currentbutton = 7;  // focus past the map's end
    EXPECT_FALSE(Data::NavSel(b));
    Data::mnav_currentbutton = -1;
    EXPECT_FALSE(Data::NavSel(b));
    EXPECT_FALSE(Data::NavSel(nullptr));
}

TEST(DataTouch, ClearTouchObjectsForgetsTheFeedbackButtons) {
    const auto clip = std::make_shared<rt::Container>();
    Data::heldbutton = Data::scaledbutton = Data::tintedbutton = Data::buttonclosest = clip;
    Data::ClearTouchObjects();
    EXPECT_EQ(Data::heldbutton, nullptr);
    EXPECT_EQ(Data::scaledbutton, nullptr);
    EXPECT_EQ(Data::tintedbutton, nullptr);
    EXPECT_EQ(Data::buttonclosest, clip);  // the pick itself is the button pick's to reset
    // The pick is static and survived the call above, so it is released here to keep the clip from
    // living on into other tests.
    Data::buttonclosest.reset();
}

// The draws themselves are the runtime generator's (tests/runtime/app/random_test.cpp); the
// registry's generator only has to hand them through.
TEST(DataRandom, DrawsFromTheRuntimeGeneratorOnceHandedOver) {
    rt::Random runtime(99);
    rt::Random same(99);
    GameRandom generator;
    generator.use(runtime);
    // Equal seeds give equal draws, so the two stay in step only if each call takes exactly one
    // draw from the runtime's generator.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(generator.next(), same.next());
    generator.reseed(3);  // reseeds the runtime's generator itself
    // The first draw matches that of a new generator seeded with 3, so the five draws before it
    // leave no trace.
    EXPECT_EQ(runtime.next(), rt::Random(3).next());
}

}  // namespace
}  // namespace nf
