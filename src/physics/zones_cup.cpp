#include "physics/zones_cup.h"

#include <algorithm>
#include <cmath>

#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/display_object.h"

namespace nf::Zones {

bool holecheck(PlayField& course, BallManager& ball, int floor, int surfacez, std::string_view instname,
               int destfloor, double destx, double desty, double destz, double destxv, double destyv,
               double destzv, double delay, int holetype) {
    if (surfacez == 0) surfacez = floor * 100;
    const bool ocean = instname == "ocean";
    // The cup is looked up only where it can matter: zones of other floors cost no lookup.
    const bool reachableFloor = ball.cfloor == floor || (surfacez >= 1000 && ball.cfloor > floor);
    rt::DisplayObject* clip = reachableFloor || ocean ? GetClip(course, floor, instname) : nullptr;
    const double depth = ball.zp - surfacez;
    const bool nearSurface = depth < 1 || (holetype == HoleType::scorehole && depth < 12) || holetype == HoleType::zone;
    const bool inside = clip && (ocean || CollisionCheck(clip, course, ball, floor, true, surfacez >= 1000));
    if (!nearSurface || !inside) {
        if (holetype == HoleType::scorehole) course.stopSound(SChan::balledgeloop);
        return false;
    }
    const double waterLimit = ball.onconv ? 1.7 : 2;
    const bool drops = (ball.speed < cupSpeedLimit || holetype < HoleType::hole) &&
                       (holetype != HoleType::water || ball.speed < waterLimit || ball.zv < -11);
    const bool cup = holetype >= HoleType::hole;
    const int its = std::max(course.its, PlayField::its_minimum);  // also before the first frame
    if (drops) {
        const double dx = clip->x() - ball.xp, dy = clip->y() - ball.yp;
        const double d = std::hypot(dx, dy);
        if (!cup || d <= 3 / std::max(ball.size, BallManager::size_min)) {
            course.stopSound(SChan::balledgeloop);
            course.Ball_InHole(clip, floor, surfacez, holetype, static_cast<int>(delay));
            ball.xp = destx;
            ball.yp = desty;
            ball.zp = destz;
            ball.xv = destxv;
            ball.yv = destyv;
            ball.zv = destzv;
            ball.xforce = ball.yforce = ball.zforce = 0;
            ball.cfloor = destfloor;
            ball.cfz = ball.cfloor * 100 + ball.elev;
            ball.StorePositionsToLastVars();
            ball.holename = std::string(instname);
            ball.StoreCurrentAsLaunchValues();
            return true;
        }
        // Along the lip: damped and drawn toward the centre, down the cup's funnel (7.2 deep at
        // the centre, level with the surface 9 out).
        ball.xv = ball.xv * (1 - 0.06 / its) + dx / d * 0.9 / its;
        ball.yv = ball.yv * (1 - 0.06 / its) + dy / d * 0.9 / its;
        ball.zp = surfacez - 7.2 + 0.8 * d;
        course.playSound("snd_ballglass_mediumloop", SChan::balledgeloop, 0.3, -1, ball.ballspeakerpan);
        return false;
    }
    if (cup) {
        // Too fast: the ball hops over.
        ball.zp = surfacez + 1;
        ball.xv *= 0.6;
        ball.yv *= 0.6;
        ball.zv = 12.0 / its;
        course.PlayWallSound(ball.wallID, 1.2, ball.ballspeakerpan);
        return false;
    }
    // Water, too fast and not falling hard: the ball skims and the water washes paint off.
    ball.onwater = true;
    ball.paintalpha = std::max(0.0, ball.paintalpha - 0.2);
    course.Ballripple(1);
    ball.zp = surfacez + 1;
    ball.zv = 2.5 + 0.2 * ball.speed;
    ball.xforce -= 0.4 * ball.xv;
    ball.yforce -= 0.4 * ball.yv;
    course.BallParticles(PType::water, 1, 0.4);
    return false;
}

}  // namespace nf::Zones
