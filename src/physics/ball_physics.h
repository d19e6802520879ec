#pragma once
// The per-frame physics of a running course: the ball is stepped 2·its times, its = the ball's
// sub-step divisor (2 for a ball of size 1 or more, up to 10 for the smallest). Each sub-step
// runs the ball's idle update, its motion step (only while in play; otherwise it is held still),
// the wall check, the zone pass and, with the ball in play or at rest, the lifts.
//
// The mode is read afresh in every sub-step, so a ball that a zone holes or loses in one sub-step
// is only held still in the rest of the frame. A lost ball waits at its resting place to be
// shown again: the walls and zones leave it alone until then.

namespace nf {

class BallManager;
class CollisionBorder;
class PlayField;

// The zone script's part in the sub-step: the zone pass over the floors and the lifts.
class ZonePass {
public:
    virtual ~ZonePass() = default;
    virtual void Check(PlayField& course, BallManager& ball) = 0;
    virtual void OperateLifts(PlayField& course, BallManager& ball) = 0;
};

// One frame of physics; the course calls it from its update while the ball is neither in the
// model nor dead and its launch time has passed. Does nothing while the hole is starting.
void Ball_Physics(PlayField& course, BallManager& ball, CollisionBorder& walls, ZonePass& zones);

}  // namespace nf
