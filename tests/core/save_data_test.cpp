/*
 * Drives SaveData through starts, saves, resets and player switches, and checks what is left in
 * the player's store and the device's store. The fixture begins with memory stores; a test that
 * needs files, flush counts or a refusing service puts its own in with useStores. That call also
 * drops both open stores and sets the player back to "default", so calling it over the same
 * service or folder stands for a new run, and what survives must have come through the service.
 * Old or damaged records are planted in a store or file before the start under test.
 */
#include "core/save_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/course_record.h"
#include "core/global_record.h"
#include "core/save_fixture.h"
#include "core/save_stores.h"
#include "enums/enums.h"
#include "test_folder.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that two reads can be compared byte for byte. A file that cannot be opened
// gives an empty string, not a failure.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Memory stores that count flushes per store and can refuse to open.
class CountingStores final : public rt::StoreService {
public:
    // A refusal throws before anything is noted, so a refused name appears in neither opened nor
    // flushes. A successful call is listed even when the name was opened before, but the wrapper
    // is made once per name and then handed out again.
    std::shared_ptr<rt::LocalStore> open(const std::string& name) override {
        if (refuse) throw std::runtime_error("refused");
        opened.push_back(name);
        std::shared_ptr<Counting>& s = stores[name];
        // flushes[name] creates the entry at zero, so a store that was opened but not yet flushed
        // already has one. The wrapper keeps a reference to that entry, which stays valid because
        // std::map does not move its elements when others are added.
        if (!s) s = std::make_shared<Counting>(inner->open(name), flushes[name]);
        return s;
    }
    // Goes straight to the inner service, so flushes made this way are not counted.
    bool flushAll() override { return inner->flushAll(); }

    struct Counting final : rt::LocalStore {
        Counting(std::shared_ptr<rt::LocalStore> s, int& n) : store(std::move(s)), count(n) {}
        const std::string& name() const override { return store->name(); }
        rt::StoreValue& data() override { return store->data(); }
        bool flush() override {
            ++count;
            return store->flush();
        }
        bool clear() override { return store->clear(); }
        std::size_t size() const override { return store->size(); }
        bool persistent() const override { return false; }
        std::shared_ptr<rt::LocalStore> store;
        // Points into the owning service's flushes map, so a store must not be flushed once that
        // service is gone.
        int& count;
    };

    bool refuse = false;
    std::vector<std::string> opened;
    std::map<std::string, int> flushes;
    std::map<std::string, std::shared_ptr<Counting>> stores;
    std::unique_ptr<rt::StoreService> inner = rt::makeMemoryStores();
};

class SaveDataTest : public SaveTest {
protected:
    // Looks up Data::userSO on each call, so after a switch or a discard it gives the current
    // store. A reference kept from an earlier call may belong to a store that has been replaced.
    rt::StoreValue& userStore() { return Data::userSO->data(); }
    // Matches part of a message among those gathered since traces_ was last cleared; clear it
    // first to test one step alone.
    bool Traced(std::string_view part) const {
        return std::any_of(traces_.begin(), traces_.end(),
                           [part](const std::string& t) { return t.find(part) != std::string::npos; });
    }
};

// What a start of the game leaves in the stores, for both kinds of store.
void expectFirstStart() {
    EXPECT_EQ(Data::userSO->name(), "TG2_default");
    EXPECT_EQ(Data::globalSO->name(), "TG2_global");
    EXPECT_EQ(DeviceRecord::userID(), "default");
    EXPECT_EQ(DeviceRecord::bootcount(), 1);
    EXPECT_EQ(DeviceRecord::langID(), Lang::en);
    // GlobalRecord reads the "global" part of the player's store, while DeviceRecord reads
    // Data::globalSO. Each has its own bootcount, so both are checked.
    EXPECT_EQ(GlobalRecord::integer("bootcount"), 1);
    for (int id = 0; id < CName::total; ++id) {
        SCOPED_TRACE(id);
        const rt::StoreValue* record = CourseRecord::data(id);
        // A failed ASSERT leaves this helper but not the test that called it. It is needed here
        // because the next lines dereference the pointer.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(*record->get("courseID"), rt::StoreValue(id));
        // Course ids below CName::geometry carry "banks" and no "holeorder"; the rest are the
        // other way round.
        const bool story = id < CName::geometry;
        EXPECT_EQ(record->has("banks"), story);
        if (story) {
            EXPECT_EQ(record->get("banks")->size(), static_cast<std::size_t>(SBank::total));
        }
        EXPECT_EQ(record->has("holeorder"), !story);
    }
}

