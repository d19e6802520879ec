// The putt bot's replays of the pilot holes, played again by the headless runner: each must play
// exactly the strokes the bot reported and end as it reported, holed (or, on a hole the game
// cannot yet hole, resting exactly where the bot left the ball). A replay that drifts means the
// physics or the putting changed: regenerate it with tools/puttbot on purpose, never loosen this
// test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/app/headless_run.h"
#include "shell/game_entry.h"
#include "shell/shell_fixture.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Replay {
    std::vector<std::string> args;  // from the "# args:" line
    int strokes = -1;               // from the "# strokes:" line
    std::string end;                // "holed", or "rests FLOOR X Y" as the ball log writes them
};

Replay readHeader(const fs::path& file) {
    Replay r;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        std::istringstream words(line.substr(1));
        std::string key;
        words >> key;
        if (key == "args:")
            for (std::string w; words >> w;) r.args.push_back(w);
        else if (key == "strokes:")
            words >> r.strokes;
        else if (key == "end:")
            std::getline(words >> std::ws, r.end);
    }
    return r;
}

// Strokes are the ball leaving a rest for play; the hole is done when the ball is next held
// (dropped in the cup) after a stroke. Otherwise the run ends with the ball resting.
struct Played {
    int strokes = 0;
    std::string end;
};

Played readBallLog(const fs::path& file) {
    Played p;
    std::ifstream in(file);
    int last = -1;
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        int frame = 0, mode = -1;
        std::string floor, x, y;
        row >> frame >> mode >> floor >> x >> y;
        if (last == 0 && mode == 1) ++p.strokes;
        if (p.strokes > 0 && mode == 2) {
            p.end = "holed";
            break;
        }
        p.end = mode == 0 ? "rests " + floor + " " + x + " " + y : "moving";
        last = mode;
    }
    return p;
}

TEST(PilotReplay, EachReplayPlaysTheStrokesAndEndsAsTheBotReported) {
    const fs::path folder = fs::path(NF_TEST_DATA) / "replays";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    std::sort(files.begin(), files.end());

    TestFolder temp;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string() +
                     " (after a change to play on purpose: build/puttbot keep_par 1 2 3 --out tests/data/replays"
                     " --jobs 3 --max-strokes 6)");
        const Replay replay = readHeader(file);
        ASSERT_GT(replay.strokes, 0);
        ASSERT_FALSE(replay.end.empty());
        std::vector<std::string> args = replay.args;
        const std::string log = (temp / (file.stem().string() + ".log")).string();
        for (const std::string& a : {std::string("--input"), file.string(), std::string("--ball-log"), log})
            args.push_back(a);
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream errors;
        ASSERT_EQ(rt::runHeadless(views, nf::makeGame, errors), 0) << errors.str();
        nf::ResetSharedState();

        const Played played = readBallLog(log);
        EXPECT_EQ(played.strokes, replay.strokes);
        EXPECT_EQ(played.end, replay.end);
    }
}

}  // namespace
