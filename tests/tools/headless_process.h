#pragma once
// The headless program run as a real process from a test, the way a player's device runs the
// game: its stores in a folder of the test's own, its ball log beside them, and, for crash tests,
// killed with SIGKILL once its ball log reaches a frame. And the player's store as the program
// left it on disk.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct HeadlessExit {
    bool killed = false;  // ended by the SIGKILL the test sent
    int status = -1;      // exit status when it ended by itself
    int lastFrame = 0;    // the last frame its ball log holds (0: none)
};

// Runs build/ninefloors-headless (the sibling of the test program) with `args` plus
// --data-dir FOLDER/data and --ball-log FOLDER/<log>; its output goes to FOLDER/<log>.out. With
// `killAt` above 0 the process is killed with SIGKILL as soon as its ball log holds that frame.
HeadlessExit runHeadlessProcess(const std::filesystem::path& folder, const std::vector<std::string>& args,
                                const std::string& log, int killAt = 0);

// One line of a ball log (frame mode floor x y z xv yv zv size elevation hole stroke stage playing), modes as
// the course writes them.
struct BallLogRow {
    int frame = 0;
    int mode = -1;  // -1 no play, 0 resting, 1 in play, 2 held, 3 lost
    int floor = 0;
    double x = 0, y = 0;
    int hole = 0;   // the course's current hole index, moving on as the ball drops into the cup
    int stage = -1; // the hole's stage (its machinery's state slot 0); -1 on a line cut short
};
std::vector<BallLogRow> readBallLogRows(const std::filesystem::path& file);

// The holes a log shows done: the hole index of its last row, and whether the ball has been held
// (or out of play) ever since it last dropped into a cup: the next hole has not begun play.
struct HolesDone {
    int count = 0;
    bool heldSinceDrop = false;
};
HolesDone holesDone(const std::vector<BallLogRow>& rows);

// What a bot input file's header says, line by line.
struct InputFileHeader {
    std::vector<std::string> args;  // "# args:"
    int strokes = -1;               // "# strokes:"
    std::vector<int> holes;         // "# holes:" of a whole course: strokes per hole
    std::string end;                // "# end:": "holed", or "rests FLOOR X Y" as the ball log writes them
};
InputFileHeader readInputFileHeader(const std::filesystem::path& file);

// The frames of the presses of a bot input file's putts, in order.
std::vector<int> readPuttFrames(const std::filesystem::path& file);

// The player's store file in FOLDER/data, parsed; nothing when it is missing or does not parse.
std::optional<nlohmann::json> readPlayerStore(const std::filesystem::path& folder, const std::string& player = "default");