TEST_F(SaveDataTest, FirstStartThenSecondStartWithMemoryStores) {
    SaveData::StartUp();
    expectFirstStart();
    rt::StoreValue firstGlobal = global();

    // The same stores, a new run of the game.
    std::shared_ptr<rt::StoreService> same = Data::stores;
    useStores(same);
    SaveData::StartUp();
    EXPECT_EQ(DeviceRecord::bootcount(), 2);
    EXPECT_EQ(GlobalRecord::integer("bootcount"), 2);
    // The bootcount is the one field a second start may change in this record, so it is patched
    // and the rest must match exactly.
    firstGlobal["bootcount"] = 2;
    EXPECT_EQ(global(), firstGlobal);
}

TEST_F(SaveDataTest, FirstStartThenSecondStartWithFileStores) {
    const TestFolder dir;
    const fs::path folder = dir.path();
    useStores(rt::makeFileStores(folder));
    SaveData::StartUp();
    expectFirstStart();
    // The files must be on disk before the next service is made, as that one shares no memory with
    // this one.
    Data::ForceSaveToSO();
    EXPECT_TRUE(fs::exists(folder / "TG2_default.json"));
    EXPECT_TRUE(fs::exists(folder / "TG2_global.json"));
    rt::StoreValue firstUser = userStore();

    useStores(rt::makeFileStores(folder));
    SaveData::StartUp();
    EXPECT_EQ(DeviceRecord::bootcount(), 2);
    firstUser["global"]["bootcount"] = 2;
    EXPECT_EQ(userStore(), firstUser);
}

TEST_F(SaveDataTest, AStartGoesOnWithThePlayerTheDeviceUsedLast) {
    // useStores left Data::globalSO null, so it has to be opened before its data can be filled in.
    Data::CheckGlobalSO();
    Data::globalSO->data()["userID"] = "p7";
    Data::globalSO->data()["bootcount"] = 4;
    SaveData::StartUp();
    EXPECT_EQ(Data::userID, "p7");
    EXPECT_EQ(Data::userSO->name(), "TG2_p7");
    EXPECT_EQ(DeviceRecord::bootcount(), 5);
}

TEST_F(SaveDataTest, RecordsFromOlderBuildsAreDiscardedAndKeptAside) {
    struct Case {
        const char* label;
        rt::StoreValue buildID;
        bool discarded;
    };
    // The limit lies between 1.1.282 and 1.1.283. The parts are weighed from the left: 1.0.999 is
    // discarded although 999 is above 283, and 1.2.0 is kept although 0 is below it. A build that
    // is absent or is a number counts as old.
    const Case cases[] = {
        {"1.1.282", "1.1.282", true},  {"1.0.999", "1.0.999", true},
        {"1.1.283", "1.1.283", false}, {"1.1.449", "1.1.449", false},
        {"1.2.0", "1.2.0", false},     {"no build", rt::StoreValue(), true},
        {"a number", 1.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto stores = std::make_shared<CountingStores>();
        useStores(stores);
        Data::CheckUserSO();
        rt::StoreValue& g = userStore()["global"];
        g["pointcount"] = 5000;
        g["buildID"] = c.buildID;
        // Lies outside "global", to show that the store is kept or replaced as a whole and not
        // just that one part.
        userStore()["legacy"] = "kept with the record";
        const rt::StoreValue old = userStore();

        SaveData::CreateSaveObjects();

        EXPECT_EQ(GlobalRecord::integer("pointcount"), c.discarded ? 0 : 5000);
        EXPECT_EQ(userStore().has("legacy"), !c.discarded);
        // A discarded record lives on, whole, in a dated store of its own.
        std::string aside;
        // The end of the dated name is not known here, so the store is found by its prefix; rfind
        // with position 0 matches at the start of the name alone.
        for (const std::string& name : stores->opened) {
            if (name.rfind("TG2_default_discarded_", 0) == 0) aside = name;
        }
        EXPECT_EQ(!aside.empty(), c.discarded);
        if (!aside.empty()) {
            EXPECT_EQ(stores->inner->open(aside)->data(), old);
            EXPECT_EQ(GlobalRecord::text("buildID"), "1.1.449");
        } else {
            // A record that is kept also keeps its own build: 1.1.283 is not raised to 1.1.449.
            EXPECT_EQ(userStore()["global"]["buildID"], c.buildID);
        }
    }
}

TEST_F(SaveDataTest, ADiscardedRecordLivesOnInAFileOfItsOwn) {
    const TestFolder dir;
    const fs::path folder = dir.path();
    useStores(rt::makeFileStores(folder));
    Data::CheckUserSO();
    userStore()["global"]["buildID"] = "1.1.100";
    userStore()["global"]["pointcount"] = 4321;
    ASSERT_TRUE(Data::userSO->flush());

    SaveData::CreateSaveObjects();
    Data::ForceSaveToSO();
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 0);

    // A later run of the game finds the old record whole in the dated store beside the new one.
    useStores(rt::makeFileStores(folder));
    std::vector<std::string> aside;
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        if (name.rfind("TG2_default_discarded_", 0) == 0) aside.push_back(name);
    }
    // Stops before aside[0] could be read from an empty list. The stem of a ".json.bak" file would
    // still carry the prefix, so a count of one also rules out a backup of the dated store.
    ASSERT_EQ(aside.size(), 1u);
    const std::shared_ptr<rt::LocalStore> kept = Data::stores->open(aside[0]);
    EXPECT_EQ(kept->data()["global"]["pointcount"], rt::StoreValue(4321));
    EXPECT_EQ(kept->data()["global"]["buildID"], rt::StoreValue("1.1.100"));
}

