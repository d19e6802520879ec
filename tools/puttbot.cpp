// puttbot COURSE HOLES... --out DIR [--jobs N] [--max-strokes N] [--seed N] [--verbose]
// puttbot COURSE --whole --out DIR [--max-strokes N] [--seed N] [--verbose]
// Plays story holes headless through the game itself, in this process: the bot steps a headless
// session of the game (the very frame step of ninefloors-headless) and, at each rest, forks the
// process once per candidate putt, so every trial plays on from the same point of play and costs
// only its own roll. A putt is a press at the middle of the stage, a drag and a release, the way a
// player putts on a touch screen. Per stroke the bot tries a ring of aims at a few pulls, then
// refines around the best two, and keeps the putt that holes the ball or leaves it with the least
// way to go along the hole's route (the "route" of its source: points to pass in order, across
// floors and transfers). What it played is written as DIR/<course>_<hole>.txt, an input file for
// --input whose first lines say how to replay it and in how many strokes it holes, each putt
// followed by a "# then:" comment with how it ended. Holes run in parallel, one process each, at
// most N at once (default 1). --verbose tells every trial on standard error.
// --whole plays the course from its first hole to its end in one run, trying first on each hole
// the putts of DIR/<course>_<hole>.txt, and writes DIR/<course>_whole.txt.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "coursecode/story_holes.h"
#include "enums/courses.h"
#include "greens/bot_log.h"
#include "greens/bot_putts.h"
#include "greens/bot_trial.h"
#include "greens/hole_source.h"
#include "greens/route_goal.h"
#include "runtime/app/headless_run.h"
#include "shell/game_entry.h"

namespace fs = std::filesystem;

