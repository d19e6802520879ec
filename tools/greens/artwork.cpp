// The course animation and the occlusion mask, drawn from the same geometry as the greens through
// the green projection: floor tops in the location's colours, darker side faces down to the floor
// below, soft shadows, raised wall rims, the cup, and each zone kind drawn the way it plays.

#include <algorithm>
#include <cmath>
#include <set>

#include "greens/art_paint.h"
#include "greens/compile.h"
#include "greens/prop_tree.h"
#include "greens/zone_art.h"

namespace greens {
namespace {

constexpr int kDropFrames = 10;
constexpr double kDropHeight = 90;  // art units a layer falls through while it builds in

int lowerFloor(const HoleSource& hole, int n) {
    int below = 0;
    for (const FloorSource& f : hole.floors)
        if (f.floor < n) below = std::max(below, f.floor);
    return below;
}

// One floor's art: the shadow it casts, its sides, its top (the child "top", which the ball rolls
// on exactly), its zones and its walls.
std::string floorArt(const LocationSource& loc, const HoleSource& hole, const FloorSource& floor, Json& symbols) {
    const Projection pr = projectionFor(loc.rows[static_cast<size_t>(hole.index)]);
    const std::string prefix = loc.animation + "_" + hole.name + "_f" + std::to_string(floor.floor);
    const double top = 100.0 * floor.floor;
    const int below = lowerFloor(hole, floor.floor);
    const double depth = floor.depth > 0 ? floor.depth : below > 0 ? top - 100.0 * below : 40;
    const std::vector<Outline> ground = floor.restingGround();
    Json children = Json::array();
    // Each part is named for what it draws: shadow, sides, top, lip, zones, walls.
    auto add = [&](const Paths& p, const std::string& part) {
        if (p.empty()) return;
        symbols.push_back(p.symbol(prefix + "_" + part));
        children.push_back({{"symbol", prefix + "_" + part}, {"name", part}});
    };

    Paths shadow;
    for (const Outline& o : ground) {
        // The shadow falls on the highest floor whose ground lies under the piece; over the void
        // there is nothing to fall on.
        const Point c = centroid(o.outer);
        int under = 0;
        for (const FloorSource& f : hole.floors)
            if (f.floor < floor.floor && f.floor > under) {
                const std::vector<Outline> lower = f.restingGround();
                if (std::any_of(lower.begin(), lower.end(), [&](const Outline& g) { return insideOutline(g, c); })) under = f.floor;
            }
        if (under == 0) continue;
        // Three widening copies at low alpha read as one soft shadow.
        for (const double spread : {4.0, 8.0, 12.0})
            shadow.fill({project(pr, offset(o.outer, spread, spread * 0.6), 100.0 * under)}, loc.palette.shadow, 0.09);
    }
    add(shadow, "shadow");

    Paths sides;
    std::vector<Face> faces;
    for (const Outline& o : ground) {
        facesOf(o.outer, 1, top, top - depth, pr, faces);
        for (const Polygon& c : o.cuts) facesOf(c, -1, top, top - depth, pr, faces);
    }
    drawFaces(faces, loc.palette.side, sides);
    add(sides, "sides");

    Paths drawnTop;
    const std::string topColour = loc.palette.tops[static_cast<size_t>(floor.floor - 1)];
    for (const Outline& o : ground) {
        std::vector<Polygon> piece = {project(pr, o.outer, top)};
        for (const Polygon& c : o.cuts) piece.push_back(project(pr, c, top));
        drawnTop.fill(piece, topColour);
    }
    add(drawnTop, "top");

    Paths edges;  // a light lip along every edge gives the top its thickness
    std::vector<Polygon> lips;
    for (const Outline& o : ground) {
        Polygon l = project(pr, o.outer, top);
        l.push_back(l.front());
        lips.push_back(l);
    }
    edges.stroke(lips, shade(topColour, 1.25), 1.2, 0.7);
    add(edges, "lip");

    Paths zones;
    for (const ZoneSource& z : hole.zones) {
        if (z.floor != floor.floor || z.look == "none") continue;
        drawZone(z, top, loc, pr, zones);
    }
    add(zones, "zones");

    Paths walls;
    std::vector<WallPiece> pieces;
    for (const WallSource& w : hole.walls)
        if (w.floor == floor.floor)
            for (const Polygon& p : w.pieces) pieces.push_back({p, w.height});
    paintWalls(pieces, top, loc.palette, pr, walls);
    add(walls, "walls");

    symbols.push_back({{"name", prefix}, {"kind", "clip"}, {"children", children}});
    return prefix;
}

struct Layer {
    std::string name;
    std::vector<int> floors;
};

// The hole's layers back to front: the named ones and a layer "floor<n>" for every floor not in
// one, ordered by their lowest floor so higher floors are drawn over lower ones.
std::vector<Layer> layersOf(const HoleSource& hole) {
    std::vector<Layer> out;
    std::set<int> placed;
    for (const LayerSource& l : hole.layers) {
        out.push_back({l.name, l.floors});
        placed.insert(l.floors.begin(), l.floors.end());
    }
    for (const FloorSource& f : hole.floors)
        if (!placed.count(f.floor)) out.push_back({"floor" + std::to_string(f.floor), {f.floor}});
    for (Layer& l : out) std::sort(l.floors.begin(), l.floors.end());
    std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) {
        const int fa = a.floors.empty() ? 99 : a.floors.front(), fb = b.floors.empty() ? 99 : b.floors.front();
        return fa < fb;
    });
    return out;
}

