#pragma once
// The animals of the arena and zoo holes: lion mouths that open and shut on a cycle, the lizard
// that licks up a slow ball, the origin that swallows one, and the paws that swat it away.

#include <string_view>

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

// A mouth shut while (clock mod fperiod) > ((0.3·fperiod + foffset) mod fperiod); it swallows a
// ball inside it at the moment it shuts. True while open. A period of 0 or less never shuts.
bool Lion(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperiod, int foffset);
void lizard(PlayField& course, BallManager& ball, int floor, std::string_view instname);
void origin(PlayField& course, BallManager& ball, int floor, std::string_view instname);
// A paw (`animal` 0 lion, 1 jaguar, 2 gorilla) that shoves the ball away every sub-step it is
// within reach; the seventh poke in a row loses the ball.
void zoo(PlayField& course, BallManager& ball, int floor, std::string_view instname, int animal, int fmargin = 0);

}  // namespace Zones
}  // namespace nf