namespace {

using namespace greens;

constexpr const char* kCourses[] = {"keep_par", "keep_relic", "stairway_par", "stairway_relic", "cage_par",
                                    "cage_relic"};
constexpr int kStartCap = 900;    // frames for the hole to open and the ball to come to rest
constexpr int kCourseEndFrames = 400;  // after the last drop: the result, the end section and its "complete"
constexpr int kWaitCap = 1500;      // frames a route point that waits gives the course animation to stand

int fail(const std::string& message) {
    std::fprintf(stderr, "puttbot: %s\n", message.c_str());
    return 2;
}

struct Hole {
    std::string course;
    int number = 0;  // from 1
    int par = 0;
    std::vector<greens::RoutePoint> route;
    greens::RoutePoint cup;
};

struct Candidate {
    Putt putt;
    Outcome outcome;
};

// Steps the player from `from` until the course animation stands (a stage played to its end),
// at most kWaitCap frames; the frame it stands on, or the last one stepped.
int awaitStill(Player& player, int from) {
    int last = from;
    while (!player.done() && player.frame() <= from + kWaitCap) {
        for (const LogLine& l : player.step()) {
            last = l.frame;
            if (l.frame > from && !l.playing) return l.frame;
        }
    }
    return last;
}

Putt polar(double angle, double pull) {
    pull = std::clamp(pull, 12.0, 240.0);
    return Putt{pull * std::cos(angle), pull * std::sin(angle), {}};
}

constexpr int kAims = 16;
constexpr double kProgress = 10;   // a putt that shortens the way by less makes no progress
constexpr std::size_t kLookahead = 4;  // rests whose follow-up is searched when no putt makes progress
constexpr double kApart = 20;      // two rests this near on one floor are one

// Where the putt after `c` can bring the ball at best (-1: into the cup): `c` played in a forked
// copy of the game, then from its rest the ring of aims. `trials` counts the follow-ups.
double followUp(Player& player, const Start& from, const Candidate& c, const std::vector<double>& pulls, int& trials) {
    const std::string text = forked(player, [&] {
        const Outcome o = playPutt(player, from, c.putt);
        double best = std::numeric_limits<double>::infinity();
        int tried = 0;
        if (o.holed) best = -1;
        if (o.rested) {
            Start then = from;
            then.next = o.next;
            then.at = (from.goal->waits(from.next, o.next) ? awaitStill(player, o.endFrame) : o.endFrame) + 2;
            for (int i = 0; i < kAims && best > -1; ++i)
                for (double pull : pulls) {
                    ++tried;
                    const Outcome f = tryPutt(player, then, polar(2 * M_PI * i / kAims, pull));
                    if (f.holed) {
                        best = -1;
                        break;
                    }
                    if (f.rested) best = std::min(best, f.score);
                }
        }
        std::ostringstream out;
        out.precision(17);
        out << tried << ' ' << best;
        return out.str();
    });
    std::istringstream in(text);
    int n = 0;
    std::string best;
    if (!(in >> n >> best)) return std::numeric_limits<double>::infinity();
    trials += n;
    return std::strtod(best.c_str(), nullptr);
}

// "floor x y" of two rests: the same place, or near enough to be.
bool sameRest(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    int fa = 0, fb = 0;
    double xa = 0, ya = 0, xb = 0, yb = 0;
    if (!(ia >> fa >> xa >> ya) || !(ib >> fb >> xb >> yb)) return a == b;
    return fa == fb && std::hypot(xa - xb, ya - yb) <= kApart;
}

// The putt to play from `from`: a hint first (a putt that played well here before, taken at once
// when it ends as it did then), then a ring of aims at four pulls, then finer aims and pulls
// around the best two. A putt that holes the ball ends the search. When none gets the ball on
// along the route (a wall in the way, a ledge to get round), with `lookahead` the best few rests
// are weighed by the best putt from each, so the bot sets the ball up for the stroke after.
std::optional<Candidate> search(Player& player, const Start& from, const std::vector<Putt>& hints,
                                const std::vector<double>& pulls, int& trials, bool lookahead, bool verbose) {
    std::vector<Candidate> tried;
    std::set<std::pair<long, long>> seen;  // drags as the input file writes them
    auto holed = [&] { return !tried.empty() && tried.front().outcome.holed; };
    auto consider = [&](const Putt& p) {
        if (holed() || !seen.insert({std::lround(p.dx), std::lround(p.dy)}).second) return;
        ++trials;
        Candidate c{p, tryPutt(player, from, p)};
        if (verbose)
            std::fprintf(stderr, "  trial at %d: drag %.0f %.0f: %s %s score %.1f\n", from.at, p.dx, p.dy,
                         c.outcome.holed     ? "holed"
                         : c.outcome.rested  ? "rests"
                         : c.outcome.lost    ? "lost"
                         : c.outcome.still   ? "still"
                         : c.outcome.strayed ? "strays off the ground"
                                             : "rolling",
                         c.outcome.where.c_str(), c.outcome.score);
        if (!c.outcome.holed && !c.outcome.rested) return;
        tried.push_back(c);
        std::stable_sort(tried.begin(), tried.end(),
                         [](const Candidate& a, const Candidate& b) { return a.outcome.score < b.outcome.score; });
    };
    for (const Putt& h : hints) {
        consider(h);
        // A hint that plays here as it played before is the putt: no search.
        const auto same = std::find_if(tried.begin(), tried.end(), [&](const Candidate& c) {
            return std::lround(c.putt.dx) == std::lround(h.dx) && std::lround(c.putt.dy) == std::lround(h.dy);
        });
        if (same != tried.end() && !h.then.empty() && h.then == (same->outcome.holed ? "holed" : "rests " + same->outcome.where))
            return *same;
    }
    for (int i = 0; i < kAims && !holed(); ++i)
        for (double pull : pulls) consider(polar(2 * M_PI * i / kAims, pull));
    // Refine the best two, each step going on from the best putt found around it.
    std::vector<Putt> starts;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, tried.size()); ++i) starts.push_back(tried[i].putt);
    for (Putt around : starts) {
        for (const double step : {M_PI / 24, M_PI / 48, M_PI / 96}) {
            const double angle = std::atan2(around.dy, around.dx), pull = std::hypot(around.dx, around.dy);
            const Putt near[] = {polar(angle - step, pull), polar(angle + step, pull), polar(angle, pull * 0.8),
                                 polar(angle, pull * 1.25)};
            for (const Putt& p : near) consider(p);
            for (const Candidate& c : tried) {
                const bool isNear = std::any_of(std::begin(near), std::end(near), [&](const Putt& p) {
                    return std::lround(p.dx) == std::lround(c.putt.dx) && std::lround(p.dy) == std::lround(c.putt.dy);
                });
                if (isNear || (std::lround(c.putt.dx) == std::lround(around.dx) && std::lround(c.putt.dy) == std::lround(around.dy))) {
                    around = c.putt;
                    break;
                }
            }
        }
    }
    if (tried.empty()) return std::nullopt;
    // No putt gets on: the best few rests, each scored by the best putt from it instead.
    if (lookahead && !holed() && tried.front().outcome.score > from.score - kProgress) {
        std::vector<const Candidate*> rests;
        for (const Candidate& c : tried) {
            if (rests.size() >= kLookahead) break;
            if (std::none_of(rests.begin(), rests.end(), [&](const Candidate* r) { return sameRest(r->outcome.where, c.outcome.where); }))
                rests.push_back(&c);
        }
        const Candidate* chosen = nullptr;
        double best = std::numeric_limits<double>::infinity();
        for (const Candidate* c : rests) {
            const double then = followUp(player, from, *c, pulls, trials);
            if (verbose)
                std::fprintf(stderr, "  lookahead at %d: drag %.0f %.0f rests %s, then at best %.1f\n", from.at, c->putt.dx,
                             c->putt.dy, c->outcome.where.c_str(), then);
            if (then < best) best = then, chosen = c;
        }
        if (chosen) return *chosen;
    }
    return tried.front();
}

