/*
 * Checks the stored course records and the SaveData functions that create, repair, score and rank
 * them. The tests write straight into the live record and then call SaveData on it. On par and
 * relic courses, hole fields in the current bank are summed into that bank's totals, points and
 * time give a final score, and that score decides whether the run moves into the best banks. Trips
 * have hole orders and hidden collectables instead of banks, and the later tests cover those.
 */
#include "core/course_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/save_fixture.h"
#include "core/score_bank.h"
#include "enums/enums.h"
#include "runtime/art/art_library.h"

namespace nf {
namespace {

using Type = rt::StoreValue::Type;

// Tests start from newly created records, because SetUp creates the save objects after the base
// fixture's own setup. The `traces_` list read in the last test also comes from that base.
class CourseRecordTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
    }
    // Returns the live record, so a write made through it is what the next SaveData call sees. The
    // pointer is dereferenced unchecked, so `id` must name a course that has a record.
    static rt::StoreValue& record(int id) { return *CourseRecord::data(id); }

    // Plays hole `hole` of the current bank of a par course.
    static void playPar(rt::StoreValue& r, int hole, int result, int points) {
        // Strokes are stored as on a par 3: a result of -1 gives 2 strokes, 0 gives 3. The bank's
        // totals are left alone until SumTotals runs.
        rt::StoreValue& h = *ScoreBank::hole(r, SBank::current, hole);
        h["parresult"] = result;
        h["totstrokes"] = 3 + result;
        h["points"] = points;
    }
    // Copies the stored order out as plain integers, so a later shuffle of the record leaves the
    // returned vector as it was.
    static std::vector<int> holeOrder(const rt::StoreValue& r) {
        std::vector<int> order;
        const rt::StoreValue& list = *r.get("holeorder");
        for (std::size_t i = 0; i < list.size(); ++i)
            order.push_back(static_cast<int>(list.at(i)->asNumber()));
        return order;
    }
};

TEST_F(CourseRecordTest, ANewRecordHoldsThePlayFieldsOfEveryCourse) {
    struct Case {
        const char* key;
        rt::StoreValue value;
    };
    const Case cases[] = {
        {"current_holestartstate", HoleState::notready},
        {"current_hole", -1},
        {"current_holecount", -1},
        {"session_frame", 0},
        {"current_stroke", 0},
        {"current_xp", 0.0},
        {"current_zforce", 0.0},
        {"current_cfloor", 0},
        {"current_cfz", 0.0},
        {"current_elev", 0.0},
        {"current_size", 1.0},
        {"current_size_target", 1.0},
        {"current_ball_mode", BMode::normal},
        {"current_musicpos", 0.0},
        {"points_scored", 0},
        {"starthole", 0},
        {"completes", 0},
        {"run_popped", 0},
        {"run_burned", 0},
        {"run_exploded", 0},
        {"hole_died", 0},
        {"current_greenstate", 0},
        {"current_animstate", 0},
    };
    // The play fields do not depend on the kind of course, so the same table is checked against
    // par, relic and trip records.
    for (int id = 0; id < CName::total; ++id) {
        SCOPED_TRACE(id);
        const rt::StoreValue& r = record(id);
        for (const Case& c : cases) EXPECT_EQ(*r.get(c.key), c.value) << c.key;
        for (const char* states : {"g_state", "a_state"}) {
            ASSERT_EQ(r.get(states)->size(), 101u);
            // The entries run from index 0 to 100, so this reads the last one.
            EXPECT_EQ(*r.get(states)->at(100), rt::StoreValue(0));
        }
        const int uniqueID = static_cast<int>(r.get("uniqueID")->asNumber());
        // The id has no fixed expected value, so only its range is checked: 0 to 99999.
        EXPECT_TRUE(uniqueID >= 0 && uniqueID < 100000);
    }
}

