/*
 * Starts the headless program as a child process and turns the files around a run into values a
 * test can compare. The launcher forks, sends the child's output to a file, waits for it to end or
 * kills it once the ball log reaches a given frame, and reports how it ended. The log and store
 * readers are then pointed at the same folder, while two more readers take the header and the
 * putts of a bot input file. Nothing is kept in memory between calls: the folder on disk links a
 * run to what is read afterwards.
 */
#include "headless_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The frame of the last whole line of the ball log, read from its tail.
int lastLoggedFrame(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Only the last 400 bytes are read, because this is polled while the program runs. Unless the
    // tail begins at the file's start, it must hold two newlines to prove that the line between
    // them is whole; otherwise the answer is 0.
    const std::streamoff from = std::max<std::streamoff>(0, size - 400);
    in.seekg(from);
    std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = tail.rfind('\n');
    if (end == std::string::npos) return 0;
    tail.resize(end);  // leaves out a line still being written
    const size_t start = tail.rfind('\n');
    // Read from the start of the file, the first line has no newline before it.
    if (start == std::string::npos && from > 0) return 0;
    return std::atoi(tail.c_str() + (start == std::string::npos ? 0 : start + 1));
}

}  // namespace

HeadlessExit runHeadlessProcess(const fs::path& folder, const std::vector<std::string>& args, const std::string& log,
                                int killAt) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "ninefloors-headless";
    const fs::path ballLog = folder / log;
    std::vector<std::string> all = {program.string()};
    all.insert(all.end(), args.begin(), args.end());
    for (const std::string& a : {std::string("--data-dir"), (folder / "data").string(), std::string("--ball-log"), ballLog.string()})
        all.push_back(a);
    // These pointers lead into the strings of `all`, so nothing may be added to it from here on.
    // execv needs the null at the end.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (folder / (log + ".out")).string();

    HeadlessExit result;
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit keeps the child from running the test program's
        // exit handlers, and the parent sees status 127.
        _exit(127);
    }
    if (pid < 0) return result;
    int status = 0;
    for (;;) {
        // With a kill pending the call returns at once, so the loop can look at the log; without
        // one it blocks until the child ends.
        const pid_t done = waitpid(pid, &status, killAt > 0 ? WNOHANG : 0);
        if (done == pid) break;
        if (killAt > 0 && lastLoggedFrame(ballLog) >= killAt) {
            kill(pid, SIGKILL);
            killAt = 0;  // now wait for it
            continue;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.lastFrame = lastLoggedFrame(ballLog);
    return result;
}

std::vector<BallLogRow> readBallLogRows(const fs::path& file) {
    std::vector<BallLogRow> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        BallLogRow r;
        std::string skip;
        if (!(row >> r.frame >> r.mode >> r.floor >> r.x >> r.y)) continue;
        for (int i = 0; i < 6; ++i) row >> skip;
        // A killed run's last line may be cut short.
        if (!(row >> r.hole)) continue;
        int stroke = 0;
        // The column after the stage must be there too: a stage of 12 cut short would read as 1.
        if (!(row >> stroke >> r.stage >> skip)) r.stage = -1;
        rows.push_back(r);
    }
    return rows;
}

// Rows of hole and mode 0/1, 1/2, 1/-1 give count 1 and held; a further row 1/0 clears held.
HolesDone holesDone(const std::vector<BallLogRow>& rows) {
    HolesDone done;
    for (const BallLogRow& r : rows) {
        // Resting, in play or lost: the next hole has begun (held or no play: not yet).
        if (r.hole != done.count) done.heldSinceDrop = true;
        else if (r.mode == 0 || r.mode == 1 || r.mode == 3) done.heldSinceDrop = false;
        done.count = r.hole;
    }
    return done;
}

InputFileHeader readInputFileHeader(const fs::path& file) {
    InputFileHeader header;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        std::istringstream words(line.substr(1));
        std::string key;
        words >> key;
        if (key == "args:")
            for (std::string w; words >> w;) header.args.push_back(w);
        else if (key == "strokes:")
            words >> header.strokes;
        else if (key == "holes:")
            for (int n; words >> n;) header.holes.push_back(n);
        else if (key == "end:")
            std::getline(words >> std::ws, header.end);
    }
    return header;
}

std::vector<int> readPuttFrames(const fs::path& file) {
    std::vector<int> frames;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        int frame = 0;
        std::string device, action;
        if (row >> frame >> device >> action && device == "pointer" && action == "down") frames.push_back(frame);
    }
    return frames;
}

std::optional<nlohmann::json> readPlayerStore(const fs::path& folder, const std::string& player) {
    std::ifstream in(folder / "data" / ("TG2_" + player + ".json"));
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error&) {
        return std::nullopt;
    }
}