struct HoleResult {
    int strokes = 0;
    bool holed = false;      // the hole, or with --whole the course to its end
    bool endsHoled = false;  // the file's last putt drops the ball in
    double seconds = 0, cpuSeconds = 0;
    int trials = 0;
    int frames = 0;      // to replay it: up to the drop, or the last rest
    std::string where;   // where the ball rests after the last stroke, when not holed
    std::string input;
    std::vector<int> holeStrokes;  // --whole: per hole
    std::string mismatch;  // a putt that played otherwise than in its trial (the game is not repeatable)
};

double cpuSeconds() {
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) + seconds(children.ru_stime);
}

struct Settings {
    fs::path out;
    int maxStrokes = 12;
    int seed = 1;
    bool verbose = false;  // every trial on standard error
};

// The first line after `from` where the ball rests on `hole`, stepping the player; none when it
// does not within `cap` frames. The lines of the hole on the way are added to `seen`.
std::optional<LogLine> awaitRest(Player& player, int from, int hole, int cap, std::vector<LogLine>* seen = nullptr) {
    while (!player.done() && player.frame() <= from + cap) {
        for (const LogLine& l : player.step()) {
            if (seen && l.frame > from && l.hole == hole) seen->push_back(l);
            if (l.frame > from && l.mode == kModeResting && l.hole == hole) return l;
            if (l.frame > from + cap) return std::nullopt;
        }
    }
    return std::nullopt;
}

// Trials a hole may have used and still weigh the rests by their follow-ups (some 15 to 25 s of
// one core). Counted in trials, not seconds, so that the bot plays the same on a busy machine.
constexpr int kLookaheadTrials = 1000;

