#pragma once
// Zones the ball collects or bursts: a trip hole's hidden collectable, the canapé snacks that make
// the ball grow and the trips' paint balloons. They take the zone clip itself (the scripts walk
// the zone layer) and keep what lasts in the controller's state slots and the course record.

namespace rt {
class DisplayObject;
}

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

// The hidden collectable of a trip hole: slot 0 is 1 while it is there and 2 once collected.
void specialcol(PlayField& course, BallManager& ball, int floor, rt::DisplayObject& col_zone);
// Snack `eatnum` (from 1) of floor `floor`, child `childnum` of the zone layer; its state slot is
// floor·10 + eatnum. No floor or height test: the script calls it on the ball's own floor.
void eat(PlayField& course, BallManager& ball, int floor, int eatnum, int childnum, rt::DisplayObject& eat_zone);
// A paint balloon of the trips: numbered on first visit, burst by a ball that touches it (or
// quietly, when the restored states say it burst before), leaving a paint spill until the next hole.
void paintballoon(PlayField& course, BallManager& ball, int floor, rt::DisplayObject& balloon_zone);

}  // namespace Zones
}  // namespace nf