TEST_F(SaveDataTest, AnOldRecordThatCannotBeKeptAsideIsCompletedInstead) {
    const TestFolder dir;
    const fs::path folder = dir.path();
    // Only the player's store may be written: every new file fails its flush.
    int allowed = 1;
    // The first call sees 1 and returns true, later ones see 0 or less and return false. The flush
    // below uses up that one permission, so the dated copy cannot be written.
    useStores(rt::makeFileStores(folder, {[&allowed] { return allowed-- > 0; }}));
    Data::CheckUserSO();
    userStore()["global"]["buildID"] = "1.0.0";
    userStore()["global"]["pointcount"] = 777;
    ASSERT_TRUE(Data::userSO->flush());

    SaveData::CreateSaveObjects();
    // The points stay because a record is not discarded unless its copy could be saved. Fields it
    // lacks, such as "vibration", are filled in around them.
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 777);
    EXPECT_TRUE(global().has("vibration"));
}

TEST_F(SaveDataTest, AnUnusableRecordGivesWayToTheBackupWhichItNeverReplaces) {
    struct Case {
        const char* label;
        const char* stored;
        bool copiedAside;
    };
    // An empty store holds nothing worth keeping, so it is the one case without a dated copy; all
    // three still fall back to the backup.
    const Case cases[] = {
        {"a record of the wrong type", "{\"global\": 5}", true},
        {"no record", "{}", false},
        {"a record from an older build", "{\"global\": {\"buildID\": \"1.0.9\", \"pointcount\": 3}}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TestFolder dir;
        const fs::path file = dir / "TG2_default.json";
        // Two runs of the game: the second's flush keeps the first's good record as the backup.
        for (int run = 0; run < 2; ++run) {
            useStores(rt::makeFileStores(dir.path()));
            SaveData::StartUp();
            SaveData::AddGlobalPoints(5000);
            Data::ForceSaveToSO();
        }
        // Damages the main file alone and leaves the ".bak" beside it. The temporary stream closes
        // at the end of the statement, so the text is on disk before the next run reads it.
        std::ofstream(file, std::ios::trunc) << c.stored;
        const std::string backup = readFile(dir / "TG2_default.json.bak");
        traces_.clear();

        useStores(rt::makeFileStores(dir.path()));
        SaveData::StartUp();
        // The first run saved 5000 points at bootcount 1, and the second went on to 10000 at
        // bootcount 2. Finding 5000 and 2 shows that this start took the first run's record and
        // counted itself on top.
        EXPECT_EQ(GlobalRecord::integer("pointcount"), 5000);
        EXPECT_EQ(GlobalRecord::integer("bootcount"), 2);
        // The next flushes leave the backup alone.
        Data::ForceSaveToSO();
        EXPECT_EQ(readFile(dir / "TG2_default.json.bak"), backup);
        Data::ForceSaveToSO();
        EXPECT_NE(readFile(file).find("\"pointcount\": 5000"), std::string::npos);

        EXPECT_TRUE(Traced("started from the backup"));
        bool aside = false;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            aside = aside || e.path().filename().string().rfind("TG2_default_discarded_", 0) == 0;
        }
        EXPECT_EQ(aside, c.copiedAside);
        // Lets go of the file stores before dir goes out of scope at the end of the pass.
        useStores(rt::makeMemoryStores());
    }
}

