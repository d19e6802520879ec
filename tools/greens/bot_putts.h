#pragma once
// The putts of the putt bot: a putt as a drag from the middle of the stage, its input lines, and
// the putts read back from a replay file.

#include <filesystem>
#include <string>
#include <vector>

namespace greens {

namespace fs = std::filesystem;

inline constexpr double kStageMidX = 1218, kStageMidY = 562;
inline constexpr int kHoldFrames = 6;    // the press is held long enough for the release to fire

// One putt: the drag from the middle of the stage, as a vector in stage pixels.
struct Putt {
    double dx = 0, dy = 0;
    std::string then;  // of a putt read back from a replay: "holed" or "rests FLOOR X Y" as it played there
};

std::string puttText(int frame, const Putt& p);

// The putts of a replay file, in order: the drag of each release, with the end the "# then:"
// comment after it gives.
std::vector<Putt> readPutts(const fs::path& file);

}  // namespace greens
