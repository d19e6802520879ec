// A keep_par run killed with SIGKILL at a frame drawn from a fixed seed, as a crash or a flat
// battery would end it, then started again on the same stores: the player's store is readable,
// holds the run as it stood at the last point it was made durable (at the latest the start of the
// hole being played, never a mixture of two moments), and the game resumes the run from there.

#include <algorithm>
#include <cmath>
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
constexpr int kHoldFrames = 6;  // a putt's press is released this many frames after it
constexpr int kEndFrames = 400;  // the whole input's frames after its last drop (the bot's)
constexpr double kTeeSettle = 10; // how far apart a launched ball may settle on its tee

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

// What the kill left: the store and the run it holds, and the holes the killed run's log shows done.
struct AfterKill {
    json store;
    CourseRun run;
    HolesDone done;
};

// Plays the whole input killed at `killAt`; the store must be readable and hold one moment of the
// run, at its last durable point: the start of the hole being played at the latest.
void killRun(const fs::path& folder, int killAt, AfterKill& after) {
    const std::vector<std::string> args = readInputFileHeader(kInput).args;
    ASSERT_FALSE(args.empty()) << kInput;
    std::vector<std::string> played = withFrames(args, framesOf(args) + 400);
    played.insert(played.end(), {"--input", kInput.string()});
    const HeadlessExit killed = runHeadlessProcess(folder, played, "killed.log", killAt);
    const std::string report = "kill at frame " + std::to_string(killAt) + ", killed at frame " + std::to_string(killed.lastFrame);
    SCOPED_TRACE(report);
    ::testing::Test::RecordProperty("kill", report);
    std::printf("%s\n", report.c_str());
    ASSERT_TRUE(killed.killed) << "the run ended by itself with status " << killed.status;

    const std::optional<json> store = readPlayerStore(folder);
    ASSERT_TRUE(store) << "no readable player store after the kill";
    after.store = *store;
    after.run = runOf(*store);
    expectOneMoment(after.run);
    // The last durable point is the start of the hole being played; killed after a drop and
    // before the next hole began, it may still be the start of the hole just holed.
    after.done = holesDone(readBallLogRows(folder / "killed.log"));
    if (after.done.heldSinceDrop)
        EXPECT_TRUE(after.run.hole == after.done.count || after.run.hole == after.done.count - 1)
            << "store on hole " << after.run.hole + 1;
    else
        EXPECT_EQ(after.run.hole, after.done.count) << "holes done " << after.done.count;
}

// Nothing was found unreadable and moved aside.
void expectNothingMovedAside(const fs::path& folder) {
    const std::set<std::string> expected = {"TG2_default.json", "TG2_default.json.bak", "TG2_global.json",
                                            "TG2_global.json.bak"};
    for (const auto& entry : fs::directory_iterator(folder / "data"))
        EXPECT_TRUE(expected.count(entry.path().filename().string())) << entry.path().filename();
}

// Started again on the same stores, as the menu continues a course: on the saved hole, with the
// record as it stood. Returns the resumed run's log.
std::vector<BallLogRow> resume(const fs::path& folder, const CourseRun& before) {
    const std::vector<std::string> again = {"--course", "keep_par", "--hole", std::to_string(before.hole + 1),
                                            "--frames", "600", "--seed", "1"};
    const HeadlessExit resumed = runHeadlessProcess(folder, again, "resumed.log");
    EXPECT_FALSE(resumed.killed);
    EXPECT_EQ(resumed.status, 0);
    const std::vector<BallLogRow> rows = readBallLogRows(folder / "resumed.log");
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const BallLogRow& r) { return r.mode == 0; }))
        << "the resumed ball never came to rest on its hole";
    expectNothingMovedAside(folder);
    const std::optional<json> after = readPlayerStore(folder);
    EXPECT_TRUE(after);
    if (after) {
        const CourseRun resumedRun = runOf(*after);
        EXPECT_EQ(resumedRun.hole, before.hole);
        EXPECT_EQ(resumedRun.strokes, before.strokes);
        EXPECT_EQ(resumedRun.pointcount, before.pointcount);
    }
    return rows;
}

