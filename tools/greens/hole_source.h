#pragma once
// A location's hole sources as the compiler reads them (docs/hole-format.md): the location file
// with its palette and scenery, and one file per hole with its floors, walls, zones, cup, starts,
// pickups and machinery. Everything is in model units; nothing here knows about art.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "greens/shapes.h"

namespace greens {

// A fault in a source, named by file, hole and element so the author finds it at once.
class SourceFault : public std::runtime_error {
public:
    SourceFault(const std::string& file, const std::string& hole, const std::string& element,
                const std::string& fault);
};

// A named child of a floor's shape with ground of its own on each of its frames, which the
// scripts switch (a grid floor that appears with a stage, a hearse that takes its place).
struct FloorPart {
    std::string name;
    std::vector<std::vector<Outline>> frames;  // the ground on frame 1, 2, ...; a frame may be empty
};

struct FloorSource {
    int floor = 0;
    std::vector<Outline> ground;  // pieces of ground, each an outline with its cut-outs
    std::vector<FloorPart> parts;
    double depth = 0;             // how far the side faces drop; 0: down to the floor below

    // The ground as it stands at rest: the pieces and every part on its first frame. That is
    // what the artwork draws and what the checks of the cup and the starts look at.
    std::vector<Outline> restingGround() const;
};

// A wall: a band along a line (or a closed loop), or a filled outline.
struct WallSource {
    int floor = 0;
    std::vector<Polygon> pieces;  // filled parts, in model units
    double height = 10;           // drawn rim height above the floor
    std::string element;          // for faults, "walls[2]"
};

// A gate shows one of its frames; most have two (open, shut), a wall that moves through a hole's
// stages has one frame per position.
constexpr int kGateFrames = 5;

struct TempSource {
    std::string name;  // the zone that drives it
    int floor = 0;
    int frame = 2;     // the gate's frame on which this piece stands
    bool byScript = false;  // shut and opened by name by the hole's scripts, not by a zone of its name
    std::string shownBy;    // the path of the prop that draws this piece (and goes as it opens), when not the layer showing the gate
    std::vector<Polygon> pieces;
};

// A named clip on a floor's zone layer: position, heading and size, plus what the art needs to
// draw it the way it plays (its height and profile for ramps and bowls).
struct ZoneSource {
    std::string name;
    std::string kind;  // ramp, vortex, damp, water, conveyor, lift, ... (see ZoneKinds)
    std::string look;  // how the artwork draws it; the kind's own look when not given
    int floor = 0;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    std::string shape = "box";       // box, disc, ramp, round or points
    std::vector<Point> points;       // local outline for shape "points"
    double height = 0;               // fperc: full height of a ramp or a bowl (negative: a dip)
    int curve = 0;                   // fcurve
    bool symmetry = false, unsteep = true, flip = false;
    double inner = 0;                // finner of a bowl
};

struct PickupSource {
    int floor = 0;
    double x = 0, y = 0;
    int stage = 0;     // 0: always shown
    int height = 0;    // above the floor; negative lies below it
    double scale = 1;
};

// A frame label of a clip's own timeline; with `stop` the clip comes to rest there.
struct ClipLabel {
    std::string label;
    int frame = 1;
    bool stop = false;
};

struct LayerSource {
    std::string name;
    std::vector<int> floors;   // floors whose art this layer holds
    int frames = 1;            // above 1: a timeline of its own, at rest on frame 1
    std::vector<ClipLabel> labels;
    std::string gate;          // a gate of its floors whose walls each frame of the layer draws as the gate's frame of that number
};

struct PropSource {
    std::string scenery;  // a prop of the location's scenery
    std::string name;     // instance name, when machinery drives it
    std::string layer;    // drawn in front of this layer; on top of the hole's art when empty
    bool inside = false;  // a child of its layer, so the machinery finds it by the layer's name
    std::string parent;   // the path of the prop it stands inside; found there as "parent.name"
    std::string symbol;   // the clip's own symbol name (a scenery clip type), when given
    int floor = 0;
    double x = 0, y = 0, scale = 1;
    int frames = 1;       // above 1: a machinery clip, resting on frame 1, played from frame 2
    std::string motion;   // for machinery clips: sway, drop, spin, slide, rise
    Point slide;          // model offset a "slide" moves by
    double rise = 0;      // model height a "rise" climbs by in each pass
    std::vector<ClipLabel> labels;  // of a machinery clip's timeline
    bool rewinds = false;  // its last frame takes it back to rest on frame 1, to be played again
    bool loops = false;    // runs round its timeline by itself, from the start (a lift's pods)

