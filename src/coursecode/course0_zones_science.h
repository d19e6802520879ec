#pragma once
// The zone rows of the keep's three science holes: the circuit board whose switches light one by
// one as the ball strikes a wall inside each in turn, the deck of wormholes whose white holes carry
// the ball on and whose others tear it apart, and the atom of magnets; on each a ball that leaves
// the deck shrinks away and drops out of play.

namespace nf {

class BallManager;
class Course_ZonesBase;
class PlayField;

// The rows of science hole `science` (0, 1, 2 for the first, second, third) for this floor pass.
void Course0ScienceZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int science);

}  // namespace nf
