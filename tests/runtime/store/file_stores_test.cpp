/*
 * Exercises the stores that keep their data as JSON files in a folder: flushing, backups, recovery
 * from damaged files, file naming and sharing. Tests change a store's data in memory, flush it,
 * then look at the files directly or reopen the store. Reopening mostly goes through a new
 * makeFileStores, because one service hands out a store that is still held and would show memory
 * instead of the disk. The fixture collects trace messages, which tell whether a problem was
 * reported.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include <csignal>

#include <sys/resource.h>

#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"
#include "test_folder.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class FileStoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the old one back before traces_
        // is destroyed.
        oldSink_ = setTraceSink([this](std::string_view m) { traces_.emplace_back(m); });
    }
    void TearDown() override { setTraceSink(oldSink_); }

    // Files in the folder named like "TG2_default.json.unreadable-20250131-235959".
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder_)) {
            const std::string name = e.path().filename().string();
            const std::size_t tag = name.find(".unreadable-");
            // Only the start of the name is compared, so a backup set aside, whose name also
            // begins this way, is counted too.
            if (name.rfind("TG2_default.json", 0) != 0 || tag == std::string::npos) continue;
            // The tag is 12 characters long, and the stamp after it 15: eight digits, a dash at
            // index 8 and six digits. A shorter or otherwise shaped stamp is not counted.
            const std::string date = name.substr(tag + 12, 15);
            bool dated = date.size() == 15 && date[8] == '-';
            for (std::size_t i = 0; i < date.size(); ++i) {
                if (i != 8) dated = dated && std::isdigit(static_cast<unsigned char>(date[i]));
            }
            if (dated) out.push_back(e.path());
        }
        return out;
    }

    // Only bootcount depends on n, which is enough to make samples with different n unequal and
    // their files differ in text.
    StoreValue sample(int n) const {
        StoreValue v = StoreValue::map();
        v["global"]["bootcount"] = n;
        v["global"]["name"] = "player";
        v["course0"]["scores"].push(1.25);
        return v;
    }

    fs::path file() const { return folder_ / "TG2_default.json"; }

    // Members are initialised in the order they are declared, so dir_ must stay ahead of folder_,
    // which reads its path.
    TestFolder dir_;
    const fs::path folder_ = dir_.path();
    std::vector<std::string> traces_;
    TraceSink oldSink_;
};

TEST_F(FileStoresTest, FlushedDataReadsBackFromAReadableFileNamedAfterTheStore) {
    {
        // The service is a temporary and is gone after this line; the store has to work without
        // it. The inner block then releases the store before the file is read.
        const auto store = makeFileStores(folder_)->open("TG2_default");
        EXPECT_TRUE(store->persistent());
        store->data() = sample(3);
        EXPECT_TRUE(store->flush());
        // After a flush, size() is the number of bytes in the file.
        EXPECT_EQ(store->size(), readText(file()).size());
    }
    const std::string text = readText(file());
    EXPECT_NE(text.find("\"bootcount\": 3"), std::string::npos) << text;
    EXPECT_EQ(makeFileStores(folder_)->open("TG2_default")->data(), sample(3));
    EXPECT_TRUE(traces_.empty());
}

TEST_F(FileStoresTest, AFlushKeepsThePreviousFileAsBackup) {
    const auto stores = makeFileStores(folder_);
    const auto store = stores->open("TG2_default");
    store->data() = sample(1);
    ASSERT_TRUE(store->flush());
    store->data() = sample(2);
    ASSERT_TRUE(store->flush());
    // After two flushes the backup holds sample 1. The third flush moves sample 2 there, so the
    // text must differ.
    const std::string previous = readText(folder_ / "TG2_default.json.bak");
    store->data() = sample(3);
    ASSERT_TRUE(store->flush());
    EXPECT_NE(readText(folder_ / "TG2_default.json.bak"), previous);

    // With the file gone, opening falls back to the backup: the data of the flush before last.
    fs::remove(file());
    const auto again = makeFileStores(folder_)->open("TG2_default");
    EXPECT_EQ(again->data(), sample(2));
}

TEST_F(FileStoresTest, AFlushStoppedBeforeTheReplaceLeavesThePreviousFileIntact) {
    bool crash = false;
    // The function passed here is asked before the new file replaces the old one, and returning
    // false stops the flush at that point. It captures crash by reference, so the test can switch
    // the failure on and off while the store stays open.
    const auto stores = makeFileStores(folder_, {[&crash] { return !crash; }});
    const auto store = stores->open("TG2_default");
    store->data() = sample(1);
    ASSERT_TRUE(store->flush());
    const std::string before = readText(file());

    crash = true;
    store->data() = sample(2);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(traces_.empty());
    EXPECT_EQ(readText(file()), before);
    EXPECT_EQ(store->data(), sample(2));  // kept in memory for the next try

    // A second service reads the disk, which still holds sample 1 while the first store has sample
    // 2 in memory.
    EXPECT_EQ(makeFileStores(folder_)->open("TG2_default")->data(), sample(1));
    crash = false;
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(makeFileStores(folder_)->open("TG2_default")->data(), sample(2));
}

TEST_F(FileStoresTest, UnreadableFilesAreSetAsideAndTheStoreStartsFromTheBackupOrEmpty) {
    struct Case {
        const char* label;
        std::string text;
    };
    const std::string good = "{\"global\": {\"bootcount\": 4, \"name\": \"player\"}}";
    // The garbage text gives its length, 11, because it contains zero bytes and would otherwise
    // end at the first of them. The last case is valid JSON but has no object at the top, and
    // counts as unreadable too.
    const Case broken[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"not an object", "[1, 2, 3]"},
    };
    for (const Case& c : broken) {
        for (const bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (withBackup ? " with backup" : " alone"));
            // Each round starts from an empty folder, or files set aside earlier would break the
            // count of one below.
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            writeText(file(), c.text);
            if (withBackup) writeText(folder_ / "TG2_default.json.bak", good);

            const auto store = makeFileStores(folder_)->open("TG2_default");
            EXPECT_TRUE(store->persistent());
            // This check has to come before the next line, where indexing adds "global" to the map
            // if it is missing.
            EXPECT_EQ(store->data().get("global") != nullptr, withBackup);
            // Without a backup the entry is a fresh null, which reads as the number 0.
            EXPECT_EQ(store->data()["global"]["bootcount"].asNumber(), withBackup ? 4 : 0);

            const std::vector<fs::path> aside = setAside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(readText(aside[0]), c.text);
            EXPECT_FALSE(traces_.empty());
            traces_.clear();

            // Writing again never touches the file set aside.
            EXPECT_TRUE(store->flush());
            EXPECT_EQ(readText(aside[0]), c.text);
        }
    }
}

TEST_F(FileStoresTest, ABrokenFileAndABrokenBackupAreBothSetAside) {
    fs::create_directories(folder_);
    writeText(file(), "{");
    writeText(folder_ / "TG2_default.json.bak", "}");
    const auto store = makeFileStores(folder_)->open("TG2_default");
    EXPECT_EQ(store->data().size(), 0u);
    // One of the two is the store's file and the other its backup; with neither readable the store
    // starts empty.
    EXPECT_EQ(setAside().size(), 2u);
}

TEST_F(FileStoresTest, AFileWhoseRecordIsUnusableGivesWayToTheBackupAndNeverBecomesIt) {
    const auto store = makeFileStores(folder_)->open("TG2_default");
    store->data() = sample(1);
    ASSERT_TRUE(store->flush());
    store->data() = sample(2);
    ASSERT_TRUE(store->flush());  // sample 1 is the backup now
    // Something wrote valid JSON of the wrong shape over the file.
    writeText(file(), "{\"global\": 5}");

    // The first store is still held, but a new service does not know it and reads the overwritten
    // file.
    const auto reopened = makeFileStores(folder_)->open("TG2_default");
    EXPECT_TRUE(traces_.empty());  // only its owner can tell that the record is unusable
    // The store accepts the file because it is a JSON object. The owner, finding the record
    // unusable, calls this to replace the data with the backup's; true means that the data
    // changed.
    EXPECT_TRUE(reopened->fallBackToBackup());
    EXPECT_EQ(reopened->data(), sample(1));
    ASSERT_EQ(traces_.size(), 1u);
    EXPECT_NE(traces_[0].find("unusable; started from the backup"), std::string::npos);
    // The backup holds no usable record either: nothing more to try.
    EXPECT_FALSE(reopened->fallBackToBackup());
    EXPECT_EQ(reopened->data(), sample(1));
    EXPECT_EQ(traces_.size(), 2u);

    // Neither a clear nor a flush makes the unusable file the backup.
    const std::string backup = readText(folder_ / "TG2_default.json.bak");
    // Clearing normally keeps the last file as the backup. After a fallback it must not, or the
    // unusable file would overwrite the only good copy.
    ASSERT_TRUE(reopened->clear());
    ASSERT_TRUE(reopened->flush());
    EXPECT_EQ(readText(folder_ / "TG2_default.json.bak"), backup);

    // Without a backup the data stays for the owner to replace, and the case is traced as well.
    fs::remove(folder_ / "TG2_default.json.bak");
    writeText(file(), "{}");
    traces_.clear();
    const auto alone = makeFileStores(folder_)->open("TG2_default");
    // The file itself was readable, so the store holds its empty object. False tells the owner
    // that no other data was found.
    EXPECT_FALSE(alone->fallBackToBackup());
    EXPECT_EQ(alone->data().size(), 0u);
    ASSERT_EQ(traces_.size(), 1u);
    EXPECT_NE(traces_[0].find("no backup"), std::string::npos);
    // A store that read no file has nothing to fall back from.
    traces_.clear();
    EXPECT_FALSE(makeFileStores(folder_)->open("TG2_other")->fallBackToBackup());
    EXPECT_TRUE(traces_.empty());
}

TEST_F(FileStoresTest, AWriteThatRunsOutOfSpaceLeavesNoPartFileBehind) {
    const auto store = makeFileStores(folder_)->open("TG2_default");
    store->data() = sample(1);
    ASSERT_TRUE(store->flush());
    const std::string before = readText(file());

    // A file size limit makes the write fail part-way, as a full disk does.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that flush can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again. The 4096-character name below is far past 64 bytes, so the write cannot complete.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    store->data()["global"]["name"] = std::string(4096, 'x');
    const bool flushed = store->flush();
    // The limit applies to the whole process, so it is lifted before any expectation runs; the
    // result of the flush is kept in a variable until then.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_FALSE(fs::exists(folder_ / "TG2_default.json.tmp"));
    EXPECT_EQ(readText(file()), before);
    EXPECT_FALSE(traces_.empty());
    EXPECT_TRUE(store->flush());  // with room again the data in memory is written
}

TEST_F(FileStoresTest, LongNamesGetShortenedFileNamesThatStillTellThemApart) {
    // 80 characters of two bytes each, every byte written as three characters.
    std::string accents;
    // Escaped in full, this part alone would take 80 * 2 * 3 = 480 characters, well over the 200
    // allowed below.
    for (int i = 0; i < 80; ++i) accents += "\xc3\xa9";
    // The three names differ only after the long common part, so cutting them to a common start
    // would make them share one file.
    const std::string names[] = {"TG2_" + accents, "TG2_" + accents + "x", "TG2_" + accents + "_discarded_20250301_120000_2"};
    const auto stores = makeFileStores(folder_);
    for (int i = 0; i < 3; ++i) {
        const auto store = stores->open(names[i]);
        store->data()["n"] = i;
        ASSERT_TRUE(store->flush()) << i;
        // The first flush writes the file and the second turns it into the backup, so three names
        // give six files. Fewer would mean that two names collided.
        ASSERT_TRUE(store->flush()) << i;  // and its backup
    }
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder_)) files.push_back(e.path().filename().string());
    EXPECT_EQ(files.size(), 6u);
    for (const std::string& f : files) {
        EXPECT_LE(f.size(), 200u) << f;
        EXPECT_EQ(f.rfind("TG2_%C3%A9%C3%A9", 0), 0u) << f;  // the start stays readable
    }
    const auto again = makeFileStores(folder_);
    // Each name must give back its own number, which shows that shortening a name yields the same
    // file name in another service.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(again->open(names[i])->data()["n"], StoreValue(i)) << i;
    // A name that fits keeps its plain file name.
    const std::string fits = "TG2_" + std::string(156, 'a');
    // This name has 160 characters, none of which needs escaping.
    ASSERT_TRUE(again->open(fits)->flush());
    EXPECT_TRUE(fs::exists(folder_ / (fits + ".json")));
}

TEST_F(FileStoresTest, ClearEmptiesTheDataAndKeepsTheLastGoodFileAsBackup) {
    const auto store = makeFileStores(folder_)->open("TG2_default");
    store->data() = sample(5);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(store->clear());
    EXPECT_EQ(store->data().size(), 0u);
    EXPECT_EQ(store->size(), 0u);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_NE(readText(folder_ / "TG2_default.json.bak").find("\"bootcount\": 5"), std::string::npos);

    ASSERT_TRUE(store->flush());
    // The flushed file is empty but readable, so it wins over the backup, which still holds sample
    // 5.
    EXPECT_EQ(makeFileStores(folder_)->open("TG2_default")->data().size(), 0u);

    fs::remove(file());  // a file already gone leaves nothing to remove
    EXPECT_TRUE(store->clear());
}

TEST_F(FileStoresTest, AnUnusableFolderGivesAStoreInMemoryThatReportsItsFlushesFailing) {
    fs::create_directories(folder_);
    writeText(folder_ / "blocker", "a file where the folder should be");
    // The path names a regular file, so no folder can be made there. The store still opens and
    // works in memory; persistent() and flush() tell the caller that nothing reaches the disk.
    const auto store = makeFileStores(folder_ / "blocker")->open("TG2_default");
    EXPECT_FALSE(store->persistent());
    store->data()["k"] = 1;
    EXPECT_FALSE(store->flush());
    // Clearing succeeds all the same, since there is only memory to empty.
    EXPECT_TRUE(store->clear());
    EXPECT_FALSE(traces_.empty());
}

TEST_F(FileStoresTest, NamesNeverReachOutsideTheFolder) {
    const auto stores = makeFileStores(folder_ / "data");
    // Unescaped, "../escape" would climb out of the folder, and joining a path with the absolute
    // "/etc/x" would discard the folder altogether.
    for (const char* name : {"../escape", "/etc/x", "a.b", ".."}) {
        const auto store = stores->open(name);
        store->data()["k"] = 1;
        EXPECT_TRUE(store->flush()) << name;
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    // The iteration does not descend, so "data" must be the one entry; an escaped store file would
    // show up beside it.
    EXPECT_EQ(names, std::vector<std::string>{"data"});
    // Dots and slashes are written as a percent sign and their hex code: 2E for the dot, 2F for
    // the slash.
    EXPECT_TRUE(fs::exists(folder_ / "data" / "%2E%2E%2Fescape.json"));
    EXPECT_TRUE(fs::exists(folder_ / "data" / "a%2Eb.json"));
}

TEST_F(FileStoresTest, AStoreStillHeldIsHandedOutAgain) {
    const auto stores = makeFileStores(folder_);
    const auto a = stores->open("TG2_default");
    a->data()["unsaved"] = true;
    // Both pointers must be the same object. Two separate stores on one file would overwrite each
    // other's changes, and the unsaved entry would be missing from the second.
    EXPECT_EQ(stores->open("TG2_default"), a);
    EXPECT_NE(stores->open("TG2_global"), a);
}

}  // namespace
}  // namespace rt
