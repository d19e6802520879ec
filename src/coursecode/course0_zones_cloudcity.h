#pragma once
// The zone rows of the keep's three cloud-city holes, round the memorial tower at model point
// (-63, 115): a ball that falls off the city is drawn back toward the tower while it flies.

namespace nf {

class BallManager;
class PlayField;

// While the ball has no floor under it in this pass: a pull toward (x, y) that grows over the
// first 30 units beyond `radius`; the first step of a wall contact slows it by a fifth and, with
// `vapourise`, the ball vanishes.
void PullToCentre(PlayField& course, BallManager& ball, double x, double y, double radius = 0,
                  bool vapourise = false);

// The rows of cloud-city hole `city` (0, 1, 2 for the first, second, third) for this floor pass.
void Course0CloudCityZones(PlayField& course, BallManager& ball, int city);

}  // namespace nf
