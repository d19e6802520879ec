// The putt bot's replays of the keep's holes, played again by the headless runner, one test per
// file so that they run side by side: each must play exactly the strokes the bot reported and end
// as it reported, holed (or, on a hole the bot could not hole, resting exactly where it left the
// ball). The whole-course file plays the course from its first hole to its end and must hole every
// hole in the strokes its header lists. A replay that drifts means play changed: regenerate it with
// tools/replays.sh on purpose, never loosen this test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_process.h"
#include "runtime/app/headless_run.h"
#include "shell/game_entry.h"
#include "shell/shell_fixture.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

// Strokes are the ball leaving a rest for play. A hole is holed on the frame the course's hole
// moves on; the run is done when the last hole it set out to play is holed. Otherwise it ends
// with the ball resting.
struct Played {
    int strokes = 0;
    std::vector<int> holes;  // the game's own stroke count of each holed hole
    std::string end;
};

Played readBallLog(const fs::path& file, std::size_t holesToPlay) {
    Played p;
    std::ifstream in(file);
    int lastMode = -1, lastHole = -1, lastStroke = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        int frame = 0, mode = -1, hole = 0, stroke = 0;
        std::string floor, x, y, rest[6];
        row >> frame >> mode >> floor >> x >> y;
        for (std::string& r : rest) row >> r;
        row >> hole >> stroke;
        if (lastMode == 0 && mode == 1) ++p.strokes;
        if (lastHole >= 0 && hole != lastHole) {
            p.holes.push_back(lastStroke);
            if (p.holes.size() == holesToPlay) {
                p.end = "holed";
                break;
            }
        }
        p.end = mode == 0 ? "rests " + floor + " " + x + " " + y : "moving";
        lastMode = mode;
        lastHole = hole;
        lastStroke = stroke;
    }
    return p;
}

std::vector<std::string> replayFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(NF_TEST_DATA) / "replays", ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BotReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(BotReplay, PlaysTheStrokesAndEndsAsTheBotReported) {
    const fs::path file = fs::path(NF_TEST_DATA) / "replays" / (GetParam() + ".txt");
    SCOPED_TRACE(file.filename().string() + " (after a change to play on purpose: tools/replays.sh)");
    const InputFileHeader replay = readInputFileHeader(file);
    ASSERT_GT(replay.strokes, 0);
    ASSERT_FALSE(replay.end.empty());
    TestFolder temp;
    std::vector<std::string> args = replay.args;
    const std::string log = (temp / "ball.log").string();
    for (const std::string& a : {std::string("--input"), file.string(), std::string("--ball-log"), log})
        args.push_back(a);
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream errors;
    ASSERT_EQ(rt::runHeadless(views, nf::makeGame, errors), 0) << errors.str();
    nf::ResetSharedState();

    const bool whole = !replay.holes.empty();
    // A whole course that stopped short holes the holes listed and rests on the next.
    const std::size_t holesToPlay = whole ? replay.holes.size() + (replay.end == "holed" ? 0 : 1) : 1;
    const Played played = readBallLog(log, holesToPlay);
    EXPECT_EQ(played.strokes, replay.strokes);
    EXPECT_EQ(played.end, replay.end);
    if (whole) {
        EXPECT_EQ(played.holes, replay.holes);
    }
}

INSTANTIATE_TEST_SUITE_P(Keep, BotReplay, ::testing::ValuesIn(replayFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
