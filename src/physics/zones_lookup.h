#pragma once
// What every zone operation stands on: finding a zone clip by floor and instance name on the
// current hole's frame, and testing the ball against it. `Zones` is a namespace so that the zone
// operations can live in headers of their own (zones_*.h) beside this one; a zone script calls
// them all as Zones::name(course, ball, floor, "instname", ...).
//
// The greens (the hidden `course.floors`, the visible `course.visgreens`, or any fresh copy) hold
// per floor n a floor layer "l<n>" whose child "mov" holds "zones", "floor", "borders" and
// "temps", and a border layer "l<n>b" whose "mov" holds "borders" and "temps". Each of those
// shows the frame of the current hole. Lookups never cache: a zone clip is found on the frame
// that is showing.

#include <string_view>

namespace rt {
class Clip;
class Container;
class DisplayObject;
}  // namespace rt

namespace nf {

class BallManager;
class PlayField;

namespace Zones {

// --- layers of a greens instance; null when the floor is outside 1..9 or the layer is missing ---
rt::DisplayObject* FloorLayer(const rt::Container* greens, int floor);
rt::DisplayObject* BorderLayer(const rt::Container* greens, int floor);
rt::Clip* GetZone(const rt::Container* greens, int floor);        // l<n>.mov.zones
rt::Clip* GetMovOnFloor(const rt::Container* greens, int floor);  // l<n>.mov.floor
rt::Clip* GetBorders(const rt::Container* greens, int floor);     // l<n>b.mov.borders

// --- zone clips by floor and instance name ---
// The zone clip of the hidden greens; a missing one is traced with the floor, the name and the
// frame the floor's zone layer shows, and gives null (a zone operation then treats the ball as
// outside).
rt::DisplayObject* GetClip(PlayField& course, int floor, std::string_view instname);
// The same without a trace, for scans that expect most floors to lack the name.
rt::DisplayObject* FindClip(const PlayField& course, int floor, std::string_view instname);
// The same clip in the visible greens; silent.
rt::DisplayObject* GetVisClip(const PlayField& course, int floor, std::string_view instname);
// A temporary border (l<n>b.mov.temps.<instname>) of the hidden or the visible greens; silent.
rt::Clip* GetTemp(const PlayField& course, int floor, std::string_view instname);
rt::Clip* GetVisTemp(const PlayField& course, int floor, std::string_view instname);

// --- shape tests ---
// The floor condition shared by the tests: the ball is on `floor` (and over ground unless
// `needsground` is false), or on a higher floor when `orabove`. No clip is touched when it fails.
bool OnFloor(const BallManager& ball, int floor, bool needsground, bool orabove);
// The ball's hit-test point inside the clip: bounding box first, then the exact drawn shape.
bool CollisionCheck(const rt::DisplayObject* clip, const PlayField& course, const BallManager& ball, int floor,
                    bool needsground = true, bool orabove = false);
// The ball within half the clip's width (plus `fmargin`) of its registration point.
bool CollisionProximity(const rt::DisplayObject* clip, const PlayField& course, const BallManager& ball, int floor,
                        bool needsground = true, bool orabove = false, int fmargin = 0);
// The ball rolls on its surface rather than flying over it: -2 <= lelevation < 5.
bool TouchingFloor(const BallManager& ball);
// (x, y) strictly inside the area's bounding box in its parent's space.
bool WithinBounds(const rt::DisplayObject* area, double x, double y);
bool CentreWithinBounds(const rt::DisplayObject* area, const rt::DisplayObject* clip);

}  // namespace Zones
}  // namespace nf
