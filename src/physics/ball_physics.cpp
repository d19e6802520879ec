/*
 * Drives one frame of ball physics as a fixed run of sub-steps: the ball moves first, then its
 * hit-test point is refreshed, and only then do walls, zones and lifts react to it.
 */
#include "physics/ball_physics.h"

#include <algorithm>

#include "physics/ball_manager.h"
#include "physics/collision_border.h"
#include "physics/play_field.h"

namespace nf {

void Ball_Physics(PlayField& course, BallManager& ball, CollisionBorder& walls, ZonePass& zones) {
    if (course.holestartstate != HoleState::notready) return;
    if (course.slow && course.sessionTime() - course.stopwatch_slow <= 300) return;
    course.stopwatch_slow = course.sessionTime();
    // Fixed for the whole frame; held within the divisors a ball's size can ask for.
    const int its = std::clamp(ball.its_adjust, PlayField::its_minimum, BallManager::ItsForSize(0));
    course.its = its;
    course.trajpass = true;
    for (int step = 0; step < its * PlayField::physicsmultiplier; ++step) {
        if (course.mode == Mode::noplay) continue;
        ball.IdleUpdate(course, its);
        if (course.mode == Mode::inplay) {
            ball.Update(course, its);
        } else {
            ball.StopMotion();
        }
        // The wall probes are centred on this point, so it has to be taken after the motion step;
        // walls.Check then pushes xp and yp without refreshing it.
        course.ballglobalx = course.GlobalX(ball.xp);
        course.ballglobaly = course.GlobalY(ball.yp);
        if (course.mode == Mode::dead) continue;
        walls.Check(course, ball);
        zones.Check(course, ball);
        course.trajpass = false;
        if (course.mode == Mode::inplay || course.mode == Mode::resting) zones.OperateLifts(course, ball);
    }
}

}  // namespace nf
