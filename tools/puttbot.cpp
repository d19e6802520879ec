// puttbot COURSE HOLES... --out DIR [--jobs N] [--max-strokes N] [--seed N] [--headless PROGRAM]
// Plays story holes headless through the game itself: every trial is a run of the headless
// program (the sibling ninefloors-headless unless --headless names another) with the input played
// so far plus one candidate putt, read back from its ball log. A putt is a press at the middle of
// the stage, a drag and a release, the way a player putts on a touch screen. Per stroke the bot
// tries a ring of aims, then pulls along the best aim, then refines around the best, and keeps the putt that holes
// the ball or leaves it resting nearest the cup. What it played is written as DIR/<course>_<hole>.txt,
// an input file for --input whose first lines say how to replay it and in how many strokes it holes.
// Holes run in parallel, one process each, at most N at once (default 1).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "coursecode/story_holes.h"
#include "enums/courses.h"
#include "greens/hole_source.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kCourses[] = {"keep_par", "keep_relic", "stairway_par", "stairway_relic", "cage_par",
                                    "cage_relic"};
constexpr double kStageMidX = 1218, kStageMidY = 562;
constexpr int kRollCap = 330;     // frames a putt may roll before the trial gives up on it
constexpr int kStartCap = 900;    // frames for the hole to open and the ball to come to rest
constexpr int kHoldFrames = 6;    // the press is held long enough for the release to fire
constexpr int kModeResting = 0, kModeInPlay = 1, kModeHeld = 2, kModeLost = 3;

int fail(const std::string& message) {
    std::fprintf(stderr, "puttbot: %s\n", message.c_str());
    return 2;
}

struct LogLine {
    int frame = 0, mode = -1, floor = 0;
    double x = 0, y = 0, z = 0;
    std::string where;  // "floor x y" as the log wrote them
};

std::vector<LogLine> readLog(const fs::path& file) {
    std::vector<LogLine> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        std::istringstream row(text);
        LogLine l;
        std::string floor, x, y;
        if (!(row >> l.frame >> l.mode >> floor >> x >> y >> l.z)) continue;
        l.floor = std::atoi(floor.c_str());
        l.x = std::atof(x.c_str());
        l.y = std::atof(y.c_str());
        l.where = floor + " " + x + " " + y;
        lines.push_back(l);
    }
    return lines;
}

// One putt: the drag from the middle of the stage, as a vector in stage pixels.
struct Putt {
    double dx = 0, dy = 0;
};

void writePutt(std::ostream& out, int frame, const Putt& p) {
    const auto at = [](double v) { return std::lround(v); };
    out << frame << " pointer down " << at(kStageMidX) << " " << at(kStageMidY) << "\n";
    out << frame + 1 << " pointer move " << at(kStageMidX + p.dx / 3) << " " << at(kStageMidY + p.dy / 3) << "\n";
    out << frame + 2 << " pointer move " << at(kStageMidX + p.dx) << " " << at(kStageMidY + p.dy) << "\n";
    out << frame + kHoldFrames << " pointer up " << at(kStageMidX + p.dx) << " " << at(kStageMidY + p.dy) << "\n";
}

struct Hole {
    std::string course;
    int number = 0;  // from 1
    int par = 0;
    int cupFloor = 0;
    double cupX = 0, cupY = 0;
};

struct Settings {
    std::string headless;
    fs::path out;
    int maxStrokes = 12;
    int seed = 1;
};

