#pragma once
// The zone rows of the keep's first two aquarium holes: shallow tanks whose water takes a ball
// that rolls in, and a floor of whirlpools with a pipe that sends a ball back where it lay.

namespace nf {

class BallManager;
class Course_ZonesBase;
class PlayField;

// The rows of aquarium hole `aquarium` (0 or 1 for the first or second) for this floor pass.
void Course0AquariumZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int aquarium);

}  // namespace nf
