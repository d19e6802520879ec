// The check of a whole hole once its sections are read: what no single section can tell.

#include "greens/hole_sections.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace greens::reading {
namespace {

// A point to strike may lie this far off a wall: the ball's centre stops short of the wall.
constexpr double kWallReach = 20;

// The distance from `p` to the nearest side of the closed polygon.
double distanceToEdge(const Polygon& polygon, Point p) {
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        nearest = std::min(nearest, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return nearest;
}

}  // namespace

// Faults that need the whole hole: names that clash, zones off their floor's ground, walls and
// temporary walls without the floor or zone they belong to, labels that clash.
void checkHole(const HoleSource& hole, const HoleRow& row) {
    auto fault = [&](const std::string& element, const std::string& what) {
        throw SourceFault(hole.file, hole.name, element, what);
    };
    auto onGround = [&](int floor, Point p) {
        const FloorSource* f = hole.floor(floor);
        if (!f) return false;
        const std::vector<Outline> ground = f->restingGround();
        return std::any_of(ground.begin(), ground.end(), [&](const Outline& o) { return insideOutline(o, p); });
    };
    std::set<std::pair<int, std::string>> names;
    for (const ZoneSource& z : hole.zones) {
        if (!names.insert({z.floor, z.name}).second)
            fault("zone " + z.name, "the name is used twice on floor " + std::to_string(z.floor));
    }
    const ZoneSource& cup = *std::find_if(hole.zones.begin(), hole.zones.end(), [](const ZoneSource& z) { return z.kind == "cup"; });
    if (!onGround(cup.floor, {cup.x, cup.y}))
        fault("cup", "lies off the ground of floor " + std::to_string(cup.floor) + ", the hole table's cup floor");

    // A point to strike lies on a wall, a gate or the ground's edge of its floor; the others on the ground.
    auto nearWall = [&](int floor, Point p) {
        auto near = [&](const Polygon& edge) { return distanceToEdge(edge, p) <= kWallReach; };
        auto onPiece = [&](const Polygon& piece) { return insidePolygon(piece, p) || near(piece); };
        for (const WallSource& w : hole.walls)
            if (w.floor == floor && std::any_of(w.pieces.begin(), w.pieces.end(), onPiece)) return true;
        for (const TempSource& t : hole.temps)
            if (t.floor == floor && std::any_of(t.pieces.begin(), t.pieces.end(), onPiece)) return true;
        const FloorSource* f = hole.floor(floor);
        if (!f) return false;
        for (const Outline& o : f->restingGround())
            if (near(o.outer) || std::any_of(o.cuts.begin(), o.cuts.end(), near)) return true;
        return false;
    };
    for (size_t i = 0; i < hole.route.size(); ++i) {
        const RoutePoint& point = hole.route[i];
        const std::string element = "route[" + std::to_string(i) + "]";
        if (point.hit && !nearWall(point.floor, {point.x, point.y}))
            fault(element, "lies on no wall of floor " + std::to_string(point.floor) + " (nor within " +
                               number(kWallReach) + " of one) to strike");
        if (!point.hit && !onGround(point.floor, {point.x, point.y}))
            fault(element, "lies off the ground of floor " + std::to_string(point.floor));
    }

    // Zones act on their floor's ground; only the cup and the starts are checked by their own rules.
    for (const ZoneSource& z : hole.zones)
        if (z.kind != "cup" && z.kind != "start" && !hole.floor(z.floor))
            fault("zone " + z.name, "stands on floor " + std::to_string(z.floor) + ", which has no ground");

    // The ball starts at the lowest floor's "ballstart" and drops onto the first ground below.
    const ZoneSource* start = nullptr;
    for (const ZoneSource& z : hole.zones)
        if (z.name == "ballstart" && (!start || z.floor < start->floor)) start = &z;
    if (!start) fault("starts", "needs a start named \"ballstart\"");
    bool lands = false;
    for (int f = row.launchfloor; f >= 1 && !lands; --f) lands = onGround(f, {start->x, start->y});
    if (!lands)
        fault("start ballstart", "the ball launched on floor " + std::to_string(row.launchfloor) +
                                     " finds no ground below it and is lost");

    for (const WallSource& w : hole.walls)
        if (!hole.floor(w.floor)) fault(w.element, "stands on floor " + std::to_string(w.floor) + ", which has no ground");
    for (const TempSource& t : hole.temps) {
        const bool driven = t.byScript || std::any_of(hole.zones.begin(), hole.zones.end(),
                                        [&](const ZoneSource& z) { return z.floor == t.floor && z.name == t.name; });
        if (!driven) fault("temp " + t.name, "no zone of that name on floor " + std::to_string(t.floor) + " drives it");
    }
    auto isLayer = [&](const std::string& name) {
        return std::any_of(hole.layers.begin(), hole.layers.end(), [&](const LayerSource& l) { return l.name == name; });
    };
    // A prop is found by its path: its name, after its parent's path when it stands inside one.
    auto propAt = [&](const std::string& path) {
        return std::any_of(hole.props.begin(), hole.props.end(), [&](const PropSource& p) { return !p.name.empty() && p.path() == path; });
    };
    for (const TempSource& t : hole.temps)
        if (!t.shownBy.empty() && !propAt(t.shownBy)) fault("temp " + t.name, "no prop \"" + t.shownBy + "\" in this hole to show it");
    for (const LayerSource& l : hole.layers) {
        if (l.gate.empty()) continue;
        int highest = 0;
        for (const TempSource& t : hole.temps)
            if (t.name == l.gate && std::find(l.floors.begin(), l.floors.end(), t.floor) != l.floors.end()) highest = std::max(highest, t.frame);
        if (highest == 0) fault("layer " + l.name, "no gate \"" + l.gate + "\" on its floors to show");
        else if (highest > l.frames)
            fault("layer " + l.name, "has " + std::to_string(l.frames) + " frames; its gate \"" + l.gate + "\" has " + std::to_string(highest));
    }
    for (const PropSource& p : hole.props) {
        const std::string element = "prop " + (p.name.empty() ? p.scenery : p.name);
        if (!p.layer.empty() && !isLayer(p.layer)) fault(element, "no layer \"" + p.layer + "\" in this hole");
        if (!p.parent.empty() && !propAt(p.parent)) fault(element, "no prop \"" + p.parent + "\" in this hole to stand in");
    }
    for (const AreaSource& a : hole.areas) {
        if (!a.parent.empty() && isLayer(a.parent) && propAt(a.parent))
            fault("area " + a.name, "\"" + a.parent + "\" names both a layer and a prop");
        if (!a.parent.empty() && !isLayer(a.parent) && !propAt(a.parent))
            fault("area " + a.name, "no layer or prop named \"" + a.parent + "\" in this hole to lie in");
    }
    std::set<std::string> labels;
    for (const CueSource& c : hole.cues)
        if (!labels.insert(c.label).second) fault("cue " + c.label, "the label is used twice");
    for (const StageSource& s : hole.stages)
        if (!labels.insert(s.label).second) fault("stage " + s.label, "the label is used twice");
    std::set<std::string> maskLabels;
    for (const MaskSource& m : hole.masks)
        if (!maskLabels.insert(m.label).second) fault("mask " + m.label, "the label is used twice");
    // Names are unique among the children of one clip: the course animation's, a layer's or a prop's.
    auto within = [](const std::string& parent, const std::string& name) { return parent + "." + name; };
    std::set<std::string> children;
    for (const LayerSource& l : hole.layers)
        if (!children.insert(within("", l.name)).second) fault("layer " + l.name, "the name is used twice");
    for (const PropSource& p : hole.props) {
        const std::string parent = !p.parent.empty() ? p.parent : p.inside ? p.layer : "";
        if (!p.name.empty() && !children.insert(within(parent, p.name)).second) fault("prop " + p.path(), "the name is used twice");
    }
    for (const AreaSource& a : hole.areas)
        if (!children.insert(within(a.parent, a.name)).second) fault("area " + a.name, "the name is used twice");
}

}  // namespace greens::reading
