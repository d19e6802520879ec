#pragma once
// Walls are drawn shapes: each floor's border layer (l<n>b of the hidden greens) holds the hole's
// wall shapes and its temporary borders. Once a sub-step, between the motion step and the zone
// pass, twenty probes round the ball's rim are tested against that layer; the probes inside give
// the wall's normal, the ball is pushed out and its velocity reflected with some absorption.
//
// A head-on hit keeps 92.5 % of the reflected speed; a hit at a quarter of head-on or less loses
// nothing; a grazing hit (under 0.4 of head-on) is reflected with a reduced normal component.
// A ball at rest against a wall counts the contact but is not moved or heard; a ball moving away
// from the wall is not pushed; hits that cancel out, or a ball wholly inside walls, get no answer.

#include <array>

namespace rt {
class DisplayObject;
}

namespace nf {

class BallManager;
class PlayField;

class CollisionBorder {
public:
    static constexpr int divtot = 20;       // probes round the rim
    static constexpr int divtween = 10;     // fine steps between two probes
    static constexpr int divtweentot = 200; // steps of the direction table

    CollisionBorder();
    void Check(PlayField& course, BallManager& ball);

    int col = 0;       // probes inside a wall in the last check
    int startcol = 0;  // the probe against the travel at the start of the contact
    std::array<bool, divtot> divcol{};

private:
    struct Probe;
    // The farthest fine step from probe `p` in direction `dir` that is still inside a wall.
    int Between(const Probe& probe, int p, int dir, double& ax, double& ay) const;

    // Directions from +y toward +x: entry i at i·1.8 degrees; entry 200 repeats entry 0.
    std::array<double, divtweentot + 1> divx{}, divy{};
};

}  // namespace nf
