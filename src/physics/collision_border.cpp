/*
 * Finds where the ball's rim overlaps the wall shapes of its floor and bounces the ball off them.
 * The constructor fills one table of rim directions: every tenth entry is a coarse probe, and the
 * entries between refine the edges of the hit arc. Check sums the hits into a normal, measures the
 * overlap, moves the ball and turns its velocity. It keeps col and startcol from one call to the
 * next, so a contact is followed across sub-steps.
 */
#include "physics/collision_border.h"

#include <cmath>
#include <numbers>
#include <string>

#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/play_field.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf {

// The rim points of one check: the ball's centre in the hit-test space, its radius and the
// border layer it is tested against.
struct CollisionBorder::Probe {
    const rt::DisplayObject& layer;
    const rt::DisplayObject& floors;
    double cx, cy, r;

    bool Inside(double dx, double dy) const {
        return greens::ShapeContains(layer, floors, cx + dx * r * PlayField::vector_res,
                                     cy + dy * r * PlayField::vector_res);
    }
};

CollisionBorder::CollisionBorder() {
    for (int i = 0; i <= divtweentot; ++i) {
        const double a = i * 1.8 * std::numbers::pi / 180;
        divx[static_cast<std::size_t>(i)] = std::sin(a);
        divy[static_cast<std::size_t>(i)] = std::cos(a);
    }
    // The sine of a computed full turn is not exactly 0, so the closing entry is copied from the
    // first.
    divx[divtweentot] = divx[0];
    divy[divtweentot] = divy[0];
}

int CollisionBorder::Between(const Probe& probe, int p, int dir, double& ax, double& ay) const {
    int f = p * divtween;
    int m = 0;
    int i = 0;
    for (int s = 1; s <= divtween; ++s) {
        // Adding a full turn keeps the index from going negative when dir is -1: for p = 0 and s =
        // 1 it gives 199.
        i = ((divtot + p) * divtween + s * dir) % divtweentot;
        if (probe.Inside(divx[static_cast<std::size_t>(i)], divy[static_cast<std::size_t>(i)])) {
            m = s;
            f = i;
        }
    }
    if (m > 0) {
        ax += divx[static_cast<std::size_t>(i)] * probe.r * m;
        ay += divy[static_cast<std::size_t>(i)] * probe.r * m;
    }
    return f;
}

void CollisionBorder::Check(PlayField& course, BallManager& ball) {
    const double r = 6 * ball.size;
    // Saved before col is cleared: a previous count of 0 marks a new contact, which is when
    // startcol is chosen.
    const int lastcol = col;
    col = 0;
    const rt::DisplayObject* layer = nullptr;
    if (ball.cfloor >= 1 && ball.cfloor <= PlayField::floorTot && ball.elev < BallManager::elev_thresh &&
        course.floors) {
        layer = Zones::BorderLayer(course.floors.get(), ball.cfloor);
        if (!layer) {
            course.TraceGreensFault("walls: no border layer l" + std::to_string(ball.cfloor) +
                                    "b in the greens; the ball meets no walls there");
        }
    }
    if (!layer) {
        ball.collision = 0;
        return;
    }
    const Probe probe{*layer, *course.floors, course.ballglobalx, course.ballglobaly, r};
    double ax = 0, ay = 0;
    for (int k = 0; k < divtot; ++k) {
        const double dx = divx[static_cast<std::size_t>(k * divtween)];
        const double dy = divy[static_cast<std::size_t>(k * divtween)];
        const bool inside = probe.Inside(dx, dy);
        divcol[static_cast<std::size_t>(k)] = inside;
        if (inside) {
            ++col;
            ax += dx * r * 10;
            ay += dy * r * 10;
        }
    }
    if (col == 0 || col == divtot) {
        ball.collision = 0;
        return;
    }
    ++ball.collision;
    if (lastcol == 0) {
        // The angle is measured as in the direction table, then turned by 180 degrees to face
        // against the travel. A ball moving along +x has 90, becomes 270 and gives probe 15, which
        // points to -x.
        const double d = std::fmod(std::atan2(ball.xv, ball.yv) * 180 / std::numbers::pi + 180, 360);
        startcol = static_cast<int>(d / 18) % divtot;
    }
    const auto insideAt = [this](int k) { return divcol[static_cast<std::size_t>(((k % divtot) + divtot) % divtot)]; };
    int left = startcol, right = startcol;
    // Searching both ways from the trailing side finds the two ends of the hit arc. With startcol
    // 15 and hits at 4, 5 and 6, left becomes 6 and right 4; the fine steps then run outward from
    // them, up from entry 60 and down from entry 40. If startcol is the only hit, both stay on it.
    for (int j = 1; j < divtot; ++j) {
        if (insideAt(startcol - j)) {
            left = ((startcol - j) % divtot + divtot) % divtot;
            break;
        }
    }
    for (int j = 1; j < divtot; ++j) {
        if (insideAt(startcol + j)) {
            right = (startcol + j) % divtot;
            break;
        }
    }
    const int fLeft = Between(probe, left, 1, ax, ay);
    const int fRight = Between(probe, right, -1, ax, ay);

    const double length = std::hypot(ax, ay);
    if (length == 0) return;  // hits that cancel out: no normal
    const double nx = ax / length, ny = ay / length;
    double dot = ball.xv * nx + ball.yv * ny;
    if (dot <= 0 || ball.elev >= 95) return;

    if (ball.newballsettled) ball.shock = std::max(ball.shock, dot);
    // The midpoint of the chord between the arc's ends; the overlap is the radius less its
    // distance from the centre. Ends 60 degrees apart put it at 0.866 r, so the depth is 0.134 r.
    const double mx = (divx[static_cast<std::size_t>(fRight)] + divx[static_cast<std::size_t>(fLeft)]) * r / 2;
    const double my = (divy[static_cast<std::size_t>(fRight)] + divy[static_cast<std::size_t>(fLeft)]) * r / 2;
    const double depth = std::max(0.0, r - std::hypot(mx, my));
    ball.xp -= nx * depth;
    ball.yp -= ny * depth;
    ball.xv_used = -nx * depth * 2;
    ball.yv_used = -ny * depth * 2;

    const double speed = std::hypot(ball.xv, ball.yv);
    const double share = std::abs(dot) / speed;
    // At a share of 0.2 the factor is 0.75, so the ball leaves with half its normal speed; near 0
    // the factor nears 0.5 and the ball slides along the wall.
    if (share < 0.4) dot *= 0.5 + 0.5 * share / 0.4;
    const double h = std::min(1.0, std::max(0.0, std::abs(dot) / speed - 0.25) * 1.3333);
    const double absorb = 0.075 * h;
    ball.xv = (ball.xv - 2 * nx * dot) * (1 - absorb);
    ball.yv = (ball.yv - 2 * ny * dot) * (1 - absorb);

    const double now = course.sessionTime();
    // The gap keeps a ball in lasting contact from restarting the sound in every sub-step.
    if (now - ball.stopwatch_collide > 100) {
        ball.stopwatch_collide = now;
        const double v = std::min(1.0, std::abs(dot) * 0.25);
        if (course.abstractmode) {
            course.PlayTripSkinSound(ball.balltype, v, ball.ballspeakerpan);
        } else {
            course.PlayWallSound(ball.wallID, v, ball.ballspeakerpan);
        }
    }
}

}  // namespace nf