// The whole input's span of frames of hole `hole` (1..18): from its first press to its last
// release; none when the input stops before that hole.
std::optional<std::pair<int, int>> holeFrames(int hole) {
    const InputFileHeader header = readInputFileHeader(kInput);
    const std::vector<int> presses = readPuttFrames(kInput);
    if (static_cast<int>(header.holes.size()) < hole) return std::nullopt;
    std::size_t first = 0;
    for (int h = 0; h + 1 < hole; ++h) first += static_cast<std::size_t>(header.holes[static_cast<std::size_t>(h)]);
    const std::size_t last = first + static_cast<std::size_t>(header.holes[static_cast<std::size_t>(hole - 1)]) - 1;
    if (last >= presses.size()) return std::nullopt;
    return std::pair{presses[first], presses[last] + 6};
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
    const int frames = framesOf(readInputFileHeader(kInput).args);
    ASSERT_GT(frames, 0) << kInput;
    const Kill kill = GetParam();
    std::mt19937 draw(kill.seed);
    const int killAt = std::uniform_int_distribution<int>(kill.from, kill.to > 0 ? kill.to : frames + 300)(draw);
    AfterKill after;
    killRun(folder.path(), killAt, after);
    if (HasFatalFailure() || after.run.hole >= kStoryHoles) return;
    resume(folder.path(), after.run);
}