// Runs the headless program on one input file; returns its ball log.
std::optional<std::vector<LogLine>> play(const Settings& s, const Hole& hole, const std::string& input, int frames,
                                         const fs::path& work) {
    const fs::path inputFile = work / "input.txt", logFile = work / "ball.txt";
    {
        std::ofstream out(inputFile, std::ios::trunc);
        out << input;
    }
    std::vector<std::string> args = {s.headless, "--frames", std::to_string(frames), "--course", hole.course,
                                     "--hole", std::to_string(hole.number), "--seed", std::to_string(s.seed),
                                     "--input", inputFile.string(), "--ball-log", logFile.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, s.headless.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return readLog(logFile);
}

// How a trial ended, from the frame its putt was released on.
struct Outcome {
    bool holed = false;
    bool rested = false;
    int restFrame = 0;  // the frame the ball came to rest or dropped in
    std::string where;  // where it rests
    double score = 1e9;  // lower is better
};

Outcome judge(const std::vector<LogLine>& log, const Hole& hole, int released) {
    Outcome o;
    bool moved = false, lost = false;
    for (const LogLine& l : log) {
        if (l.frame <= released) continue;
        if (l.mode == kModeInPlay) moved = true;
        if (l.mode == kModeLost) lost = true;
        if (moved && l.mode == kModeHeld) {
            o.holed = true;
            o.restFrame = l.frame;
            o.score = -1;
            return o;
        }
        if (moved && l.mode == kModeResting) {
            o.rested = true;
            o.restFrame = l.frame;
            o.where = l.where;
            const double d = std::hypot(l.x - hole.cupX, l.y - hole.cupY);
            o.score = (lost ? 1e6 : 0) + d + 400.0 * std::abs(l.floor - hole.cupFloor);
            return o;
        }
    }
    return o;  // never moved, or still rolling at the end
}

// The first frame after `from` the ball rests in play, or 0.
int firstRest(const std::vector<LogLine>& log, int from) {
    for (const LogLine& l : log)
        if (l.frame > from && l.mode == kModeResting) return l.frame;
    return 0;
}

struct HoleResult {
    int strokes = 0;
    bool holed = false;
    double seconds = 0;     // wall time
    double cpuSeconds = 0;  // of the hole's trial runs
    int trials = 0;
    int frames = 0;
    std::string where;  // where the ball rests after the last stroke, when not holed
    std::string input;
};

HoleResult playHole(const Settings& s, const Hole& hole, const fs::path& work) {
    const auto started = std::chrono::steady_clock::now();
    HoleResult r;
    const auto opened = play(s, hole, "", kStartCap, work);
    if (!opened) {
        // Without a working headless program every trial would look like a putt that never moved.
        std::fprintf(stderr, "puttbot: %s did not run to its end\n", s.headless.c_str());
        fs::remove_all(work);
        _exit(2);
    }
    int rest = firstRest(*opened, 0);
    std::string played;
    while (rest > 0 && r.strokes < s.maxStrokes) {
        const int at = rest + 2;
        const int released = at + kHoldFrames;
        auto trial = [&](const Putt& p) {
            std::ostringstream in;
            in << played;
            writePutt(in, at, p);
            ++r.trials;
            const auto log = play(s, hole, in.str(), released + kRollCap, work);
            return log ? judge(*log, hole, released) : Outcome{};
        };
        Putt best;
        Outcome bestOutcome;
        auto consider = [&](double angle, double pull) {
            if (bestOutcome.holed) return;
            const Putt p{pull * std::cos(angle), pull * std::sin(angle)};
            const Outcome o = trial(p);
            if ((o.holed || o.rested) && o.score < bestOutcome.score) best = p, bestOutcome = o;
        };
        // A ring of aims at a middling pull, then the pulls along the best aim, then finer
        // aims and pulls either side of the best so far.
        constexpr int kAims = 12;
        for (int i = 0; i < kAims; ++i) consider(2 * M_PI * i / kAims, 40);
        auto bestAngle = [&] { return std::atan2(best.dy, best.dx); };
        auto bestPull = [&] { return std::hypot(best.dx, best.dy); };
        const double aim = bestAngle();
        for (double pull : {16.0, 24.0, 60.0, 90.0, 140.0}) consider(aim, pull);
        for (double step : {M_PI / 12, M_PI / 24, M_PI / 48}) {
            const double angle = bestAngle(), pull = bestPull();
            for (double da : {-step, step}) consider(angle + da, pull);
            for (double f : {0.85, 1.15}) consider(angle, std::clamp(pull * f, 14.0, 230.0));
        }
        if (!bestOutcome.holed && !bestOutcome.rested) break;  // no putt moves the ball to rest
        std::ostringstream in;
        in << played;
        writePutt(in, at, best);
        played = in.str();
        ++r.strokes;
        r.frames = bestOutcome.restFrame + 1;
        if (bestOutcome.holed) {
            r.holed = true;
            break;
        }
        rest = bestOutcome.restFrame;
        r.where = bestOutcome.where;
    }
    r.input = played;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    rusage used{};
    getrusage(RUSAGE_CHILDREN, &used);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    r.cpuSeconds = seconds(used.ru_utime) + seconds(used.ru_stime);
    return r;
}

std::string report(const Hole& hole, const HoleResult& r) {
    char line[256];
    std::snprintf(line, sizeof line, "%s %d: %s in %d strokes, par %d (%+d), %.1f s (cpu %.1f s), %d trials",
                  hole.course.c_str(), hole.number, r.holed ? "holed" : "not holed", r.strokes, hole.par,
                  r.strokes - hole.par, r.seconds, r.cpuSeconds, r.trials);
    return line;
}

void writeReplay(const Settings& s, const Hole& hole, const HoleResult& r) {
    std::ofstream out(s.out / (hole.course + "_" + std::to_string(hole.number) + ".txt"), std::ios::trunc);
    out << "# " << report(hole, r) << "\n";
    out << "# args: --course " << hole.course << " --hole " << hole.number << " --seed " << s.seed << " --frames "
        << r.frames << "\n";
    out << "# strokes: " << r.strokes << "\n";
    out << "# end: " << (r.holed ? "holed" : "rests " + r.where) << "\n";
    out << r.input;
}

// The cup and par of a story hole, from its location's hole source and hole table.
std::optional<Hole> findHole(const std::string& course, int number, std::string& error) {
    int id = -1;
    for (int i = 0; i < 6; ++i)
        if (course == kCourses[i]) id = i;
    if (id < 0) return error = "course " + course + " is not a story course", std::nullopt;
    if (number < 1 || number > nf::kStoryHoles) return error = "hole " + std::to_string(number) + " is not 1 to 18", std::nullopt;
    Hole h{course, number};
    nf::HoleTable table;
    const nf::HoleRecord& row = nf::FillHoleTable(id / 2, table)[static_cast<std::size_t>(number - 1)];
    h.par = row.asInt(nf::HParam::holepar);
    h.cupFloor = row.asInt(nf::HParam::holefloor);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(NF_ASSET_DIR) / "holes", ec)) {
        if (!entry.is_directory()) continue;
        try {
            const greens::LocationSource loc = greens::loadLocation(entry.path().string());
            if (loc.location != id / 2) continue;
            for (const greens::HoleSource& src : loc.holes) {
                if (src.index != number - 1) continue;
                for (const greens::ZoneSource& z : src.zones)
                    if (z.name == "hole01") h.cupX = z.x, h.cupY = z.y;
                return h;
            }
        } catch (const std::exception& e) {
            return error = e.what(), std::nullopt;
        }
    }
    return error = course + " hole " + std::to_string(number) + " has no hole source to aim at", std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    int jobs = 1;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue) s.out = argv[++i];
        else if (a == "--jobs" && hasValue) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--max-strokes" && hasValue) s.maxStrokes = std::max(1, std::atoi(argv[++i]));
        else if (a == "--seed" && hasValue) s.seed = std::atoi(argv[++i]);
        else if (a == "--headless" && hasValue) s.headless = argv[++i];
        else if (a.rfind("--", 0) == 0) return fail("unknown or incomplete option " + a);
        else words.push_back(a);
    }
    if (words.size() < 2 || s.out.empty())
        return fail("usage: puttbot COURSE HOLES... --out DIR [--jobs N] [--max-strokes N] [--seed N] [--headless PROGRAM]");
    if (s.headless.empty()) s.headless = (fs::read_symlink("/proc/self/exe").parent_path() / "ninefloors-headless").string();
    std::vector<Hole> holes;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string error;
        const auto hole = findHole(words[0], std::atoi(words[i].c_str()), error);
        if (!hole) return fail(error);
        holes.push_back(*hole);
    }
    std::error_code ec;
    fs::create_directories(s.out, ec);
    if (!fs::is_directory(s.out)) return fail("cannot make " + s.out.string());

    // One child per hole, each in a work folder of its own; each prints its report line.
    std::map<pid_t, std::size_t> running;
    int failures = 0;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid <= 0) return;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
        running.erase(pid);
    };
    for (std::size_t i = 0; i < holes.size(); ++i) {
        while (static_cast<int>(running.size()) >= jobs) reap();
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0) return fail("cannot start a hole");
        if (pid == 0) {
            const fs::path work = fs::temp_directory_path() /
                                  ("puttbot_" + std::to_string(getpid()) + "_" + std::to_string(holes[i].number));
            fs::create_directories(work);
            const HoleResult r = playHole(s, holes[i], work);
            fs::remove_all(work);
            writeReplay(s, holes[i], r);
            std::printf("%s\n", report(holes[i], r).c_str());
            std::fflush(stdout);
            _exit(r.holed ? 0 : 1);
        }
        running[pid] = i;
    }
    while (!running.empty()) reap();
    return failures == 0 ? 0 : 1;
}