TEST_F(SaveDataTest, AnUnusableRecordWithoutABackupIsDiscardedAndTraced) {
    const TestFolder dir;
    std::ofstream(dir / "TG2_default.json") << "{\"global\": 5, \"course0\": {\"completes\": 2}}";
    useStores(rt::makeFileStores(dir.path()));
    SaveData::StartUp();
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 0);
    // course0 was well formed in the planted file, yet it is reset too: an unusable "global" costs
    // the whole record.
    EXPECT_EQ(*CourseRecord::data(0)->get("completes"), rt::StoreValue(0));
    // Flushed twice because a flush can turn the file it replaces into the backup, and the bad
    // text must not get there.
    Data::ForceSaveToSO();
    Data::ForceSaveToSO();
    EXPECT_EQ(readFile(dir / "TG2_default.json.bak").find("\"global\": 5"), std::string::npos);
    EXPECT_TRUE(Traced("no backup"));
}

TEST_F(SaveDataTest, ASettingsResetKeepsTheLanguageAndDefaultsTheRest) {
    SaveData::CreateSaveObjects("es-ES");
    GlobalRecord::set("pointcount", 99);
    GlobalRecord::set("vibration", false);
    // The language has to be read before CleanUserSO, since afterwards it can come back only as an
    // argument to CreateSaveObjects.
    const std::string language = GlobalRecord::text("language");
    Data::CleanUserSO();
    SaveData::CreateSaveObjects(language, "", "");
    EXPECT_EQ(GlobalRecord::text("language"), "es-ES");
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 0);
    EXPECT_TRUE(GlobalRecord::flag("vibration"));
}

TEST_F(SaveDataTest, SwitchingToTheSamePlayerDoesNothingAtAll) {
    auto stores = std::make_shared<CountingStores>();
    useStores(stores);
    SaveData::StartUp();
    // Taken after StartUp, whose own opens and flushes do not matter here.
    const auto flushes = stores->flushes;
    const auto opened = stores->opened.size();
    int restarts = 0;
    SaveData::hooks.restartViews = [&restarts] { ++restarts; };
    Data::SwitchUser("default");
    EXPECT_EQ(stores->flushes, flushes);
    EXPECT_EQ(stores->opened.size(), opened);
    EXPECT_EQ(restarts, 0);
}

