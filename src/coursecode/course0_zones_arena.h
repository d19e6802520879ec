#pragma once
// The zone rows of the keep's three arena holes: the stadium stairs whose stage climbs step by
// step to the launcher that throws the ball up to the podium, the circus ring with its lions,
// lizard, wire deck, fire hoop and the pool that throws the ball back out, and the cannon ring of
// little bowls that trap a shrunken ball; and the rows all three share after their own.

namespace nf {

class BallManager;
class Course_ZonesBase;
class PlayField;

// The rows of arena hole `arena` (0, 1, 2 for the first, second, third) for this floor pass.
void Course0ArenaZones(Course_ZonesBase& zones, PlayField& course, BallManager& ball, int arena);
// The ring's side ramps, rims and the gap under the stands, on every arena hole after its rows.
void Course0ArenaGroup(Course_ZonesBase& zones, PlayField& course, BallManager& ball);

}  // namespace nf
