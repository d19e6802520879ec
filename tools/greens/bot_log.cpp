// The putt bot's reading of one line of the ball log.
#include "greens/bot_log.h"

#include <cstdlib>
#include <sstream>

namespace greens {

std::optional<LogLine> parseLine(const std::string& text) {
    std::istringstream row(text);
    LogLine l;
    std::string floor, x, y;
    double z, zv, size;
    if (!(row >> l.frame >> l.mode >> floor >> x >> y >> z >> l.xv >> l.yv >> zv >> size >> l.elevation >> l.hole >>
          l.stroke >> l.stage >> l.playing))
        return std::nullopt;
    l.floor = std::atoi(floor.c_str());
    l.x = std::atof(x.c_str());
    l.y = std::atof(y.c_str());
    l.where = floor + " " + x + " " + y;
    return l;
}

}  // namespace greens
