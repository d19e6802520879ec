#pragma once
// Zones that make things happen: state triggers that step the controller's numbered slots, plain
// tests and hoops, springs and pads, the net that catches a falling ball, size changers, and the
// transfers no layout uses yet (portals and the stones that open them).

#include <string_view>

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

// Sets state slot `slot` to `fstate` as the ball enters (or, with `onwall`, as it first hits a
// wall inside); with `insequence` only from `fstate` − 1, so zones must be reached in order. True
// while inside (and on the surface when `needssurface`), whether the slot changed or not.
bool activate(PlayField& course, BallManager& ball, int floor, std::string_view instname, int fstate, int slot = 0,
              bool needssurface = true, bool insequence = true, bool onwall = false);
// The plain inside test, marking the ball unless `markramp` is false; with `needsfloor` true only
// while the ball rolls on the surface.
bool zone(PlayField& course, BallManager& ball, int floor, std::string_view instname, bool needsfloor = false,
          bool needsground = true, bool markramp = true);
// A hoop: true on the one sub-step a ball arriving from open ground enters it between `flow` and
// `fhigh` above the floor base.
bool window(PlayField& course, BallManager& ball, int floor, std::string_view instname, double flow = 0,
            double fhigh = 100);
// Launches the ball upward with `fpower` as it enters on the surface; true on launch.
bool spring(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpower);
// An inflatable that launches a ball meeting it from open ground; true on launch.
bool inflatelaunch(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fpower,
                   int fabove = 0);
// A net that takes a falling ball softly, stiffer toward its rim; disarms a burning bomb.
bool catcher(PlayField& course, BallManager& ball, int floor, std::string_view instname);
// A trampoline: the next landing keeps `fbounce` of its speed and the ball leaves at x speed `fxv`.
void divingpad(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fbounce = 0.8,
               double fxv = 0);
// Grows or shrinks the ball toward `fsize` on first contact.
void resize(PlayField& course, BallManager& ball, int floor, std::string_view instname, double fsize);
// Sends the ball to (destx, desty, destz) on `destfloor`, heading `fangle` degrees at its speed
// times 0.85·fspeed.
void portal(PlayField& course, BallManager& ball, int floor, std::string_view instname, int destx, int desty,
            int destz, int destfloor, int fangle, double fspeed);
// One of five stones; the fifth opens the portals and lifts the ball onto them.
void stone(PlayField& course, BallManager& ball, int floor, std::string_view instname, int stonenum);

}  // namespace Zones
}  // namespace nf
