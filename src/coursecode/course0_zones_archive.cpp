/*
 * Each floor pass first damps a slow propeller ball, then runs one grid of numbered activate
 * zones. The third hole reads its stage from slot 0 once per pass, so at most one of its grids
 * runs in that pass.
 */
#include "coursecode/course0_zones_archive.h"

#include <cmath>
#include <string>

#include "coursecode/course0_zones.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_events.h"

namespace nf {
namespace {

// Zone n is paired with slot n, counted from 1, which leaves slot 0 free for the stage.
void gridPass(PlayField& course, BallManager& ball, int floor, int clips, int value) {
    for (int n = 1; n <= clips; ++n)
        Zones::activate(course, ball, floor, "activate" + std::to_string(n), value, n, false);
}

}  // namespace

void DampenWhenSlowFly(BallManager& ball, double factor) {
    if (ball.ball_mode != BMode::propellor || std::hypot(ball.xv, ball.yv) >= 1) return;
    ball.xv *= factor;
    ball.yv *= factor;
}

void Course0ArchiveZones(PlayField& course, BallManager& ball, int archive) {
    DampenWhenSlowFly(ball, 0.99);
    if (archive == 0) return gridPass(course, ball, 8, 13, 1);
    if (archive == 1) return gridPass(course, ball, 8, 17, 1);
    const int stage = Zones::SlotValue(course, 0);
    // The last grid's ninth chunk salvages itself, so only eight of its zones count.
    if (stage == 0) gridPass(course, ball, 4, 9, 1);
    // At stage 1, activate1 to activate9 on floor 6 carry value 2 into slots 1 to 9.
    if (stage == 1) gridPass(course, ball, 6, 9, 2);
    if (stage == 2) gridPass(course, ball, 8, 8, 3);
}

void Course0_Zones::Archive1(PlayField& course, BallManager& ball) { Course0ArchiveZones(course, ball, 0); }
void Course0_Zones::Archive2(PlayField& course, BallManager& ball) { Course0ArchiveZones(course, ball, 1); }
void Course0_Zones::Archive3(PlayField& course, BallManager& ball) { Course0ArchiveZones(course, ball, 2); }

}  // namespace nf
