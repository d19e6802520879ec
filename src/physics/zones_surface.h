#pragma once
// Zones that change the surface under the ball or push it: friction patches, axis dampers,
// platforms and raised steps, straight and radial belts, kickers, blower ducts, lifts, magnets and
// suction pads. Each acts only in the floor pass of its own floor and while the ball is inside its
// clip; what several zones of one pass write combines as the zone lookup describes (a platform
// claims only above the surface so far, unless it is a dip; friction from magnets keeps the larger).

#include <string_view>

#include "enums/play.h"

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

// Friction `ffric` while inside; true while inside.
bool damp(PlayField& course, BallManager& ball, int floor, std::string_view instname, double ffric = 0.04);
// Damps the x velocity (axis "x") or the y velocity (any other axis) by fdamp/its a sub-step.
void axisdamp(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fdamp,
              std::string_view axis, bool needsground = true);
// A flat top `fperc` over the floor base. True when it took the surface and the ball is on or
// under it (or always with `true_ifabove`); a ball flying above a top it took is recorded in
// `aboveplatform` instead. A dip (negative height) always takes the surface.
bool platform(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc,
              bool true_ifabove = true);
// Adds `fperc` to whatever the zones before it in the pass made of the surface.
void additive(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fperc);
// A belt pushing along the clip's local y axis; true when it pushed.
bool conveyor(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
              double fdamp = 0, double fcentre = 0, bool needsground = true);
// A turntable belt pushing away from its centre (a negative speed pulls in); true when it pushed.
bool radconveyor(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
                 double ffric = 0.04);
// Stops the ball and sends it off at (fx, fy), every sub-step inside.
void block(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fx, double fy);
// A blower: pushes by (fx, fy) and lifts by fz, less the higher the ball flies over the surface.
void airduct(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fx, double fy,
             double fz);
// One of the course's lifts, numbered by the last digit of its name; fills its record every call.
void lift(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fspeed,
          bool needsrider = false, bool burstable = false, double fstart = 0, int lifttype = LiftType::normal);
// A pull toward the clip's registration point (negative `fpull`), or a push away; true while inside.
bool magnet(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpull, double ffric,
            bool needsground = true, bool needsfloor = false, bool fromstart = false, bool fade = false);
// A magnet that also sucks the ball upward; true while inside.
bool sucker(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpull, double ffric);

}  // namespace Zones
}  // namespace nf
