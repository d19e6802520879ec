#pragma once
// The zone rows of the keep's three archive holes: the ball flies over the salvage grid, and each
// grid zone "activate" n steps chunk n's state slot on (in order, one step per pass of the grid;
// the ball need not touch the grid, it flies over it). The chunks themselves, the hole's stage
// and whether the ball may be holed belong to the machinery (ArchiveChunks).

namespace nf {

class BallManager;
class PlayField;

// A propeller ball that has all but stopped drifts to a standstill: both horizontal velocities
// keep `factor` of themselves each step while it flies slower than 1.
void DampenWhenSlowFly(BallManager& ball, double factor);

// The rows of archive hole `archive` (0, 1, 2 for the first, second, third) for this floor pass;
// the third hole's grid is chosen by its stage in slot 0.
void Course0ArchiveZones(PlayField& course, BallManager& ball, int archive);

}  // namespace nf
