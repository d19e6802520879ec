#pragma once
// The memorial of the keep's first cloud-city hole, centred on model point (-63, 115): the ball
// is a candle while it visits the interior, the candle ring follows it round and lights up, then
// burns on by itself, and eight memorial balloons rise on one string.

#include "runtime/scene/clip.h"

namespace nf {

class GameRandom;

// The ball's mode through the visit: a plain ball turns into a candle when the first stage is set
// up, and the candle goes back to a plain ball once the candles are lit (stage 4 and on). Other
// modes are left alone.
int CandleBallMode(int mode, bool firstStageSetUp, bool candlesLit);

// The eased playhead of the candle ring ("memring").
class CandleRing {
public:
    // The ring's frame (0 .. 359) that faces a ball at model point (x, y).
    static int TargetFrame(double x, double y);

    // While the candles are being lit: the playhead eases toward the ball's frame, starting from
    // where the ring stands, slowly at first (the easing grows by 0.001 a frame up to 1).
    void Follow(rt::Clip& ring, double x, double y);
    // Once lit: the ring turns on by itself. `jump` (a restored hole) starts it at frame 1000,
    // the ring's end.
    void Burn(rt::Clip& ring, bool jump);

    // The candle loop's volume while lighting: 0.1 rising to 0.2.
    double LoopVolume() const;
    // The glow's alpha; `draw` in [0, 1) flickers it.
    double LitAlpha(double draw) const;

    bool started() const { return started_; }
    double frm() const { return frm_; }

private:
    bool started_ = false;
    bool lit_ = false;
    double frm_ = 0;
    double mult_ = 0;
};

// The memorial balloons "balloon1" .. "balloon8" of the course animation.
class MemorialBalloons {
public:
    static constexpr int kBalloons = 8;

    // At the first stage: every balloon at (0, 100), playing from a random frame, its child
    // "balloon" on its tethered look.
    static void Setup(rt::Clip& anim, GameRandom& random);
    // When the ball flies out: every balloon's child shows its released look.
    static void Flown(rt::Clip& anim);
    // One frame of their rise from hole stage 3 on: the first balloon rises, each other hangs 150
    // below the one before, and any balloon risen past y = -310 drifts right. Answers true when
    // the last balloon has risen past y = -50 before the ball has left (hole stage below 6): the
    // respects are paid.
    static bool Release(rt::Clip& anim, int holeStage);
};

}  // namespace nf
