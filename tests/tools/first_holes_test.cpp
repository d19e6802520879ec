// keep_par played headless from its first hole by the bot's whole-course input: the course leads
// on from hole to hole by itself (the result display, the next hole's build-in, the ball released
// at its label), so one run plays the first three holes, and when hole 4's build-in has brought
// its ball in, the record holds those three scored and hole 4 begun.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_process.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

// keep_par's first four pars, from the keep's hole table.
constexpr int kPars[4] = {5, 6, 6, 7};

struct WholeRun {
    std::vector<int> holes;   // strokes per holed hole, from the "# holes:" line
    std::vector<int> presses;  // frames of the putts' presses, in order
};

WholeRun readWholeRun(const fs::path& file) {
    WholeRun r;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        if (line.rfind("# holes:", 0) == 0) {
            std::string hash, key;
            words >> hash >> key;
            for (int n; words >> n;) r.holes.push_back(n);
        } else if (line.find("pointer down") != std::string::npos) {
            int frame = 0;
            words >> frame;
            r.presses.push_back(frame);
        }
    }
    return r;
}

TEST(FirstHoles, OneRunPlaysTheFirstThreeHolesAndBringsInTheFourth) {
    const fs::path input = fs::path(NF_TEST_DATA) / "replays" / "keep_par_whole.txt";
    SCOPED_TRACE(input.filename().string() + " (after a change to play on purpose: tools/replays.sh)");
    const WholeRun whole = readWholeRun(input);
    ASSERT_GE(whole.holes.size(), 3u) << "the bot's run holes at least the first three holes";
    int putts = 0;
    for (int h = 0; h < 3; ++h) putts += whole.holes[static_cast<std::size_t>(h)];
    ASSERT_GT(whole.presses.size(), static_cast<std::size_t>(putts)) << "and putts on hole 4";
    // The bot presses two frames after the ball comes to rest: the first rest on hole 4, after
    // its build-in, is two frames before its first putt. The run stops just after it.
    const int restOnHole4 = whole.presses[static_cast<std::size_t>(putts)] - 2;

    TestFolder folder;
    std::vector<std::string> args = readInputFileHeader(input).args;
    ASSERT_FALSE(args.empty());
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--frames") args[i + 1] = std::to_string(restOnHole4 + 5);
    args.insert(args.end(), {"--input", input.string()});
    const HeadlessExit run = runHeadlessProcess(folder.path(), args, "ball.log");
    ASSERT_EQ(run.status, 0);

    const std::optional<nlohmann::json> store = readPlayerStore(folder.path());
    ASSERT_TRUE(store);
    const nlohmann::json& course = store->at("course0");
    EXPECT_EQ(course.at("current_hole"), 3) << "on hole 4";
    EXPECT_EQ(course.at("a_state").at(0), 0) << "hole 4's build-in was started";
    const nlohmann::json& holes = course.at("banks").at(0).at("holes");
    for (int h = 0; h < 4; ++h) {
        SCOPED_TRACE("hole " + std::to_string(h + 1));
        if (h < 3) {
            const int played = whole.holes[static_cast<std::size_t>(h)];
            EXPECT_LE(played, kPars[h]) << "holed within par";
            // A hole scores at least par - 3 strokes (a hole in one on a par 6 scores 3).
            EXPECT_EQ(holes.at(h).at("totstrokes"), std::max(played, kPars[h] - 3));
            EXPECT_GT(holes.at(h).at("points").get<int>(), 0);
        } else {
            EXPECT_EQ(holes.at(h).at("totstrokes"), 0);
        }
    }
    const std::vector<BallLogRow> rows = readBallLogRows(folder / "ball.log");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().mode, 0) << "the ball rests on hole 4's tee, released by its build-in";
}

}  // namespace
