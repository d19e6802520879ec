#pragma once
// Command-line arguments of the two programs.
//   Both:          --size WxH   --data-dir DIR   --seed N   --player ID
//   Headless only: --frames N   --snapshot FRAME:FILE.png (repeatable)   --input FILE
// --frames is required by the headless runner. Frames are numbered from 1. Any other "--name value"
// pair belongs to the game, which is asked about it before it starts (Game::option).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app/window.h"

namespace rt {

struct Snapshot {
    int frame = 0;
    std::filesystem::path file;
};

struct GameOption {
    std::string name;  // with its dashes
    std::string value;
};

struct RunOptions {
    int frames = 0;
    std::vector<Snapshot> snapshots;  // in the order given
    std::optional<Size> size;  // the window's drawing area or the snapshots' size
    std::filesystem::path dataDir;  // empty: the platform's folder (window) or memory (headless)
    std::filesystem::path inputFile;  // empty: none
    std::optional<std::uint64_t> seed;
    std::string player;  // empty: the profile file or the local player
    std::vector<GameOption> gameOptions;  // in the order given
};

struct ParsedOptions {
    RunOptions options;
    std::string error;  // empty on success
    bool help = false;  // --help (or -h) was given: print the usage and run nothing
};

// The largest side of a window's drawing area or of a snapshot, in pixels.
inline constexpr int kMaxPictureSide = 16384;

enum class Program { Window, Headless };

// Reads the arguments after the program name. Nothing is checked on disk here. --help wins over
// every other argument, right or wrong.
ParsedOptions parseRunOptions(std::span<const std::string_view> args, Program program);

// The text printed for --help and after an error.
std::string usage(Program program);

class Game;
// Hands the game its options; the first refusal, or "".
std::string giveGameOptions(Game& game, const RunOptions& options, Program program);

}  // namespace rt
