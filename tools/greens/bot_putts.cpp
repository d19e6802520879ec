// The putt bot's putts written as input lines and read back from a replay file.
#include "greens/bot_putts.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace greens {

// The release repeats the full drag's position, so readPutts can recover the putt from that one
// line. Coordinates round to whole pixels: a drag of (30.4, -9) pressed on frame 100 reaches 1248
// 553 on 102, is released there on 106 and reads back as (30, -9).
std::string puttText(int frame, const Putt& p) {
    const auto at = [](double v) { return std::lround(v); };
    std::ostringstream out;
    out << frame << " pointer down " << at(kStageMidX) << " " << at(kStageMidY) << "\n";
    out << frame + 1 << " pointer move " << at(kStageMidX + p.dx / 3) << " " << at(kStageMidY + p.dy / 3) << "\n";
    out << frame + 2 << " pointer move " << at(kStageMidX + p.dx) << " " << at(kStageMidY + p.dy) << "\n";
    out << frame + kHoldFrames << " pointer up " << at(kStageMidX + p.dx) << " " << at(kStageMidY + p.dy) << "\n";
    return out.str();
}

std::vector<Putt> readPutts(const fs::path& file) {
    std::vector<Putt> putts;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // The ending goes to the latest release read; one that comes before any release falls
        // through and is dropped, as "#" is no frame number.
        if (line.rfind("# then: ", 0) == 0 && !putts.empty()) {
            putts.back().then = line.substr(8);
            continue;
        }
        std::istringstream row(line);
        int frame = 0;
        std::string device, action;
        double x = 0, y = 0;
        // Blank lines and other comments fail the extraction and are skipped.
        if (row >> frame >> device >> action >> x >> y && device == "pointer" && action == "up")
            putts.push_back({x - kStageMidX, y - kStageMidY, ""});
    }
    return putts;
}

}  // namespace greens