// The walls of the gate a layer shows, one child per frame of the layer that draws the gate's
// frame of that number (none on the frames where the gate stands open); the pieces a prop shows are
// the prop's to draw.
Json gateFrames(const LocationSource& loc, const HoleSource& hole, const LayerSource& layer, const Projection& pr,
                const std::string& layerName, Json& symbols) {
    Json kids = Json::array();
    for (int frame = 1; frame <= layer.frames; ++frame) {
        Paths walls;
        for (const int floor : layer.floors) {
            std::vector<WallPiece> pieces;
            for (const TempSource& t : hole.temps)
                if (t.name == layer.gate && t.floor == floor && t.frame == frame && t.shownBy.empty())
                    for (const Polygon& p : t.pieces) pieces.push_back({p, kGateHeight});
            if (!pieces.empty()) paintWalls(pieces, 100.0 * floor, loc.palette, pr, walls);
        }
        if (walls.empty()) continue;
        const std::string name = layerName + "_gate" + std::to_string(frame);
        symbols.push_back(walls.symbol(name));
        kids.push_back({{"symbol", name}, {"frames", frame}});
    }
    return kids;
}

// A layer's symbol: the art of its floors, the props and areas inside it, and with frames of its
// own a timeline that rests on frame 1 and at the labels that stop it.
Json layerSymbol(const std::string& name, const LayerSource* source, Json children) {
    Json symbol = {{"name", name}, {"kind", "clip"}};
    if (source && source->frames > 1) {
        symbol["totalFrames"] = source->frames;
        addTimeline(symbol, source->frames, source->labels, false);
    }
    symbol["children"] = std::move(children);
    return symbol;
}

}  // namespace

