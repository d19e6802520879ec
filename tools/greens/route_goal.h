#pragma once
// The way a hole's route asks the putt bot to play it, as the bot follows a putt frame by frame:
// which route point the ball has passed, whether it strays off a leg that keeps to the ground,
// whether a stroke waits for the course animation, and the way still to go from where it rests.
// The route's points (docs/hole-format.md, "route") are passed in order; the cup ends the way.

#include <cstddef>
#include <vector>

#include "greens/hole_source.h"

namespace greens {

// The ball on one frame, as the ball log writes it.
struct BallStep {
    int floor = 0;
    bool carried = false;  // held by a transfer, a lift or a clip rather than rolling
    double x = 0, y = 0, xv = 0, yv = 0;
    double elevation = 0;  // over the surface under it
    int stage = 0;         // the hole's stage (its machinery's state slot 0)
};

inline constexpr double kRouteReach = 25;   // a route point is passed by a ball this near it
inline constexpr double kFloorAway = 400;   // the score of each floor between the ball and the way
inline constexpr double kFlying = 5;        // the ball this high over its surface has left the ground
inline constexpr double kBounceTurn = 0.5;  // radians its heading turns in a frame where it strikes a wall

// Where the ball should go: the route, then the cup. Two points in a row on different floors are
// a transfer, which costs nothing; a leg is a run of points on one floor.
struct Goal {
    std::vector<RoutePoint> way;
    std::vector<double> rest;  // rest[i]: the length of the way from point i to the cup

    // Whether the ball going from `a` to `b` (one frame) passes point `next`. A point with a stage
    // is passed once the hole's stage stands there, wherever the ball is; a point to strike when
    // the ball turns sharply (off the wall) near it; any other point when the ball rolls by it on
    // its floor. The cup is holed, never passed.
    bool passes(std::size_t next, const BallStep& a, const BallStep& b) const;

    // The first point not passed of a ball that was before point `next` and has come onto
    // `floor`. When that is the floor of the leg after the one next lies in, the ball has made
    // the transfer, by the way the route names or another (a drop through a gap rather than a
    // roll by the pipe's mouth), and the rest of its leg is passed; unless a point of it stands
    // for a stage or a wall to strike, which only the ball's play there passes. The first point
    // of the leg it comes onto is where a transfer puts the ball, not a place to roll back to:
    // the ball goes on from where it lands to the leg's next point (the route's first point is
    // where to go from the tee, never skipped so).
    std::size_t afterTransfer(std::size_t next, int floor) const;

    // The first point not passed of a ball that was before point `next` and has gone from `a` to
    // `b` (one frame): across a transfer, then by the points it passes.
    std::size_t follow(std::size_t next, const BallStep& a, const BallStep& b) const;

    // Whether the ball strays from a leg to point `next` that keeps to the ground: off the
    // point's floor (a pipe, a lift, a drop), carried, or flying.
    bool strays(std::size_t next, const BallStep& ball) const;

    // Whether a putt that passed the points from `from` up to `to` (not included) waits for the
    // course animation to stand before the next.
    bool waits(std::size_t from, std::size_t to) const;

    // The way still to go from the ball to the cup through the points from `next` on. Off the
    // next point's floor each floor between costs as much as a long roll; but a ball that has
    // passed a transfer's mouth and is still on its floor is measured from the mouth.
    double distance(std::size_t next, int floor, double x, double y) const;
};

Goal makeGoal(const std::vector<RoutePoint>& route, const RoutePoint& cup);

}  // namespace greens