// One course stands for each kind: par, relic and trip. The absent lists matter as much as the
// present ones: a relic record adds colstate and current_power to the par fields, while a trip has
// no banks at all.
TEST_F(CourseRecordTest, KindFieldsFollowTheCourseTable) {
    struct Case {
        int id;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {CName::keep_par,
         {"shownfinalscore", "banks"},
         {"colstate", "current_power", "holeorder", "mod"}},
        {CName::cage_relic,
         {"shownfinalscore", "banks", "colstate", "current_power"},
         {"holeorder", "mod"}},
        {CName::tropical,
         {"furthest", "best_scored", "holeorder", "mod", "specialcols"},
         {"banks", "shownfinalscore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (const char* key : c.present) EXPECT_TRUE(record(c.id).has(key)) << key;
        for (const char* key : c.absent) EXPECT_FALSE(record(c.id).has(key)) << key;
    }
    const rt::StoreValue& trip = record(CName::geometry);
    // Starting at -1 keeps hole 0 and a score of 0 distinct from a trip that has not been played.
    EXPECT_EQ(*trip.get("furthest"), rt::StoreValue(-1));
    EXPECT_EQ(*trip.get("best_scored"), rt::StoreValue(-1));
    ASSERT_EQ(trip.get("mod")->size(), static_cast<std::size_t>(ModType::total));
    EXPECT_EQ(*trip.get("mod")->at(4), rt::StoreValue(false));
    EXPECT_EQ(trip.get("specialcols")->type(), Type::Map);
    ASSERT_EQ(record(CName::keep_relic).get("colstate")->size(), 6u);
}

// A parresult of -100 marks an unplayed hole, since 0 is a real result, par itself. Relic holes
// have no such mark and start with zeros.
TEST_F(CourseRecordTest, NewBanksHoldUnplayedHolesAndZeroTotals) {
    struct Case {
        int id;
        std::vector<std::pair<const char*, rt::StoreValue>> hole;
        std::vector<const char*> totals;
    };
    const Case cases[] = {
        {CName::keep_par,
         {{"totstrokes", 0}, {"parresult", -100}, {"points", 0}},
         {"times", "partotal", "pointstotal"}},
        {CName::keep_relic,
         {{"coils", 0}, {"power", 0}, {"points", 0}},
         {"times", "coilstotal", "powertotal", "pointstotal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const rt::StoreValue& r = record(c.id);
        for (int b = 0; b < SBank::total; ++b) {
            const rt::StoreValue* bank = ScoreBank::bank(r, b);
            ASSERT_NE(bank, nullptr);
            // The extra 1 is the hole list: a par bank has 3 totals plus `holes`, so 4 entries,
            // and a relic bank has 5. A field that belongs to the other kind would fail here.
            EXPECT_EQ(bank->size(), c.totals.size() + 1);
            // The fallback of -1 keeps a total that is not a number from passing as 0.
            for (const char* t : c.totals) EXPECT_EQ(bank->get(t)->asNumber(-1), 0) << t;
            ASSERT_EQ(bank->get("holes")->size(), 18u);
            for (int h = 0; h < 18; ++h) {
                const rt::StoreValue* hole = ScoreBank::hole(r, b, h);
                EXPECT_EQ(hole->size(), c.hole.size());
                for (const auto& [key, value] : c.hole) EXPECT_EQ(*hole->get(key), value) << key;
            }
        }
    }
}

// Priming also runs on records that already hold data, so it has to fill gaps without resetting
// scores. Three kinds of damage are set up: a bank replaced by text, a hole list cut to 10 entries
// and a missing field.
TEST_F(CourseRecordTest, PrimingAgainKeepsEveryStoredScoreAndRepairsWhatIsDamaged) {
    rt::StoreValue& r = record(CName::stairway_par);
    playPar(r, 2, -1, 900);
    r["current_hole"] = 7;
    r["banks"].at(3)->operator=("lost");      // a damaged bank
    (*r["banks"].at(4))["holes"].resize(10);  // a short hole list
    r.erase("current_holecount");             // gained from the stored hole
    // Taken after the hole was played and before priming, so the whole bank is compared and not
    // just the hole that was written.
    const rt::StoreValue kept = *ScoreBank::bank(r, SBank::current);

    SaveData::PrimeCourseData(CName::stairway_par);

    EXPECT_EQ(*ScoreBank::bank(r, SBank::current), kept);
    // Restored from current_hole, which is 7, and not from the -1 of a new record.
    EXPECT_EQ(r["current_holecount"], rt::StoreValue(7));
    ASSERT_NE(ScoreBank::bank(r, 3), nullptr);
    // Bank 3 held only text, so it comes back as a new bank with unplayed holes.
    EXPECT_EQ(ScoreBank::holeValue(r, 3, 0, "parresult"), -100);
    EXPECT_EQ(ScoreBank::bank(r, 4)->get("holes")->size(), 18u);
}

// SumTotals is called again after each change to the holes or the clock, before the totals and the
// final score are read.
TEST_F(CourseRecordTest, SumsTimesAndTheFinalScore) {
    rt::StoreValue& r = record(CName::keep_par);
    playPar(r, 0, -1, 6000);
    playPar(r, 1, 0, 6000);
    playPar(r, 2, 2, 6000);
    r["session_frame"] = 2700;
    SaveData::SumTotals(r, SBank::current);
    // The course clock runs at 30 frames a second: 2700 / 30 = 90 seconds.
    EXPECT_DOUBLE_EQ(ScoreBank::times(r, SBank::current), 90.0);
    // -1 + 0 + 2 = 1. The other 15 holes hold -100 each, and adding them would give -1499.
    EXPECT_EQ(ScoreBank::total(r, SBank::current, "partotal"), 1);  // unplayed holes are skipped
    EXPECT_EQ(ScoreBank::total(r, SBank::current, "pointstotal"), 18000);
    // Each second costs one point: 18000 - 90 = 17910.
    EXPECT_EQ(SaveData::GetTotalScore(r, SBank::current), 17910);

    r["session_frame"] = 1;  // 33 ms
    SaveData::SumTotals(r, SBank::current);
    EXPECT_DOUBLE_EQ(ScoreBank::times(r, SBank::current), 0.033);
    // 18000 - 0.033 = 17999.967, and the fraction is dropped, so even a single frame costs a whole
    // point.
    EXPECT_EQ(SaveData::GetTotalScore(r, SBank::current), 17999);

    rt::StoreValue& relic = record(CName::keep_relic);
    rt::StoreValue& hole = *ScoreBank::hole(relic, SBank::current, 5);
    hole["coils"] = 3;
    hole["power"] = 2;
    // Both functions take only the bank and hole number and read the stored coils and power, so
    // those are set first. Here 3 coils are worth 1500 points and 2 power 3000.
    hole["points"] = SaveData::CalcCoilPoints(relic, SBank::current, 5) +
                     SaveData::CalcEnergyPoints(relic, SBank::current, 5);
    EXPECT_EQ(hole["points"], rt::StoreValue(1500 + 3000));
    SaveData::SumTotals(relic, SBank::current);
    EXPECT_EQ(ScoreBank::total(relic, SBank::current, "coilstotal"), 3);
    EXPECT_EQ(ScoreBank::total(relic, SBank::current, "powertotal"), 2);
    EXPECT_FALSE(ScoreBank::bank(relic, SBank::current)->has("partotal"));
}

// Points minus seconds decide the rank, so 300 frames cost 10 points and 8000 becomes 7990. The
// previous bank takes the latest stored run whatever its rank, which is why a worse second run
// shows up in both secondbest and previous.
TEST_F(CourseRecordTest, RunsAreRankedByTheirFinalScore) {
    // Each run: points on hole 0 and course-clock frames; then which banks hold which run.
    struct Run {
        int points;
        int frames;
    };
    struct Case {
        const char* label;
        std::vector<Run> runs;
        int firstbest;  // final score in firstbest after all runs
        int secondbest;
        int previous;
    };
    // In the equal-score row the third run must not push its twin down into second place, because
    // that would lose the 5990. In the row after it, 6000 - 1 = 5999 is second until 7000 - 1 =
    // 6999 takes its place.
    const Case cases[] = {
        {"a better run moves the best down", {{5000, 300}, {8000, 300}}, 7990, 4990, 7990},
        {"a worse run becomes second", {{8000, 300}, {5000, 300}}, 7990, 4990, 4990},
        {"the faster of equal points wins", {{8000, 900}, {8000, 300}}, 7990, 7970, 7990},
        {"a run equal to the best changes neither",
         {{8000, 300}, {6000, 300}, {8000, 300}},
         7990,
         5990,
         7990},
        {"the old second best is dropped", {{8000, 30}, {6000, 30}, {7000, 30}}, 7999, 6999, 6999},
        {"a run of no points is not stored", {{8000, 30}, {0, 30}}, 7999, 0, 7999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Runs of one row must not count in the next, so the user data is wiped and created again.
        // The record is fetched only after that, since a reference taken earlier would belong to
        // the old data.
        Data::CleanUserSO();
        SaveData::CreateSaveObjects();
        rt::StoreValue& r = record(CName::cage_par);
        for (const Run& run : c.runs) {
            playPar(r, 0, 0, run.points);
            r["session_frame"] = run.frames;
            // The store ranks the run by its score, so this run's points and time have to be
            // summed first.
            SaveData::SumTotals(r, SBank::current);
            // A run of no points is dropped, yet the checks below apply to it too: the current
            // bank is cleared whether or not the run was stored.
            SaveData::StorePreviousGameScore(r);
            // The current bank starts over.
            EXPECT_EQ(ScoreBank::holeValue(r, SBank::current, 0, "parresult"), -100);
            EXPECT_EQ(ScoreBank::holeValue(r, SBank::current, 0, "points"), 0);
            EXPECT_EQ(ScoreBank::total(r, SBank::current, "pointstotal"), 0);
            EXPECT_EQ(ScoreBank::times(r, SBank::current), 0);
        }
        EXPECT_EQ(SaveData::GetTotalScore(r, SBank::firstbest), c.firstbest);
        EXPECT_EQ(SaveData::GetTotalScore(r, SBank::secondbest), c.secondbest);
        EXPECT_EQ(SaveData::GetTotalScore(r, SBank::previous), c.previous);
    }
}

// One field decides: parresult on par courses, where lower wins, and points on relic courses,
// where higher wins. As the lowest number, -100 would win every par comparison, so an unplayed
// hole is handled apart: as the stored best it gives way to a 1, and as the current result it does
// not replace a 0.
TEST_F(CourseRecordTest, BestHolesKeepTheOlderOfEqualResults) {
    struct Case {
        const char* label;
        int course;
        int best;  // parresult (par) or points (relic) already in bestholes; -100 none
        int current;
        bool replaced;
    };
    const Case cases[] = {
        {"par: first result", CName::keep_par, -100, 1, true},
        {"par: tie", CName::keep_par, 0, 0, false},
        {"par: lower", CName::keep_par, 0, -1, true},
        {"par: higher", CName::keep_par, 0, 2, false},
        {"par: not played", CName::keep_par, 0, -100, false},
        {"relic: more points", CName::keep_relic, 3000, 4000, true},
        {"relic: tie", CName::keep_relic, 3000, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Records are not reset between rows, so each row writes hole 4 in both banks before it
        // stores.
        rt::StoreValue& r = record(c.course);
        const char* field = c.course == CName::keep_par ? "parresult" : "points";
        (*ScoreBank::hole(r, SBank::bestholes, 4))[field] = c.best;
        (*ScoreBank::hole(r, SBank::bestholes, 4))["totstrokes"] = 1;
        (*ScoreBank::hole(r, SBank::current, 4))[field] = c.current;
        (*ScoreBank::hole(r, SBank::current, 4))["totstrokes"] = 2;
        SaveData::StoreBestHole(r, 4);
        EXPECT_EQ(ScoreBank::holeValue(r, SBank::bestholes, 4, field),
                  c.replaced ? c.current : c.best);
    }
}

TEST_F(CourseRecordTest, TripHoleOrdersAreOrdersOfAllHundredHoles) {
    // Takes the order by value, so sorting leaves the caller's vector alone. Once sorted, entry i
    // must equal i, which a repeated or missing hole breaks. The size is tested before the index
    // is used, so a short list fails without being read past its end.
    const auto isPermutation = [](std::vector<int> order) {
        std::sort(order.begin(), order.end());
        for (int i = 0; i < 100; ++i) {
            if (order.size() != 100 || order[static_cast<std::size_t>(i)] != i) return false;
        }
        return true;
    };
    std::set<std::vector<int>> orders;
    for (int id = CName::geometry; id <= CName::tropical; ++id) {
        const std::vector<int> order = holeOrder(record(id));
        EXPECT_TRUE(isPermutation(order)) << id;
        orders.insert(order);
    }
    // Four different orders show that the trips do not share one shuffle.
    EXPECT_EQ(orders.size(), 4u);

    rt::StoreValue& r = record(CName::colour);
    const std::vector<int> before = holeOrder(r);
    SaveData::HoleOrderShuffle(r);
    EXPECT_EQ(holeOrder(r), before);  // kept unless a new shuffle is asked for
    SaveData::HoleOrderShuffle(r, true);
    // A shuffle could return the same order by chance, but with 100! possible orders that can be
    // ignored.
    EXPECT_NE(holeOrder(r), before);
    EXPECT_TRUE(isPermutation(holeOrder(r)));

    // Orders that cannot be played are made anew.
    rt::StoreValue twice = rt::StoreValue::list();
    rt::StoreValue outside = rt::StoreValue::list();
    // Both lists have the right length, so only their contents give them away: one holds 0 to 49
    // twice, the other 1 to 100, which lacks hole 0 and names a hole past the end.
    for (int i = 0; i < 100; ++i) {
        twice.push(i / 2);
        outside.push(i + 1);
    }
    for (const rt::StoreValue& damaged : {rt::StoreValue("x"), twice, outside}) {
        r["holeorder"] = damaged;
        SaveData::HoleOrderShuffle(r);
        EXPECT_TRUE(isPermutation(holeOrder(r)));
    }
}

TEST_F(CourseRecordTest, ClearStatesClearsFromTheGivenState) {
    rt::StoreValue& r = record(CName::keep_par);
    for (int i = 0; i < 101; ++i) {
        *r["g_state"].at(static_cast<std::size_t>(i)) = 2;
        *r["a_state"].at(static_cast<std::size_t>(i)) = 1;
    }
    SaveData::ClearStates(r, 40);
    const CourseRecord view(CName::keep_par);
    // 39 and 40 lie on either side of the limit, 0 and 100 at the ends: the given state is cleared
    // itself, along with everything after it.
    for (const int i : {0, 39, 40, 100}) {
        EXPECT_EQ(view.entry("g_state", i), i < 40 ? 2 : 0) << i;
        EXPECT_EQ(view.entry("a_state", i), i < 40 ? 1 : 0) << i;
    }
}

TEST_F(CourseRecordTest, HiddenCollectablesAreCountedFromTheGreens) {
    rt::StoreValue& r = record(CName::mantle);
    r["specialcols"]["3"] = true;
    r["specialcols"]["4"] = true;
    r["specialcols"]["120"] = true;  // beyond the greens' holes: left alone
    record(CName::geometry)["specialcols"]["9"] = true;

    // Without the greens nothing is forgotten.
    SaveData::CountHiddenCols(r, CName::mantle);
    EXPECT_EQ(r["specialcols"].size(), 3u);
    // Three entries in the mantle trip and one in geometry.
    EXPECT_EQ(SaveData::GetHiddenColsTotal(), 4);

    std::vector<bool> holes(100, false);
    // The greens now have collectables on holes 3 and 50 only, so the stored entry for hole 4 has
    // nothing behind it and is forgotten.
    holes[3] = holes[50] = true;
    SaveData::hooks.hiddenColHoles = [&holes](int) { return holes; };
    SaveData::CountHiddenCols(r, CName::mantle);
    // Keys are text and come in text order, so "120" stands before "3".
    EXPECT_EQ(r["specialcols"].keys(), (std::vector<std::string>{"120", "3"}));
    // This total counts what the greens hold, holes 3 and 50. The total below counts what was
    // found: entries 120 and 3 here and 9 in geometry, so 3.
    EXPECT_EQ(Data::hiddencol_tot[CName::mantle], 2);
    EXPECT_EQ(SaveData::GetHiddenColsTotal(), 3);

    SaveData::ResetHiddenCols();
    EXPECT_EQ(SaveData::GetHiddenColsTotal(), 0);
    EXPECT_EQ(r["specialcols"].type(), Type::Map);
}

// The colour trip's greens: four holes, hidden collectables on the zone layer of holes 1 and 3;
// the mantle trip's greens lack the zone layer.
TEST_F(CourseRecordTest, WithoutAHookTheTripsGreensAreReadFromTheArt) {
    // The test's own greens stand in for whatever the art folder holds, and go with the test.
    rt::ScopedArtLibrary ownArt;
    // The zone layer is found through the names l4, mov and zones. Frame n of it stands for hole n
    // - 1: col1 on frame 2 belongs to hole 1 and col3 on frame 4 to hole 3. The plain zone z0 must
    // not be counted.
    ASSERT_TRUE(ownArt.library().loadText(R"({"symbols": [
      {"name": "Z_SpecialColzone", "kind": "shape", "d": "M 0 0 H 10 V 10 Z", "fill": "#ffffff"},
      {"name": "Z_plain", "kind": "shape", "d": "M 0 0 H 10 V 10 Z", "fill": "#ffffff"},
      {"name": "TestTripZones", "kind": "clip", "totalFrames": 4, "children": [
        {"symbol": "Z_plain", "name": "z0"},
        {"symbol": "Z_SpecialColzone", "name": "col1", "frames": 2},
        {"symbol": "Z_SpecialColzone", "name": "col3", "frames": 4}]},
      {"name": "TestTripMov", "kind": "clip",
       "children": [{"symbol": "TestTripZones", "name": "zones"}]},
      {"name": "TestTripLayer", "kind": "clip",
       "children": [{"symbol": "TestTripMov", "name": "mov"}]},
      {"name": "Abstract1Greens", "kind": "clip",
       "children": [{"symbol": "TestTripLayer", "name": "l4"}]},
      {"name": "Abstract2Greens", "kind": "clip"}]})", "trip greens"));
    rt::StoreValue& r = record(CName::colour);
    // All four holes are marked as found, so the count has to drop 0 and 2 and keep 1 and 3.
    for (const char* hole : {"0", "1", "2", "3"}) r["specialcols"][hole] = true;

    SaveData::CountHiddenCols(r, CName::colour);
    EXPECT_EQ(r["specialcols"].keys(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Data::hiddencol_tot[CName::colour], 2);

    // Greens without the zone layer are an art fault: traced, and nothing found is forgotten.
    rt::StoreValue& mantle = record(CName::mantle);
    mantle["specialcols"]["7"] = true;
    SaveData::CountHiddenCols(mantle, CName::mantle);
    EXPECT_EQ(mantle["specialcols"].keys(), (std::vector<std::string>{"7"}));
    // The message must name the faulty symbol; the rest of its wording is left free.
    EXPECT_TRUE(std::any_of(traces_.begin(), traces_.end(), [](const std::string& t) {
        return t.find("Abstract2Greens") != std::string::npos;
    }));
}

}  // namespace
}  // namespace nf