// Plays holes from `first` (index) on in one session: one hole, or with `whole` the course to its
// end. `hints[hole index]` are the putts that played well on a hole before, stroke by stroke.
HoleResult playHoles(const Settings& s, const std::string& course, const std::vector<Hole>& holes, int first,
                     bool whole, const fs::path& work, const std::vector<std::vector<Putt>>& hints,
                     const std::vector<double>& pulls) {
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = cpuSeconds();
    HoleResult r;
    std::vector<std::string> args = {"--frames", "1000000", "--course", course, "--seed", std::to_string(s.seed),
                                     "--ball-log", (work / "ball.txt").string()};
    if (!whole) args.insert(args.end(), {"--hole", std::to_string(first + 1)});
    Player player(args, work / "ball.txt");
    if (!player.error().empty()) {
        std::fprintf(stderr, "puttbot: the game does not start: %s\n", player.error().c_str());
        _exit(2);
    }
    std::ostringstream played;
    std::tuple<std::string, int, int> atDrop;  // input, frames and strokes at the last drop
    int hole = first, strokes = 0;
    std::vector<LogLine> launch;  // the ball's way from the hole's start to its first rest
    std::optional<LogLine> rest = awaitRest(player, 0, hole, kStartCap, &launch);
    greens::Goal goal;
    Start from;
    int holeTrialsStarted = 0;
    auto startHole = [&] {
        const Hole& h = holes[static_cast<std::size_t>(hole)];
        goal = greens::makeGoal(h.route, h.cup);
        // A launch may carry the ball along the route's first points (down a tower of floors).
        std::size_t next = 0;
        for (std::size_t i = 1; i < launch.size(); ++i) next = goal.follow(next, launch[i - 1].step(), launch[i].step());
        launch.clear();
        from = {&goal, hole, next, 0, goal.distance(next, rest->floor, rest->x, rest->y)};
        holeTrialsStarted = r.trials;
    };
    if (rest) startHole();
    while (rest && strokes < s.maxStrokes) {
        from.at = rest->frame + 2;
        std::vector<Putt> hint;
        const auto& known = hints[static_cast<std::size_t>(hole)];
        if (static_cast<std::size_t>(strokes) < known.size()) hint.push_back(known[static_cast<std::size_t>(strokes)]);
        const bool lookahead = r.trials - holeTrialsStarted < kLookaheadTrials;
        const auto best = search(player, from, hint, pulls, r.trials, lookahead, s.verbose);
        if (!best) break;  // no putt brings the ball to rest
        const Outcome o = playPutt(player, from, best->putt);
        if (o.endFrame != best->outcome.endFrame || o.holed != best->outcome.holed || o.where != best->outcome.where)
            r.mismatch = "hole " + std::to_string(hole + 1) + " stroke " + std::to_string(strokes + 1);
        played << puttText(from.at, best->putt) << "# then: " << (o.holed ? "holed" : "rests " + o.where) << "\n";
        ++strokes;
        ++r.strokes;
        r.frames = o.endFrame + 1;
        if (o.holed) {
            r.holeStrokes.push_back(o.strokes);
            atDrop = {played.str(), r.frames, r.strokes};
            strokes = 0;
            ++hole;
            if (!whole || hole >= nf::kStoryHoles) {
                r.holed = true;
                break;
            }
            rest = awaitRest(player, o.endFrame, hole, kStartCap, &launch);
            if (rest) startHole();
            continue;
        }
        if (!o.rested) break;
        rest->frame = goal.waits(from.next, o.next) ? awaitStill(player, o.endFrame) : o.endFrame;
        r.frames = rest->frame + 1;
        from.next = o.next;
        from.score = o.score;
        r.where = o.where;
    }
    r.input = played.str();
    r.endsHoled = r.holed;
    if (whole && r.holed) r.frames += kCourseEndFrames;
    // A course run that stops on a hole keeps only the holes it holed, so its file plays those
    // and does not change with the hole it could not finish.
    if (whole && !r.holed && !r.holeStrokes.empty()) {
        std::tie(r.input, r.frames, r.strokes) = atDrop;
        r.endsHoled = true;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    r.cpuSeconds = cpuSeconds() - cpuStarted;
    return r;
}

// The pulls of the ring of aims. The search is greedy, so a hole that one set leaves short is
// played again with the next.
const std::vector<double> kPullSets[] = {{22, 45, 90, 170}, {30, 60, 100, 170}, {25, 45, 70, 110, 170}};
constexpr double kHoleCpuBudget = 20;  // seconds of one core: no further set is tried after it

// One hole played with one set of pulls in a child process, so that each game starts fresh (the
// game keeps state of its own between sessions of one process).
HoleResult playHoleApart(const Settings& s, const std::string& course, const std::vector<Hole>& holes, int index,
                         const fs::path& work, const std::vector<std::vector<Putt>>& hints,
                         const std::vector<double>& pulls) {
    const fs::path file = work / "result.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const HoleResult r = playHoles(s, course, holes, index, false, work, hints, pulls);
        std::ofstream out(file, std::ios::trunc);
        out.precision(17);
        out << r.holed << ' ' << r.strokes << ' ' << r.frames << ' ' << r.seconds << ' ' << r.cpuSeconds << ' '
            << r.trials << '\n' << r.where << '\n' << r.mismatch << '\n' << r.input;
        out.close();
        _exit(out ? 0 : 1);
    }
    HoleResult r;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    std::ifstream in(file);
    in >> r.holed >> r.strokes >> r.frames >> r.seconds >> r.cpuSeconds >> r.trials;
    in.ignore(1);
    std::getline(in, r.where);
    std::getline(in, r.mismatch);
    std::ostringstream rest;
    rest << in.rdbuf();
    r.input = rest.str();
    r.endsHoled = r.holed;
    return r;
}

