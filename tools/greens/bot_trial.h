#pragma once
// The putt bot's trials: the game stepped in the bot's process, a putt played in it and judged
// line by line from the ball log, and the same played in a forked copy of the game.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "greens/bot_log.h"
#include "greens/bot_putts.h"
#include "greens/route_goal.h"
#include "runtime/app/headless_run.h"
#include "shell/game_entry.h"

namespace greens {

namespace fs = std::filesystem;

inline constexpr int kRollCap = 450;     // frames a putt may roll (transfers included) before the trial gives up on it
inline constexpr int kStillFrames = 20;  // a ball not in play this long after the release never will be

// The game stepped in this process, with the putts queued for their frames.
class Player {
public:
    Player(std::vector<std::string> args, const fs::path& log)
        : args_(std::move(args)), views_(args_.begin(), args_.end()), session_(views_, nf::makeGame, errors_), log_(log) {}

    const std::string& error() const { return session_.error(); }
    bool done() const { return session_.done(); }
    int frame() const { return session_.frame(); }

    // Queues a putt pressed on `frame`.
    void putt(int frame, const Putt& p) {
        const rt::InputScript script = rt::parseInputScript(puttText(frame, p), "putt");
        queued_.insert(queued_.end(), script.events.begin(), script.events.end());
    }

    // Steps one frame; the log lines it wrote.
    std::vector<LogLine> step() {
        const int next = session_.frame() + 1;
        std::vector<rt::ScriptEvent> now;
        for (auto it = queued_.begin(); it != queued_.end();) {
            if (it->frame == next) {
                now.push_back(*it);
                it = queued_.erase(it);
            } else {
                ++it;
            }
        }
        session_.step(now);
        return log_.readNew();
    }

    // Skips what forked trials appended to the log.
    void skipTrials() { log_.readNew(); }

private:
    std::vector<std::string> args_;
    std::vector<std::string_view> views_;
    std::ostringstream errors_;
    rt::HeadlessSession session_;
    LogFollower log_;
    std::vector<rt::ScriptEvent> queued_;
};

// How a putt ended, followed line by line from its release.
struct Outcome {
    bool holed = false, rested = false, lost = false, still = false;
    bool strayed = false;  // it left a leg of the route that keeps to the ground
    int endFrame = 0;      // the frame the ball came to rest or dropped in
    int strokes = 0;       // the hole's strokes when it dropped in
    std::size_t next = 0;  // the first point of the goal's way not yet passed
    std::string where;     // where it rests
    double score = std::numeric_limits<double>::infinity();  // lower is better
    bool decided() const { return holed || rested || lost || still || strayed; }
};

// Where a putt is played from.
struct Start {
    const greens::Goal* goal = nullptr;
    int hole = 0;          // index
    std::size_t next = 0;  // the first point of the goal's way the ball has not passed
    int at = 0;            // the frame the press comes
    double score = std::numeric_limits<double>::infinity();  // the way still to go from the rest
};

// Plays `putt` from `from` until its end is known or it rolls too long.
Outcome playPutt(Player& player, const Start& from, const Putt& putt);

// Runs `play` on a forked copy of the game and returns the text it gave back: the player is left
// as it was (what the copy wrote to the ball log is skipped). Empty when the copy could not run.
template <class Play>
std::string forked(Player& player, Play&& play) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(channel[0]);
        close(channel[1]);
        return {};
    }
    if (pid == 0) {
        close(channel[0]);
        // The game's traces of a trial are noise; the putt played for real traces them once.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 2);
        const std::string out = play();
        const ssize_t written = write(channel[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    player.skipTrials();
    return text;
}

// The putt played in a forked copy of the game.
Outcome tryPutt(Player& player, const Start& from, const Putt& putt);

}  // namespace greens