    // How the hole's other props name it as their parent: "name", or "parent.name" inside another.
    std::string path() const;
};

struct AreaSource {
    std::string name;
    std::string parent;  // a layer, or the path of a prop, of the hole it lies in; found as "parent.name"
    int floor = 0;
    std::vector<Polygon> pieces;
};

struct CueSource {
    std::string label;
    int frame = 0;  // counted from the section's first frame
};

struct StageSource {
    std::string label;
    int frames = 20;
};

// Where artwork stands in front of the ball: a footprint on a floor, swept up and down to the
// heights the art in front reaches (a block's side faces, a prop standing on it).
struct MaskCut {
    Polygon footprint;
    double up = 0, down = 0;
};

struct MaskSource {
    std::string label;
    int floor = 0;
    std::vector<MaskCut> cuts;
};

// A point of the way a hole is meant to be played, for the putt bot (the compiler draws nothing
// of it).
struct RoutePoint {
    int floor = 0;
    double x = 0, y = 0;
    bool ground = false;  // the way to it keeps to its floor's ground: no flight, no pipe, no drop
    bool hit = false;     // a point on a wall, to strike rather than roll over
    int stage = 0;        // above 0: passed once the hole's stage (state slot 0) stands at this or more
    bool wait = false;    // once passed, the next putt waits for the course animation to stand still
};

struct HoleSource {
    std::string file;
    std::string name;
    int index = -1;  // in the location's play order
    std::vector<FloorSource> floors;
    std::vector<WallSource> walls;
    std::vector<TempSource> temps;
    std::vector<ZoneSource> zones;  // the cup "hole01" and the "ballstart" clips among them
    std::vector<PickupSource> pickups;
    std::vector<LayerSource> layers;
    std::vector<PropSource> props;
    std::vector<AreaSource> areas;
    std::vector<CueSource> cues;
    std::vector<StageSource> stages;
    std::vector<MaskSource> masks;
    std::vector<RoutePoint> route;  // from the tee to the cup, without either
    int buildFrames = 24;  // frames of the build-in before the "ball" label
    int restFrames = 6;    // frames after it before the section stops

    const FloorSource* floor(int n) const;
};

// Hole-table values the sources must fit.
struct HoleRow {
    int holefloor = 0;
    double holezp = 0;
    int launchfloor = 0;
    double launchzp = 0;
    double greenxp = 0, greenyp = 0, greensc = 1;
};

struct Palette {
    std::vector<std::string> tops;  // floor top colour per floor 1..9
    std::string side = "#5b4632", wall = "#7a6a58", rim = "#e8dcc4", shadow = "#000000";
    std::map<std::string, std::string> looks;  // colour per zone look
};

struct SceneryPath {
    std::string d, fill, stroke;
    double fillAlpha = 1, strokeWidth = 0;
};

struct LocationSource {
    std::string folder;
    std::string file;
    int location = 0;
    std::string greens, animation, mask;
    std::vector<std::string> holeNames;  // play order (the location's hole enumeration)
    std::vector<HoleRow> rows;           // the hole table, by hole index
    Palette palette;
    std::map<std::string, std::vector<SceneryPath>> scenery;  // props, in art units at scale 1
    int endFrames = 40;
    std::vector<CueSource> endCues;  // cue labels of the end section, counted from its first frame
    std::vector<AreaSource> endAreas;  // emitter areas of the end section, in the last hole's view
    // Stage labels the machinery of a hole without a source already plays, by hole.
    std::map<std::string, std::vector<std::string>> standInStages;
    std::vector<HoleSource> holes;  // those that have a source, in play order
};

// Reads the location folder: location.json and one <hole>.json per authored hole. Throws
// SourceFault on the first fault.
LocationSource loadLocation(const std::string& folder);

// One hole from text, for tests and for the loader; `file` names it in faults.
HoleSource parseHole(const std::string& text, const std::string& file, const LocationSource& location);

}  // namespace greens