// One hole, with each set of pulls in turn until one holes it within par (or the budget is spent);
// the fewest strokes win, holed before not holed.
HoleResult playHole(const Settings& s, const std::string& course, const std::vector<Hole>& holes, int index,
                    const fs::path& work, const std::vector<std::vector<Putt>>& hints) {
    HoleResult best;
    double seconds = 0, cpu = 0;
    int trials = 0;
    for (const std::vector<double>& pulls : kPullSets) {
        const HoleResult r = playHoleApart(s, course, holes, index, work, hints, pulls);
        seconds += r.seconds, cpu += r.cpuSeconds, trials += r.trials;
        const bool better = best.input.empty() || (r.holed && !best.holed) || (r.holed == best.holed && r.strokes < best.strokes);
        if (better && !r.input.empty()) best = r;
        if ((best.holed && best.strokes <= holes[static_cast<std::size_t>(index)].par) || cpu > kHoleCpuBudget) break;
    }
    best.seconds = seconds, best.cpuSeconds = cpu, best.trials = trials;
    return best;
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

void writeWhole(const Settings& s, const std::string& course, int par, const HoleResult& r) {
    std::ofstream out(s.out / (course + "_whole.txt"), std::ios::trunc);
    char line[256];
    std::snprintf(line, sizeof line, "%s from hole 1: %s after %zu holes in %d strokes (par of the holes %d), %.1f s (cpu %.1f s), %d trials",
                  course.c_str(), r.holed ? "complete" : "stopped", r.holeStrokes.size(), r.strokes, par, r.seconds,
                  r.cpuSeconds, r.trials);
    out << "# " << line << "\n";
    out << "# args: --course " << course << " --seed " << s.seed << " --frames " << r.frames << "\n";
    out << "# holes:";
    for (int n : r.holeStrokes) out << " " << n;
    out << "\n# strokes: " << r.strokes << "\n";
    out << "# end: " << (r.endsHoled ? "holed" : "rests " + r.where) << "\n";
    out << r.input;
    std::printf("%s\n", line);
}

int courseId(const std::string& course) {
    for (int i = 0; i < 6; ++i)
        if (course == kCourses[i]) return i;
    return -1;
}

// Par and goal of every hole of a story course, from its hole table and hole sources.
std::optional<std::vector<Hole>> findHoles(const std::string& course, std::string& error) {
    const int id = courseId(course);
    if (id < 0) return error = "course " + course + " is not a story course", std::nullopt;
    nf::HoleTable table;
    const auto& rows = nf::FillHoleTable(id / 2, table);
    std::vector<Hole> holes(nf::kStoryHoles);
    std::vector<bool> found(nf::kStoryHoles, false);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(NF_ASSET_DIR) / "holes", ec)) {
        if (!entry.is_directory()) continue;
        try {
            const greens::LocationSource loc = greens::loadLocation(entry.path().string());
            if (loc.location != id / 2) continue;
            for (const greens::HoleSource& src : loc.holes) {
                const std::size_t i = static_cast<std::size_t>(src.index);
                if (i >= holes.size()) continue;
                Hole& h = holes[i];
                h.course = course;
                h.number = src.index + 1;
                h.par = rows[i].asInt(nf::HParam::holepar);
                greens::RoutePoint cup{rows[i].asInt(nf::HParam::holefloor), 0, 0};
                for (const greens::ZoneSource& z : src.zones)
                    if (z.name == "hole01") cup.x = z.x, cup.y = z.y;
                h.route = src.route;
                h.cup = cup;
                found[i] = true;
            }
        } catch (const std::exception& e) {
            return error = e.what(), std::nullopt;
        }
    }
    for (int i = 0; i < nf::kStoryHoles; ++i)
        if (!found[static_cast<std::size_t>(i)])
            return error = course + " hole " + std::to_string(i + 1) + " has no hole source to aim at", std::nullopt;
    return holes;
}

