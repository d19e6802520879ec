#pragma once
// The ball log as the putt bot reads it: one line of it, and a follower of the file as the game
// appends to it.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "greens/route_goal.h"

namespace greens {

namespace fs = std::filesystem;

inline constexpr int kModeResting = 0, kModeInPlay = 1, kModeCarried = 2, kModeLost = 3;

// One line of the ball log (course/ball_log.h).
struct LogLine {
    int frame = 0, mode = -1, floor = 0;
    double x = 0, y = 0, xv = 0, yv = 0, elevation = 0;
    int hole = 0, stroke = 0, stage = 0;
    bool playing = false;  // the course animation plays
    std::string where;  // "floor x y" as the log wrote them

    greens::BallStep step() const { return {floor, mode == kModeCarried, x, y, xv, yv, elevation, stage}; }
};

std::optional<LogLine> parseLine(const std::string& text);

// Follows the ball log as the game appends to it. Reads at its own offset (pread), because the
// file's descriptors are shared with the forked trials, which append their lines to the same file.
class LogFollower {
public:
    explicit LogFollower(fs::path file) : file_(std::move(file)) {}
    ~LogFollower() {
        if (fd_ >= 0) close(fd_);
    }
    LogFollower(const LogFollower&) = delete;
    LogFollower& operator=(const LogFollower&) = delete;

    // The complete lines written since the last call.
    std::vector<LogLine> readNew() {
        std::vector<LogLine> lines;
        if (fd_ < 0 && (fd_ = open(file_.c_str(), O_RDONLY)) < 0) return lines;
        char buffer[1 << 14];
        for (ssize_t n; (n = pread(fd_, buffer, sizeof buffer, pos_)) > 0;) {
            pos_ += n;
            partial_.append(buffer, static_cast<std::size_t>(n));
        }
        std::size_t start = 0;
        for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1)
            if (auto l = parseLine(partial_.substr(start, end - start))) lines.push_back(*l);
        partial_.erase(0, start);
        return lines;
    }

private:
    fs::path file_;
    int fd_ = -1;
    off_t pos_ = 0;
    std::string partial_;
};

}  // namespace greens
