#pragma once
// The ball's per-frame effects as rules without a scene: which particles it gives off by skin,
// heat, shock and ball mode, how it is tinted and how hard it shakes. The course applies the
// answer to the ball's clips (course_ball_effects.cpp); a frame's chances are drawn from the
// `draw` source, so a fixed source gives a fixed answer.

#include <functional>
#include <vector>

#include "runtime/scene/geom.h"

namespace nf {

// One uniform draw in [0, 1).
using EffectDraw = std::function<double()>;

// A one-in-n chance that grows with speed: true when int(draw·n / max(0.5, speed·0.5)) is 0.
bool EffectRate(double n, double speed, double draw);

// What the effects read of the ball and the course this frame.
struct BallEffectInput {
    bool trips = false;
    int skin = 1;          // BType
    double speed = 0;
    double size = 1;
    int ballMode = 0;      // BMode
    bool shockMode = false;
    double shock = 0;
    double heat = 0;
    bool dead = false;     // the ball is lost and waits to come back
    bool onRamp = false;
    int frame = 0;         // the course clock's frame
};

// One particle, placed relative to the ball's drawn point.
struct EffectPuff {
    int type = 0;  // PType
    double size = 0;
    rt::Point offset{};
    bool operator==(const EffectPuff&) const = default;
};

// The frame's answer. A tint or an offset below 0 is not applied.
struct BallEffectFrame {
    std::vector<EffectPuff> puffs;
    double vibration = 0;     // the ball's shake amount; 0 leaves it still
    bool glow = false;        // the ball shows its glow frame
    bool rainbowPower = false;  // the rainbow skin holds the trip power at 3
    double redTint = -1;      // shock: the ball colour tinted toward red by this much
    double heatOffset = -1;   // heat: offsets (900, 180, 180) times this on both colour clips
};

// The skin, heat, shock and ball-mode effects of one frame (the trips' paint is the course's).
BallEffectFrame PlanBallEffects(const BallEffectInput& in, const EffectDraw& draw);

// The candle flame's frame for a ball moving at (xv, yv): tilted against the motion, 11 at rest.
int CandleFlameFrame(double xv, double yv, double draw);

// The dashes of the propeller's altitude line from the ground point `from` up to the ball at
// `to`: 2 long, 2 apart, at most 31, the last cut at the ball. Each pair is a dash's ends.
std::vector<std::pair<rt::Point, rt::Point>> AltitudeDashes(rt::Point from, rt::Point to);

}  // namespace nf