fs::path workFolder(int hole) {
    const fs::path work = fs::temp_directory_path() / ("puttbot_" + std::to_string(getpid()) + "_" + std::to_string(hole));
    fs::create_directories(work);
    return work;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    int jobs = 1;
    bool whole = false;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue) s.out = argv[++i];
        else if (a == "--jobs" && hasValue) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--max-strokes" && hasValue) s.maxStrokes = std::max(1, std::atoi(argv[++i]));
        else if (a == "--seed" && hasValue) s.seed = std::atoi(argv[++i]);
        else if (a == "--whole") whole = true;
        else if (a == "--verbose") s.verbose = true;
        else if (a.rfind("--", 0) == 0) return fail("unknown or incomplete option " + a);
        else words.push_back(a);
    }
    if (words.empty() || s.out.empty() || (whole ? words.size() != 1 : words.size() < 2))
        return fail("usage: puttbot COURSE HOLES... --out DIR [--jobs N] [--max-strokes N] [--seed N] [--verbose]\n"
                    "       puttbot COURSE --whole --out DIR [--max-strokes N] [--seed N]");
    std::string error;
    const auto holes = findHoles(words[0], error);
    if (!holes) return fail(error);
    std::vector<int> chosen;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const int n = std::atoi(words[i].c_str());
        if (n < 1 || n > nf::kStoryHoles) return fail("hole " + words[i] + " is not 1 to 18");
        chosen.push_back(n - 1);
    }
    std::error_code ec;
    fs::create_directories(s.out, ec);
    if (!fs::is_directory(s.out)) return fail("cannot make " + s.out.string());

    std::vector<std::vector<Putt>> hints(nf::kStoryHoles);
    if (whole) {
        int par = 0;
        for (int i = 0; i < nf::kStoryHoles; ++i) {
            hints[static_cast<std::size_t>(i)] = readPutts(s.out / (words[0] + "_" + std::to_string(i + 1) + ".txt"));
            par += (*holes)[static_cast<std::size_t>(i)].par;
        }
        const fs::path work = workFolder(0);
        const HoleResult r = playHoles(s, words[0], *holes, 0, true, work, hints, kPullSets[0]);
        fs::remove_all(work);
        writeWhole(s, words[0], par, r);
        if (!r.mismatch.empty()) std::printf("  (a putt played otherwise than its trial: %s)\n", r.mismatch.c_str());
        return r.holed ? 0 : 1;
    }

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
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        while (static_cast<int>(running.size()) >= jobs) reap();
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0) return fail("cannot start a hole");
        if (pid == 0) {
            const Hole& hole = (*holes)[static_cast<std::size_t>(chosen[i])];
            const fs::path work = workFolder(hole.number);
            const HoleResult r = playHole(s, words[0], *holes, chosen[i], work, hints);
            fs::remove_all(work);
            writeReplay(s, hole, r);
            std::printf("%s\n", report(hole, r).c_str());
            if (!r.mismatch.empty()) std::printf("  (a putt played otherwise than its trial: %s)\n", r.mismatch.c_str());
            std::fflush(stdout);
            _exit(r.holed ? 0 : 1);
        }
        running[pid] = i;
    }
    while (!running.empty()) reap();
    return failures == 0 ? 0 : 1;
}