Json artworkSymbols(const LocationSource& loc, const std::vector<HoleSource>& holes) {
    Json symbols = Json::array();
    for (const auto& [name, paths] : loc.scenery) {
        Json ps = Json::array();
        for (const SceneryPath& p : paths) {
            Json j = {{"d", p.d}};
            if (!p.fill.empty()) j["fill"] = p.fill;
            if (p.fillAlpha != 1) j["fillAlpha"] = p.fillAlpha;
            if (!p.stroke.empty()) j["stroke"] = {{"width", p.strokeWidth}, {"color", p.stroke}, {"cap", "round"}, {"join", "round"}};
            ps.push_back(j);
        }
        symbols.push_back({{"name", loc.animation + "_scenery_" + name}, {"kind", "shape"}, {"paths", ps}});
    }

    Json children = Json::array(), labels = Json::object(), actions = Json::object();
    std::map<std::string, Json> shared;  // symbols props name themselves, by name
    auto label = [&](const std::string& name, int frame, const HoleSource& hole) {
        if (labels.contains(name))
            throw SourceFault(hole.file, hole.name, "label " + name, "the label is used by another section of the course");
        labels[name] = frame;
    };
    int frame = 1;
    for (const HoleSource& hole : holes) {
        const Projection pr = projectionFor(loc.rows[static_cast<size_t>(hole.index)]);
        const int first = frame;
        int last = first + hole.buildFrames + hole.restFrames - 1;
        label(hole.name, first, hole);
        label("ball_" + hole.name, first + hole.buildFrames, hole);
        for (const CueSource& c : hole.cues) label(c.label, first + c.frame, hole);
        actions[std::to_string(last)] = "stop";
        for (const StageSource& s : hole.stages) {
            label(s.label, last + 1, hole);
            last += s.frames;
            actions[std::to_string(last)] = "stop";
        }

        const std::vector<Layer> layers = layersOf(hole);
        const double stagger = layers.size() > 1 ? std::min(3.0, double(std::max(0, hole.buildFrames - kDropFrames)) / double(layers.size() - 1)) : 0;
        auto dropKeys = [&](size_t i, double x, double y, double scale) {
            const int start = first + static_cast<int>(std::lround(double(i) * stagger));
            const int end = std::min(start + kDropFrames, first + hole.buildFrames);
            Json keys = Json::array();
            keys.push_back({{"frame", first}, {"x", x}, {"y", y - kDropHeight}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", 0}});
            if (start > first) keys.push_back({{"frame", start}, {"x", x}, {"y", y - kDropHeight}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", 0}});
            if (end > start) keys.push_back({{"frame", end}, {"x", x}, {"y", y}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", 1}});
            return keys;
        };
        PropTree tree(loc, hole, pr, symbols, shared);
        for (size_t i = 0; i < layers.size(); ++i) {
            const Layer& layer = layers[i];
            Json floorsOfLayer = Json::array();
            for (const int n : layer.floors)
                floorsOfLayer.push_back({{"symbol", floorArt(loc, hole, *hole.floor(n), symbols)}, {"name", "floor" + std::to_string(n)}});
            const auto source = std::find_if(hole.layers.begin(), hole.layers.end(), [&](const LayerSource& l) { return l.name == layer.name; });
            const std::string layerName = loc.animation + "_" + hole.name + "_" + layer.name;
            if (source != hole.layers.end() && !source->gate.empty())
                for (Json& kid : gateFrames(loc, hole, *source, pr, layerName, symbols)) floorsOfLayer.push_back(std::move(kid));
            // Props inside the layer stand in it at rest and fall in with it.
            for (const PropSource& prop : hole.props) {
                if (!prop.inside || prop.layer != layer.name) continue;
                const Point at = tree.placeOf(prop);
                Json child = {{"symbol", tree.symbolOf(prop)}, {"x", at.x}, {"y", at.y}, {"scaleX", prop.scale}, {"scaleY", prop.scale}};
                if (!prop.name.empty()) child["name"] = prop.name;
                floorsOfLayer.push_back(child);
            }
            for (Json& kid : tree.areasIn(layer.name)) floorsOfLayer.push_back(std::move(kid));
            symbols.push_back(layerSymbol(layerName, source != hole.layers.end() ? &*source : nullptr, floorsOfLayer));
            children.push_back({{"symbol", layerName}, {"name", layer.name}, {"frames", {first, last}}, {"tween", true}, {"keys", dropKeys(i, 0, 0, 1)}});

            // Props stand in front of their layer, or of the layer that holds their floor.
            for (const PropSource& prop : hole.props) {
                const bool here = prop.layer.empty()
                                      ? std::find(layer.floors.begin(), layer.floors.end(), prop.floor) != layer.floors.end() ||
                                            (i + 1 == layers.size() && std::none_of(layers.begin(), layers.end(), [&](const Layer& l) {
                                                 return std::find(l.floors.begin(), l.floors.end(), prop.floor) != l.floors.end();
                                             }))
                                      : prop.layer == layer.name;
                if (!here || prop.inside || !prop.parent.empty()) continue;
                const Point at = tree.placeOf(prop);
                Json child = {{"symbol", tree.symbolOf(prop)}, {"frames", {first, last}}, {"tween", true}, {"keys", dropKeys(i, at.x, at.y, prop.scale)}};
                if (!prop.name.empty()) child["name"] = prop.name;
                children.push_back(child);
            }
        }
        for (const AreaSource& area : hole.areas)
            if (area.parent.empty())
                children.push_back({{"symbol", tree.areaSymbol(area, nullptr)}, {"name", area.name}, {"frames", {first, last}}});
        frame = last + 1;
    }
    const HoleSource& lastHole = holes.back();
    label("end", frame, lastHole);
    for (const CueSource& c : loc.endCues) label(c.label, frame + c.frame, lastHole);
    const int total = frame + loc.endFrames - 1;
    label("complete", total, lastHole);
    if (!loc.endAreas.empty()) {
        // The end section shows the last hole's view, so its areas are drawn through it.
        HoleSource end = lastHole;
        end.name = "end";
        end.areas = loc.endAreas;
        PropTree tree(loc, end, projectionFor(loc.rows[static_cast<size_t>(lastHole.index)]), symbols, shared);
        for (const AreaSource& area : loc.endAreas)
            children.push_back({{"symbol", tree.areaSymbol(area, nullptr)}, {"name", area.name}, {"frames", {frame, total}}});
    }
    actions[std::to_string(total)] = "stop";

    symbols.push_back({{"name", loc.animation + "_ballfront"}, {"kind", "clip"}});
    children.push_back({{"symbol", loc.animation + "_ballfront"}, {"name", "ballfront"}});
    symbols.push_back({{"name", loc.animation}, {"kind", "clip"}, {"totalFrames", total}, {"labels", labels},
                       {"actions", actions}, {"children", children}});
    return symbols;
}

Json maskSymbols(const LocationSource& loc, const std::vector<HoleSource>& holes) {
    Json symbols = Json::array(), children = Json::array(), labels = Json::object();
    // Frame 1 shows the ball everywhere; a labelled frame leaves out where artwork stands in front.
    const Polygon everywhere = rectPolygon(-6000, -4000, 12000, 8000);
    symbols.push_back({{"name", loc.mask + "_all"}, {"kind", "shape"}, {"d", pathData({everywhere})}, {"fill", "#ffffff"}});
    children.push_back({{"symbol", loc.mask + "_all"}, {"frames", 1}});
    int frame = 1;
    for (const HoleSource& hole : holes) {
        const Projection pr = projectionFor(loc.rows[static_cast<size_t>(hole.index)]);
        for (const MaskSource& m : hole.masks) {
            ++frame;
            if (labels.contains(m.label))
                throw SourceFault(hole.file, hole.name, "mask " + m.label, "the mask label is used by another hole");
            labels[m.label] = frame;
            std::vector<Polygon> polygons = {everywhere};
            for (const MaskCut& c : m.cuts) {
                Polygon swept = project(pr, c.footprint, 100.0 * m.floor + c.up);
                const Polygon low = project(pr, c.footprint, 100.0 * m.floor - c.down);
                swept.insert(swept.end(), low.begin(), low.end());
                polygons.push_back(convexHull(swept));
            }
            const std::string name = loc.mask + "_" + m.label;
            symbols.push_back({{"name", name}, {"kind", "shape"}, {"d", pathData(polygons)}, {"fill", "#ffffff"}, {"rule", "evenodd"}});
            children.push_back({{"symbol", name}, {"frames", frame}});
        }
    }
    symbols.push_back({{"name", loc.mask}, {"kind", "clip"}, {"totalFrames", frame}, {"labels", labels},
                       {"actions", {{"1", "stop"}}}, {"children", children}});
    return symbols;
}

}  // namespace greens