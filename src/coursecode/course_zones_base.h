#pragma once
// The base of the per-course zone scripts. Every physics sub-step it runs the zone pass: it finds
// the floor the ball is on and whether it is over ground, and calls the script's FrameZones once
// for each floor tried, dropping the ball a floor when it is off the ground and at that floor's
// base (so the floor below's zones run in the same sub-step). It also moves the course's lifts,
// offers the scripts the cup test wrapped three ways (to the next hole, back to the launch point,
// back to the resting place), and removes the trips' expired zone clips.
//
// FrameZones is called with ball.cfloor the floor under test, ball.elev 0 and ball.cgroundzone
// set for that floor. It calls the zone operations of the current hole with their own floors
// (each acts only in its floor's pass), may declare ground (cgroundzone) and raise elev, and ends
// with the cup test under the script's own conditions.

#include <string_view>

#include "physics/ball_physics.h"

namespace nf {

class BallManager;
class PlayField;

class Course_ZonesBase : public ZonePass {
public:
    int totalwhites = 0;    // white objects of the colour trip's hole to be painted
    int paintedwhites = 0;  // how many of them are painted

    virtual void FrameZones(PlayField& course, BallManager& ball) {}
    void Check(PlayField& course, BallManager& ball) override;
    // The score cup "hole01" of `hole`; a capture relaunches the ball at the next hole's tee.
    bool holecheckflag(PlayField& course, BallManager& ball, int hole, int cupOffset = 0);
    // The opening `name`, relaunching the ball from its launch snapshot.
    bool holeToPreviousLaunch(PlayField& course, BallManager& ball, int floor, int surfaceZ, std::string_view name,
                              double delayMs, int holeType);
    // The opening `name`, relaunching the ball from its resting place with the given velocity.
    bool holeToPreviousPosition(PlayField& course, BallManager& ball, int floor, int surfaceZ,
                                std::string_view name, double xv, double yv, double zv, double delayMs,
                                int holeType);
    void OperateLifts(PlayField& course, BallManager& ball) override;
    // Trips: removes the zone clips of floor 4 marked `expire` and shows the others again.
    void ClearExpiredZones(PlayField& course, BallManager& ball);
};

}  // namespace nf
