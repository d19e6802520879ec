#pragma once
// The zone rows of the keep's three aquarium holes: shallow tanks whose water takes a ball that
// rolls in, a floor of whirlpools with a pipe that sends a ball back where it lay, and the pipes
// that carry the ball up through the tanks (each ride raises the hole's stage).

namespace nf {

class BallManager;
class Course_ZonesBase;
class PlayField;

// The rows of aquarium hole `aquarium` (0, 1, 2 for the first, second, third) for this floor pass.
void Course0AquariumZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int aquarium);

}  // namespace nf
