// A keep_par run killed with SIGKILL at a frame drawn from a fixed seed, as a crash or a flat
// battery would end it, then started again on the same stores: the player's store is readable,
// holds the run as it stood at the last point it was made durable (at the latest the start of the
// hole being played, never a mixture of two moments), and the game resumes the run from there.

#include <random>
#include <set>

#include <gtest/gtest.h>

#include "headless_process.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The bot's play of the course from its first hole; its header gives the arguments and frames.
const fs::path kInput = fs::path(NF_TEST_DATA) / "replays" / "keep_par_whole.txt";
constexpr int kStoryHoles = 18;

std::vector<std::string> withFrames(std::vector<std::string> args, int frames) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--frames") args[i + 1] = std::to_string(frames);
    return args;
}

int framesOf(const std::vector<std::string>& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--frames") return std::stoi(args[i + 1]);
    return 0;
}

// What a store says of keep_par's current run: its hole, and per hole the strokes and points of
// the current bank; the player's point count and scored holes beside it.
struct CourseRun {
    int hole = -1, completes = 0;
    std::vector<int> strokes, points;
    int pointcount = 0, scoreholecount = 0;
};

CourseRun runOf(const json& store) {
    CourseRun r;
    const json& course = store.at("course0");
    r.hole = course.at("current_hole").get<int>();
    r.completes = course.at("completes").get<int>();
    for (const json& h : course.at("banks").at(0).at("holes")) {
        r.strokes.push_back(h.at("totstrokes").get<int>());
        r.points.push_back(h.at("points").get<int>());
    }
    r.pointcount = store.at("global").at("pointcount").get<int>();
    r.scoreholecount = store.at("global").at("scoreholecount").get<int>();
    return r;
}

// One moment of the run: every hole before the current one scored, none from it on, and the
// player's totals made of exactly those holes.
void expectOneMoment(const CourseRun& r) {
    ASSERT_EQ(r.strokes.size(), static_cast<size_t>(kStoryHoles));
    int points = 0;
    for (int h = 0; h < kStoryHoles; ++h) {
        if (h < r.hole) {
            EXPECT_GT(r.strokes[h], 0) << "hole " << h + 1 << " not scored before the run's hole " << r.hole + 1;
            points += r.points[h];
        } else {
            EXPECT_EQ(r.strokes[h], 0) << "hole " << h + 1 << " scored although the run stands on hole " << r.hole + 1;
        }
    }
    EXPECT_EQ(r.pointcount, points);
    EXPECT_EQ(r.scoreholecount, r.hole);
}

// A kill frame is drawn from its seed within a span of the run: the first hole before its first
// putt (the course opens near frame 280 and the bot first putts near 378), or the whole input
// and a little past its end (0), so the hole after the last one it plays begins too.
struct Kill {
    unsigned seed;
    int from, to;
};

void PrintTo(const Kill& k, std::ostream* os) {
    *os << "seed " << k.seed << " from frame " << k.from << (k.to > 0 ? " to " + std::to_string(k.to) : " on");
}

class CourseKill : public ::testing::TestWithParam<Kill> {
protected:
    TestFolder folder;
};

TEST_P(CourseKill, ResumesAtTheLastDurablePointWithAReadableRecord) {
    const std::vector<std::string> args = readInputFileHeader(kInput).args;
    ASSERT_FALSE(args.empty()) << kInput;
    const int frames = framesOf(args);
    const Kill kill = GetParam();
    std::mt19937 draw(kill.seed);
    const int killAt = std::uniform_int_distribution<int>(kill.from, kill.to > 0 ? kill.to : frames + 300)(draw);

    std::vector<std::string> played = withFrames(args, frames + 400);
    played.insert(played.end(), {"--input", kInput.string()});
    const HeadlessExit killed = runHeadlessProcess(folder.path(), played, "killed.log", killAt);
    const std::string report = "seed " + std::to_string(kill.seed) + ": kill at frame " + std::to_string(killAt) +
                               ", killed at frame " + std::to_string(killed.lastFrame);
    SCOPED_TRACE(report);
    RecordProperty("kill", report);
    std::printf("%s\n", report.c_str());
    ASSERT_TRUE(killed.killed) << "the run ended by itself with status " << killed.status;

    const std::optional<json> store = readPlayerStore(folder.path());
    ASSERT_TRUE(store) << "no readable player store after the kill";
    const CourseRun before = runOf(*store);
    expectOneMoment(before);
    // The last durable point is the start of the hole being played; killed after a drop and
    // before the next hole began, it may still be the start of the hole just holed.
    const HolesDone done = holesDone(readBallLogRows(folder / "killed.log"));
    if (done.heldSinceDrop)
        EXPECT_TRUE(before.hole == done.count || before.hole == done.count - 1) << "store on hole " << before.hole + 1;
    else
        EXPECT_EQ(before.hole, done.count) << "holes done " << done.count;
    if (before.hole >= kStoryHoles) return;

    // Started again on the same stores, as the menu continues a course: on the saved hole.
    const std::vector<std::string> again = {"--course", "keep_par", "--hole", std::to_string(before.hole + 1),
                                            "--frames", "600", "--seed", "1"};
    const HeadlessExit resumed = runHeadlessProcess(folder.path(), again, "resumed.log");
    EXPECT_FALSE(resumed.killed);
    EXPECT_EQ(resumed.status, 0);
    const std::vector<BallLogRow> rows = readBallLogRows(folder / "resumed.log");
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const BallLogRow& r) { return r.mode == 0; }))
        << "the resumed ball never came to rest on its hole";
    // Nothing was found unreadable and moved aside.
    const std::set<std::string> expected = {"TG2_default.json", "TG2_default.json.bak", "TG2_global.json",
                                            "TG2_global.json.bak"};
    for (const auto& entry : fs::directory_iterator(folder / "data"))
        EXPECT_TRUE(expected.count(entry.path().filename().string())) << entry.path().filename();

    const std::optional<json> after = readPlayerStore(folder.path());
    ASSERT_TRUE(after);
    const CourseRun resumedRun = runOf(*after);
    EXPECT_EQ(resumedRun.hole, before.hole);
    EXPECT_EQ(resumedRun.strokes, before.strokes);
    EXPECT_EQ(resumedRun.pointcount, before.pointcount);
}

// Fixed seeds, so a failure comes back on the same frame.
INSTANTIATE_TEST_SUITE_P(Seeds, CourseKill,
                         ::testing::Values(Kill{11, 300, 370}, Kill{23, 300, 0}, Kill{37, 300, 0}, Kill{41, 300, 0},
                                           Kill{59, 300, 0}, Kill{73, 300, 0}),
                         [](const ::testing::TestParamInfo<Kill>& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace
