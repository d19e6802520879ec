// The reading of a hole's floors, with their ground and parts, and of the walls standing on them.

#include "greens/hole_sections.h"

#include <string>

namespace greens::reading {
namespace {

// The pieces of ground of the list "ground", each with the cut-outs taken out of it.
std::vector<Outline> readGround(Reader& r) {
    // Serves a floor's own ground and each frame of its parts. No pieces gives an empty list,
    // which is left to the caller: a frame may be empty, a resting floor may not.
    std::vector<Outline> ground;
    r.each("ground", [&](Reader& g) {
        Outline o;
        o.outer = g.shape(false).front();
        g.each("cut", [&](Reader& cut) { o.cuts.push_back(cut.shape(false).front()); }, true);
        ground.push_back(std::move(o));
    }, true);
    return ground;
}

}  // namespace

void readFloors(Reader& r, HoleSource& hole) {
    r.each("floors", [&](Reader& f) {
        FloorSource floor;
        floor.floor = f.floor();
        floor.depth = f.num("depth", 0);
        if (floor.depth < 0) f.fail("\"depth\" must not be negative");
        floor.ground = readGround(f);
        f.each("parts", [&](Reader& p) {
            FloorPart part;
            part.name = p.text("name");
            p.each("frames", [&](Reader& frame) { part.frames.push_back(readGround(frame)); }, true);
            // The lower bound also guarantees the first frame that restingGround takes without
            // asking.
            if (part.frames.size() < 2 || part.frames.size() > static_cast<size_t>(kGateFrames))
                p.fail("a part needs 2 to " + std::to_string(kGateFrames) + " frames");
            for (const FloorPart& other : floor.parts)
                if (other.name == part.name) p.fail("the part \"" + part.name + "\" is given twice");
            floor.parts.push_back(std::move(part));
        }, true);
        // Needs the parts read first, since their first frames count: a floor with no ground of
        // its own passes if a part has some on frame 1, but not if it comes only on frame 2.
        if (floor.restingGround().empty()) f.fail("needs at least one piece of ground");
        // Tested before the push, or the floor would find itself.
        if (hole.floor(floor.floor)) f.fail("floor " + std::to_string(floor.floor) + " is given twice");
        hole.floors.push_back(std::move(floor));
    });
    if (hole.floors.empty()) r.fail("needs at least one floor");
}

void readWalls(Reader& r, HoleSource& hole) {
    r.each("walls", [&](Reader& w) {
        WallSource wall;
        // Kept as text because the reader w is gone when later checks want to name this wall.
        wall.element = w.element();
        wall.floor = w.floor();
        wall.height = w.num("height", 10);
        if (wall.height < 0) w.fail("\"height\" must not be negative");
        wall.pieces = w.shape(true);
        hole.walls.push_back(std::move(wall));
    });
    r.each("temps", [&](Reader& t) {
        TempSource temp;
        temp.name = t.text("name");
        temp.floor = t.floor();
        // Names are not compared here: a gate's pieces on other frames come as further entries
        // with the same name. Without "frame" a piece stands on frame 2.
        temp.frame = t.integer("frame", 2);
        if (temp.frame < 1 || temp.frame > kGateFrames) t.fail("\"frame\" must be 1 to " + std::to_string(kGateFrames));
        const std::string by = t.text("by", std::string("zone"));
        if (by != "zone" && by != "script") t.fail("\"by\" must be \"zone\" or \"script\"");
        temp.byScript = by == "script";
        temp.shownBy = t.text("shownBy", std::string());
        temp.pieces = t.shape(true);
        hole.temps.push_back(std::move(temp));
    });
}

}  // namespace greens::reading
