/*
 * Feeds command line options one at a time to the parser that the headless runner and the window
 * program share, and checks what it stores or which error it returns. Take answers with an empty
 * string when it accepts an option and with the error text otherwise. The parser remembers earlier
 * options, because a hole can only be judged together with its course, so every case starts with a
 * new object.
 */
#include "shell/entry_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace nf {
namespace {

TEST(EntryOptions, CoursesByNameOrIdOnTheirOwnHoles) {
    // A course is given by name or by id number, as "3" is here. Holes are typed from 1 but stored
    // from 0, so "18" becomes index 17.
    const struct {
        std::string course, hole;
        int id, index;
    } cases[] = {
        {"keep_par", "1", 0, 0},       {"cage_relic", "18", 5, 17}, {"3", "7", 3, 6},
        {"tropical", "100", 9, 99},    {"geometry", "24", 6, 23},
    };
    for (const auto& c : cases) {
        EntryOptions e;
        EXPECT_EQ(e.Take("--course", c.course, true), "") << c.course;
        EXPECT_EQ(e.Take("--hole", c.hole, true), "") << c.course << " " << c.hole;
        EXPECT_EQ(e.course, c.id);
        EXPECT_EQ(e.hole, c.index);
    }
}

TEST(EntryOptions, FaultsSayWhatIsWrong) {
    const struct {
        const char* first;
        const char* firstValue;
        const char* name;
        const char* value;
        // True parses as the headless runner does, false as the window program does, which knows
        // fewer options.
        bool headless;
        const char* error;
    } cases[] = {
        {"--hole", "1", "--course", "putting_green", true, "--course wants a course name"},
        {"--hole", "1", "--course", "10", true, "--course wants"},
        {"--hole", "1", "--course", "-1", true, "--course wants"},
        {"--course", "keep_par", "--hole", "0", true, "--hole wants a hole number 1 or more"},
        {"--course", "keep_par", "--hole", "two", true, "--hole wants"},
        // Whichever comes second, the hole must lie on the course.
        {"--course", "keep_par", "--hole", "19", true, "course keep_par has holes 1 to 18"},
        {"--hole", "19", "--course", "stairway_par", true, "course stairway_par has holes 1 to 18"},
        {"--hole", "1", "--art-dir", "", true, "--art-dir wants a folder"},
        {"--hole", "1", "--art-dir", "/no/such/art", true, "--art-dir wants a folder: /no/such/art"},
        {"--hole", "1", "--ball-log", "", true, "--ball-log wants a file"},
        // The window program keeps no ball log.
        {"--hole", "1", "--ball-log", "b.txt", false, "unknown option --ball-log"},
        {"--hole", "1", "--frames", "9", false, "unknown option --frames"},
    };
    for (const auto& c : cases) {
        EntryOptions e;
        // This call only sets the scene and its answer is not looked at; the error under test must
        // come from the second option.
        e.Take(c.first, c.firstValue, c.headless);
        const std::string error = e.Take(c.name, c.value, c.headless);
        // The expected text may be just a part of the message, so a case can leave out the wording
        // that follows.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << " " << c.value << ": got " << error;
    }
}

TEST(EntryOptions, AnArtFolderThatExistsIsTaken) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("nf_entries_" + std::to_string(::getpid()) + "_art");
    std::filesystem::create_directories(folder);
    EntryOptions e;
    EXPECT_EQ(e.Take("--art-dir", folder.string(), false), "");
    EXPECT_EQ(e.artDir, folder);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nf
