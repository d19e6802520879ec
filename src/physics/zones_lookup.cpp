/*
 * Turns a floor number and an instance name into a scene clip, and tests the ball against that
 * clip. Every layer lookup checks the floor first, then uses a name or dotted path from one shared
 * table, and walks the greens it was handed, hidden or visible. The shape tests ask the floor
 * question before the geometry, and a null clip counts as a miss. A zone operation can therefore
 * pass the result of GetClip straight to CollisionCheck and use the clip once the check has
 * succeeded.
 */
#include "physics/zones_lookup.h"

#include <array>
#include <cmath>
#include <string>

#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/play_field.h"
#include "runtime/scene/clip.h"

namespace nf::Zones {

namespace {

// Layer names and paths made once, so a lookup builds no strings.
struct LayerNames {
    // Indexed directly by floor number, so element 0 stays an empty string. Floor 2 gives "l2",
    // "l2b", "l2.mov.zones" and "l2b.mov.borders".
    std::array<std::string, PlayField::floorTot + 1> floor, border, zones, ground, borders, temps;
    LayerNames() {
        for (std::size_t n = 1; n <= PlayField::floorTot; ++n) {
            floor[n] = "l" + std::to_string(n);
            border[n] = floor[n] + "b";
            zones[n] = floor[n] + ".mov.zones";
            ground[n] = floor[n] + ".mov.floor";
            borders[n] = border[n] + ".mov.borders";
            temps[n] = border[n] + ".mov.temps";
        }
    }
};

// The table is built on the first call and then shared by reference, so the paths handed to
// LayerClip stay valid for the whole run.
const LayerNames& Names() {
    static const LayerNames names;
    return names;
}

bool ValidFloor(int floor) { return floor >= 1 && floor <= PlayField::floorTot; }

using FloorPaths = std::array<std::string, PlayField::floorTot + 1>;

// The clip at floor `floor`'s path of one of LayerNames' tables.
rt::Clip* LayerClip(const rt::Container* greens, int floor, const FloorPaths& path) {
    // This must come before the cast, because a negative floor would turn into a huge unsigned
    // index.
    if (!ValidFloor(floor)) return nullptr;
    return greens::ClipAt(greens, path[static_cast<std::size_t>(floor)]);
}

}  // namespace

rt::DisplayObject* FloorLayer(const rt::Container* greens, int floor) {
    if (!ValidFloor(floor)) return nullptr;
    return greens::Child(greens, Names().floor[static_cast<std::size_t>(floor)]);
}

rt::DisplayObject* BorderLayer(const rt::Container* greens, int floor) {
    if (!ValidFloor(floor)) return nullptr;
    return greens::Child(greens, Names().border[static_cast<std::size_t>(floor)]);
}

rt::Clip* GetZone(const rt::Container* greens, int floor) { return LayerClip(greens, floor, Names().zones); }

rt::Clip* GetMovOnFloor(const rt::Container* greens, int floor) { return LayerClip(greens, floor, Names().ground); }

rt::Clip* GetBorders(const rt::Container* greens, int floor) { return LayerClip(greens, floor, Names().borders); }

rt::DisplayObject* FindClip(const PlayField& course, int floor, std::string_view instname) {
    const rt::Clip* zones = GetZone(course.floors.get(), floor);
    return greens::Child(zones, instname);
}

rt::DisplayObject* GetClip(PlayField& course, int floor, std::string_view instname) {
    const rt::Clip* zones = GetZone(course.floors.get(), floor);
    if (rt::DisplayObject* clip = greens::Child(zones, instname)) return clip;
    // Built only after the early return above, so a successful lookup formats no text.
    const std::string where = " floor_" + std::to_string(floor) + "  instname_" + std::string(instname);
    // A missing layer has no current frame to report, hence the two messages.
    if (!zones) {
        course.TraceGreensFault("CLIP NOT FOUND IN FLOORS: no zone layer l" + std::to_string(floor) +
                                ".mov.zones;" + where);
    } else {
        course.TraceGreensFault("CLIP NOT FOUND IN FLOORS:" + where + "  frame_" +
                                std::to_string(zones->currentFrame()));
    }
    return nullptr;
}

rt::DisplayObject* GetVisClip(const PlayField& course, int floor, std::string_view instname) {
    return greens::Child(GetZone(course.visgreens.get(), floor), instname);
}

rt::Clip* GetTemp(const PlayField& course, int floor, std::string_view instname) {
    return greens::ClipChild(LayerClip(course.floors.get(), floor, Names().temps), instname);
}

rt::Clip* GetVisTemp(const PlayField& course, int floor, std::string_view instname) {
    return greens::ClipChild(LayerClip(course.visgreens.get(), floor, Names().temps), instname);
}

// With the ball on floor 3, a test for floor 2 passes only through orabove, and cgroundzone is
// then not consulted. helix and cog set cgroundzone, so tests made after them pass over a gap too.
bool OnFloor(const BallManager& ball, int floor, bool needsground, bool orabove) {
    return (ball.cfloor == floor && (ball.cgroundzone || !needsground)) || (orabove && ball.cfloor > floor);
}

bool CollisionCheck(const rt::DisplayObject* clip, const PlayField& course, const BallManager& ball, int floor,
                    bool needsground, bool orabove) {
    if (!OnFloor(ball, floor, needsground, orabove) || !clip || !course.floors) return false;
    // The tested point is the course's global ball position; changing ball.xp or ball.yp alone
    // does not move it.
    return greens::ShapeContains(*clip, *course.floors, course.ballglobalx, course.ballglobaly);
}

bool CollisionProximity(const rt::DisplayObject* clip, const PlayField&, const BallManager& ball, int floor,
                        bool needsground, bool orabove, int fmargin) {
    if (!OnFloor(ball, floor, needsground, orabove) || !clip) return false;
    const double d = std::hypot(ball.xp - clip->x(), ball.yp - clip->y());
    // A circle, whatever the clip's shape: width 40 and fmargin 5 accept distances under 25.
    return d < clip->width() / 2 + fmargin;
}

bool TouchingFloor(const BallManager& ball) { return ball.lelevation >= -2 && ball.lelevation < 5; }

bool WithinBounds(const rt::DisplayObject* area, double x, double y) {
    if (!area) return false;
    const rt::Rect box = area->bounds();
    // Points on the edge are outside: with x 10 and width 20, both 10 and 30 fail.
    return box.x < x && x < box.x + box.width && box.y < y && y < box.y + box.height;
}

bool CentreWithinBounds(const rt::DisplayObject* area, const rt::DisplayObject* clip) {
    // Only the clip's registration point counts, so its parent must share the coordinate space of
    // the area's box.
    return clip && WithinBounds(area, clip->x(), clip->y());
}

}  // namespace nf::Zones