// Fixed seeds, so a failure comes back on the same frame.
INSTANTIATE_TEST_SUITE_P(Seeds, CourseKill,
                         ::testing::Values(Kill{11, 300, 370}, Kill{23, 300, 0}, Kill{37, 300, 0}, Kill{41, 300, 0},
                                           Kill{59, 300, 0}, Kill{73, 300, 0}),
                         [](const ::testing::TestParamInfo<Kill>& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace

namespace {

// A kill inside a hole of stages, between its first press and its last release, drawn from a seed:
// the store holds the hole's start or the rest it was last made durable at, with the stage the
// machinery had reached there, and the game resumes the ball at that rest on that stage.
struct StagedKill {
    unsigned seed;
    int hole;  // 1..18
    const char* name;
};

void PrintTo(const StagedKill& k, std::ostream* os) { *os << k.name << " seed " << k.seed; }

class CourseKillInStage : public ::testing::TestWithParam<StagedKill> {
protected:
    TestFolder folder;
};

TEST_P(CourseKillInStage, ResumesTheHoleAtItsLastRestOnItsStage) {
    const StagedKill kill = GetParam();
    const auto span = holeFrames(kill.hole);
    if (!span)
        GTEST_SKIP() << kInput.filename().string() << " stops after " << readInputFileHeader(kInput).holes.size()
                     << " holes: no kill inside hole " << kill.hole << " (" << kill.name << ") until the bot's whole "
                     << "run reaches it";
    std::mt19937 draw(kill.seed);
    const int killAt = std::uniform_int_distribution<int>(span->first + kHoldFrames, span->second)(draw);
    AfterKill after;
    killRun(folder.path(), killAt, after);
    if (HasFatalFailure()) return;
    ASSERT_EQ(after.run.hole, kill.hole - 1) << "killed inside the hole, the store stands on it";
    const json& course = after.store.at("course0");
    const int savedStage = course.at("g_state").at(0).get<int>();
    const int savedStroke = course.at("current_stroke").get<int>();
    const double savedX = course.at("current_xp").get<double>(), savedY = course.at("current_yp").get<double>();

    // Where the killed run's ball first rested on the hole, and on which stage: the hole's start.
    const std::vector<BallLogRow> killedRows = readBallLogRows(folder / "killed.log");
    const auto start = std::find_if(killedRows.begin(), killedRows.end(),
                                    [&](const BallLogRow& r) { return r.mode == 0 && r.hole == kill.hole - 1; });
    ASSERT_NE(start, killedRows.end());

    const std::vector<BallLogRow> rows = resume(folder.path(), after.run);
    const auto rest = std::find_if(rows.begin(), rows.end(), [](const BallLogRow& r) { return r.mode == 0; });
    ASSERT_NE(rest, rows.end());
    EXPECT_EQ(rest->hole, kill.hole - 1);
    // Saved at a rest past the first stroke, the ball comes back there on the saved stage (the
    // log keeps 6 digits). Saved at the hole's start, the hole starts as it did: on its tee and
    // first stage, the launched ball settling a few units apart (it comes in on another frame
    // of the course's clock than when the course led on to the hole).
    EXPECT_EQ(rest->stage, savedStroke > 0 ? savedStage : start->stage) << "saved at stroke " << savedStroke;
    EXPECT_EQ(rest->floor, savedStroke > 0 ? rest->floor : start->floor);
    const double near = savedStroke > 0 ? 0.01 : kTeeSettle;
    EXPECT_NEAR(rest->x, savedStroke > 0 ? savedX : start->x, near);
    EXPECT_NEAR(rest->y, savedStroke > 0 ? savedY : start->y, near);
}

// One hole of each group of stages: the station's train and tank, the arena's barriers and
// launch, the science circuit's switches, the cloud tower's hatches and the archive's grids.
INSTANTIATE_TEST_SUITE_P(Holes, CourseKillInStage,
                         ::testing::Values(StagedKill{29, 6, "aquarium3"}, StagedKill{5, 7, "arena1"}, StagedKill{7, 10, "science1"},
                                           StagedKill{13, 14, "cloudcity2"}, StagedKill{17, 18, "archive3"}),
                         [](const ::testing::TestParamInfo<StagedKill>& info) { return std::string(info.param.name); });

// Killed after the last hole's drop, in the end sequence or after its "complete": the store holds
// the course done (every hole scored, the course complete) or, not yet made durable, the last
// hole's start; the game started again reads it as it stood.
class CourseKillAfterEnd : public ::testing::TestWithParam<unsigned> {
protected:
    TestFolder folder;
};

TEST_P(CourseKillAfterEnd, TheFinishedRecordStaysReadable) {
    const InputFileHeader header = readInputFileHeader(kInput);
    if (header.holes.size() < static_cast<std::size_t>(kStoryHoles))
        GTEST_SKIP() << kInput.filename().string() << " stops after " << header.holes.size()
                     << " holes: no kill after the course's end until the bot's whole run reaches it";
    const int frames = framesOf(header.args);
    std::mt19937 draw(GetParam());
    // The input runs on kEndFrames past the last drop, through the end sequence to its
    // "complete"; the kill comes after the drop, up to 300 frames past the input's end.
    const int killAt = std::uniform_int_distribution<int>(frames - kEndFrames + 1, frames + 300)(draw);
    AfterKill after;
    killRun(folder.path(), killAt, after);
    if (HasFatalFailure()) return;
    ASSERT_EQ(after.done.count, kStoryHoles) << "killed before the last drop";
    // Until the finished course is made durable the last hole's start is the last durable point:
    // the course then is not complete yet, and continued, it plays the last hole again.
    if (after.run.hole == kStoryHoles - 1) {
        EXPECT_EQ(after.run.completes, 0);
        resume(folder.path(), after.run);
        return;
    }
    EXPECT_EQ(after.run.hole, kStoryHoles);
    EXPECT_EQ(after.run.completes, 1);

    const HeadlessExit again = runHeadlessProcess(folder.path(), {"--frames", "120", "--seed", "1"}, "again.log");
    EXPECT_EQ(again.status, 0);
    expectNothingMovedAside(folder.path());
    const std::optional<json> store = readPlayerStore(folder.path());
    ASSERT_TRUE(store);
    const CourseRun reread = runOf(*store);
    EXPECT_EQ(reread.hole, after.run.hole);
    EXPECT_EQ(reread.completes, after.run.completes);
    EXPECT_EQ(reread.strokes, after.run.strokes);
    EXPECT_EQ(reread.pointcount, after.run.pointcount);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CourseKillAfterEnd, ::testing::Values(3u, 19u, 31u),
                         [](const ::testing::TestParamInfo<unsigned>& info) { return "seed" + std::to_string(info.param); });

}  // namespace
