// The reading of a hole's route: the way it is meant to be played, for the putt bot.

#include "greens/hole_sections.h"

#include <string>

namespace greens::reading {
namespace {

// The highest value a hole's stage takes (the machinery keeps 101 numbered states).
constexpr int kHighestStage = 100;

}  // namespace

void readRoute(Reader& r, HoleSource& hole) {
    r.each("route", [&](Reader& p) {
        RoutePoint point;
        point.floor = p.floor();
        point.x = p.num("x");
        point.y = p.num("y");
        point.ground = p.flag("ground", false);
        point.hit = p.flag("hit", false);
        point.stage = p.integer("stage", 0);
        if (point.stage < 0 || point.stage > kHighestStage)
            p.fail("\"stage\" must lie in 0.." + std::to_string(kHighestStage));
        point.wait = p.flag("wait", false);
        if (point.hit && point.ground) p.fail("a point to strike on a wall is not reached along the ground");
        hole.route.push_back(point);
    });
}

}  // namespace greens::reading