TEST_F(SaveDataTest, ASwitchNeverWritesThroughTheStoreItLetGo) {
    auto stores = std::make_shared<CountingStores>();
    useStores(stores);
    SaveData::StartUp();
    GlobalRecord::set("pointcount", 1200);
    // Holds the old store open after Data::userSO moves on, so that its contents can still be
    // checked.
    const std::shared_ptr<rt::LocalStore> old = Data::userSO;
    // A view kept across the switch, as a screen might keep one.
    const CourseRecord keep(CName::keep_par);
    std::vector<std::string> steps;
    // Both hooks note which store is current when they run. The list checked below thus proves
    // their order, settings before restart, and that the new store was in place for both.
    SaveData::hooks.applyUserSettings = [&] {
        steps.push_back("settings " + Data::userSO->name());
    };
    SaveData::hooks.restartViews = [&] { steps.push_back("restart " + Data::userSO->name()); };
    Data::TipCheck(Data::tip_bomb, 1);

    Data::SwitchUser("p2", "fr-FR");
    // Count and contents are taken after the switch, which may itself still save the old player.
    // From here on neither may change.
    const int oldFlushes = stores->flushes["TG2_default"];
    const rt::StoreValue snapshot = old->data();

    EXPECT_EQ(Data::userID, "p2");
    EXPECT_EQ(DeviceRecord::userID(), "p2");
    EXPECT_EQ(Data::userSO->name(), "TG2_p2");
    EXPECT_EQ(GlobalRecord::text("language"), "fr-FR");
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 0);
    EXPECT_EQ(Data::tip_bomb.val, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"settings TG2_p2", "restart TG2_p2"}));
    EXPECT_GE(stores->flushes["TG2_p2"], 1);

    // Everything written after the switch lands in the new player's store.
    GlobalRecord::set("pointcount", 5);
    SaveData::AddGlobalPoints(60000);
    Reward::Ballskin_Unlock(BSkin::dung);
    keep.set("current_hole", 4);
    SaveData::PrimeCourseData(CName::keep_par);
    Data::ForceSaveToSO();
    EXPECT_EQ(old->data(), snapshot);
    EXPECT_EQ(stores->flushes["TG2_default"], oldFlushes);
    // keep was built before the switch but now reads and writes p2's store, so a CourseRecord must
    // not hold on to the store it began with. PrimeCourseData also leaves the 4 alone.
    EXPECT_EQ(keep.integer("current_hole"), 4);
    EXPECT_EQ(CourseRecord::data(CName::keep_par)->get("current_hole")->asNumber(), 4);
    EXPECT_EQ(*old->data()["course0"].get("current_hole"), rt::StoreValue(-1));

    // The next start opens the same player's store before the platform names one.
    useStores(stores);
    // useStores has put Data::userID back to "default", so p2 can only come from the user id in
    // the device's store.
    SaveData::StartUp();
    EXPECT_EQ(Data::userSO->name(), "TG2_p2");
}

TEST_F(SaveDataTest, AStoreThatCannotBeOpenedLeavesPlayGoingOnInMemory) {
    auto stores = std::make_shared<CountingStores>();
    stores->refuse = true;
    useStores(stores);
    SaveData::StartUp();
    ASSERT_NE(Data::userSO, nullptr);
    EXPECT_EQ(GlobalRecord::integer("bootcount"), 1);
    SaveData::AddGlobalPoints(1000);
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 1000);
    Data::ForceSaveToSO();
    EXPECT_FALSE(traces_.empty());
    // An entry appears as soon as a store opens, so an empty map shows that no open succeeded.
    EXPECT_TRUE(stores->flushes.empty());

    // The next flush asks again; the platform's store now opens, holding something never read.
    stores->refuse = false;
    // Planted through the inner service, so it adds nothing to the lists of opens and flushes.
    stores->inner->open("TG2_default")->data()["unread"] = 1;
    traces_.clear();
    Data::ForceSaveToSO();
    EXPECT_EQ(stores->flushes["TG2_default"], 1);
    EXPECT_EQ(stores->flushes["TG2_global"], 1);
    EXPECT_EQ(stores->inner->open("TG2_default")->data()["global"]["pointcount"], rt::StoreValue(1000));
    // The late open is not a new start: the bootcount stays at 1, and the record played in memory
    // goes into the store.
    EXPECT_EQ(DeviceRecord::bootcount(), 1);
    // What it held is kept aside, and the trace says the store opened on the retry.
    std::string aside;
    for (const std::string& name : stores->opened) {
        if (name.rfind("TG2_default_discarded_", 0) == 0) aside = name;
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(stores->inner->open(aside)->data()["unread"], rt::StoreValue(1));
    EXPECT_TRUE(Traced("opened on a retry"));
}

TEST_F(SaveDataTest, AddedPointsRaiseTheRankButASetNeverLowersIt) {
    SaveData::CreateSaveObjects();
    struct Step {
        int points;
        bool set;
        int pointcount;
        int rank;
    };
    // The steps build on each other. 49999 + 1 reaches 50000 and rank 2; setting the count to 10
    // leaves rank 5 in place. Adding 2147483647 to that 10 would overflow an int, so the count
    // stops at 2147483647.
    const Step steps[] = {
        {49999, false, 49999, 1},
        {1, false, 50000, 2},
        {268400 - 50000, false, 268400, 5},
        {10, true, 10, 5},
        {2147483647, false, 2147483647, 50},
    };
    for (const Step& s : steps) {
        SaveData::AddGlobalPoints(s.points, s.set);
        EXPECT_EQ(GlobalRecord::integer("pointcount"), s.pointcount) << s.points;
        EXPECT_EQ(GlobalRecord::integer("rank"), s.rank) << s.points;
    }
}

}  // namespace
}  // namespace nf
