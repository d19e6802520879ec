// keep_par played headless from its first hole by the bot's input, as a real process on stores
// of its own: the player's store then holds every hole played scored with the bot's strokes, and
// a run played to the course's end marks the course played and unlocks the courses it opens.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "headless_process.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// keep_par's pars, hole by hole, from the keep's hole table.
constexpr int kPars[18] = {5, 6, 6, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 6, 6, 6};
// Course ids: the keep's par course, and what finishing it unlocks.
constexpr int kKeepPar = 0, kStairwayPar = 2, kGeometry = 6;

// What the bot reports of its run in the file's header: the strokes of each hole it holed
// ("# holes: 2 4 1" for a course run, "# strokes: 4" for one hole) and whether it played the
// course to its end ("... complete after 18 holes ...").
struct Reported {
    std::vector<int> strokes;
    bool complete = false;
};

Reported reported(const fs::path& file) {
    Reported r;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        if (line.find(": complete after") != std::string::npos) r.complete = true;
        std::istringstream words(line.substr(1));
        std::string key;
        words >> key;
        if (key == "holes:" || (key == "strokes:" && r.strokes.empty()))
            for (int n; words >> n;) r.strokes.push_back(n);
        if (key == "holes:") break;
    }
    return r;
}

// The bot's play of the whole course from its first hole, and of the first hole alone.
const char* const kInputs[] = {"keep_par_whole.txt", "keep_par_1.txt"};

TEST(CourseEnd, TheRecordHoldsWhatTheBotPlayedFromTheFirstHole) {
    for (const char* file : kInputs) {
        SCOPED_TRACE(file);
        TestFolder folder;
        const fs::path input = fs::path(NF_TEST_DATA) / "replays" / file;
        const Reported bot = reported(input);
        const int endHole = static_cast<int>(bot.strokes.size());
        std::vector<std::string> args = readInputFileHeader(input).args;
        ASSERT_FALSE(args.empty());
        args.insert(args.end(), {"--input", input.string()});
        const HeadlessExit run = runHeadlessProcess(folder.path(), args, "ball.log");
        ASSERT_EQ(run.status, 0);

        const std::optional<json> store = readPlayerStore(folder.path());
        ASSERT_TRUE(store);
        const json& course = store->at("course0");
        EXPECT_EQ(course.at("current_hole"), bot.complete ? 18 : endHole);
        EXPECT_EQ(course.at("completes"), bot.complete ? 1 : 0);
        ASSERT_EQ(bot.complete, endHole == 18);
        const std::vector<int>& strokes = bot.strokes;
        const json& holes = course.at("banks").at(0).at("holes");
        for (int h = 0; h < 18; ++h) {
            SCOPED_TRACE("hole " + std::to_string(h + 1));
            const json& hole = holes.at(h);
            if (h < endHole) {
                // No hole scores as if played in fewer than par - 3 strokes.
                const int scored = std::max(strokes[h], kPars[h] - 3);
                EXPECT_EQ(hole.at("totstrokes"), scored);
                EXPECT_EQ(hole.at("parresult"), scored - kPars[h]);
                EXPECT_GT(hole.at("points").get<int>(), 0);
            } else {
                EXPECT_EQ(hole.at("totstrokes"), 0);
            }
        }
        if (!bot.complete) {
            const std::string note = std::string(file) + " stops after " + std::to_string(endHole) +
                                     " holes: the course's completion (course played, menu, courses unlocked) is "
                                     "checked only as not yet done";
            RecordProperty("partial", note);
            std::printf("%s\n", note.c_str());
        }
        // Finished, the course hands the player back to the menu and opens its successors.
        const json& global = store->at("global");
        const bool finished = bot.complete;
        EXPECT_EQ(global.at("atmenu"), finished);
        EXPECT_EQ(global.at("currentcourse"), finished ? -1 : kKeepPar);
        for (const int next : {kStairwayPar, kGeometry})
            EXPECT_EQ(global.at("course_unlock").at(next), finished ? 0 : -1) << "course " << next;
    }
}

// After the last hole the end sequence plays, and its "complete" cue opens the course's score
// screen's slot once (the screen itself is not built yet: the shell traces its absence).
TEST(CourseEnd, TheWholeRunPlaysTheEndSequenceToItsCompleteCue) {
    TestFolder folder;
    const fs::path input = fs::path(NF_TEST_DATA) / "replays" / "keep_par_whole.txt";
    const Reported bot = reported(input);
    if (!bot.complete)
        GTEST_SKIP() << input.filename().string() << " stops after " << bot.strokes.size()
                     << " holes: the end sequence and its \"complete\" cue are not reached until the bot's whole run "
                        "holes all 18";
    std::vector<std::string> args = readInputFileHeader(input).args;
    ASSERT_FALSE(args.empty());
    args.insert(args.end(), {"--input", input.string()});
    const HeadlessExit run = runHeadlessProcess(folder.path(), args, "ball.log");
    ASSERT_EQ(run.status, 0);
    std::ifstream out(folder / "ball.log.out");
    std::stringstream text;
    text << out.rdbuf();
    const std::string traces = text.str();
    const std::string opened = "no score screen in this build yet";
    const std::size_t first = traces.find(opened);
    EXPECT_NE(first, std::string::npos) << "the \"complete\" cue never opened the score screen's slot";
    if (first != std::string::npos) {
        EXPECT_EQ(traces.find(opened, first + 1), std::string::npos) << "opened twice";
    }
    // The last hole was holed before the end: every hole's drop is in the log, the ball held after.
    const HolesDone done = holesDone(readBallLogRows(folder / "ball.log"));
    EXPECT_EQ(done.count, 18);
}

}  // namespace
