#include "greens/route_goal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace greens {

bool Goal::passes(std::size_t next, const BallStep& a, const BallStep& b) const {
    if (next + 1 >= way.size()) return false;
    const RoutePoint& p = way[next];
    if (p.stage > 0) return b.stage >= p.stage;
    if (a.floor != b.floor || p.floor != b.floor) return false;
    if (p.hit) {
        const double turn = std::abs(std::remainder(std::atan2(b.yv, b.xv) - std::atan2(a.yv, a.xv), 2 * M_PI));
        return std::hypot(b.x - p.x, b.y - p.y) <= kRouteReach && std::hypot(a.xv, a.yv) > 0 && turn > kBounceTurn;
    }
    const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len2, 0.0, 1.0) : 0;
    return std::hypot(a.x + t * (b.x - a.x) - p.x, a.y + t * (b.y - a.y) - p.y) <= kRouteReach;
}

std::size_t Goal::afterTransfer(std::size_t next, int floor) const {
    if (next >= way.size()) return next;
    const auto special = [&](std::size_t i) { return way[i].stage > 0 || way[i].hit; };
    std::size_t k = next;
    if (way[next].floor != floor) {
        for (; k < way.size() && way[k].floor == way[next].floor; ++k)
            if (special(k)) return next;
        if (k >= way.size() || way[k].floor != floor) return next;
    } else if (next > 0 && way[next - 1].floor == floor) {
        return next;  // back on the floor of the leg it was on
    }
    // Only a transfer the route names lands the ball: the first point of all is where the ball is
    // to go from the tee, whichever floor it was launched from.
    const bool landing = k > 0 && k + 1 < way.size() && way[k + 1].floor == floor && !special(k);
    return landing ? k + 1 : k;
}

std::size_t Goal::follow(std::size_t next, const BallStep& a, const BallStep& b) const {
    if (a.floor != b.floor) next = afterTransfer(next, b.floor);
    while (passes(next, a, b)) ++next;
    return next;
}

bool Goal::strays(std::size_t next, const BallStep& ball) const {
    if (next >= way.size() || !way[next].ground) return false;
    return ball.floor != way[next].floor || ball.carried || ball.elevation >= kFlying;
}

bool Goal::waits(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to && i < way.size(); ++i)
        if (way[i].wait) return true;
    return false;
}

double Goal::distance(std::size_t next, int floor, double x, double y) const {
    // Past a pipe's mouth, still on its floor: the transfer is still to make, from the mouth, and
    // passing the mouth costs nothing (else the bot would keep short of every mouth).
    if (next > 0 && next < way.size() && way[next].floor != floor && way[next - 1].floor == floor)
        return std::hypot(x - way[next - 1].x, y - way[next - 1].y) + rest[next - 1];
    const RoutePoint& p = way[next];
    const double away = p.floor == floor ? 0 : kFloorAway * (1 + std::abs(floor - p.floor));
    return std::hypot(x - p.x, y - p.y) + away + rest[next];
}

Goal makeGoal(const std::vector<RoutePoint>& route, const RoutePoint& cup) {
    Goal g;
    g.way = route;
    g.way.push_back(cup);
    g.rest.assign(g.way.size(), 0);
    for (std::size_t i = g.way.size() - 1; i-- > 0;) {
        const bool transfer = g.way[i].floor != g.way[i + 1].floor;
        g.rest[i] = g.rest[i + 1] + (transfer ? 0 : std::hypot(g.way[i + 1].x - g.way[i].x, g.way[i + 1].y - g.way[i].y));
    }
    return g;
}

}  // namespace greens
