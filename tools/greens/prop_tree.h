#pragma once
// The props and areas of one hole as a tree of symbols: what stands on its own in the course
// animation or a layer, what stands inside another prop, and the machinery clips whose art moves
// with its children.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "greens/art_paint.h"
#include "greens/compile.h"

namespace greens {

// Frames of a clip's own timeline: "stop" on frame 1, on its last frame and at every label that
// stops it; the labels themselves when there are any. A clip that rewinds goes from its last frame
// back to rest on frame 1, so the machinery can play it again from there. A clip that loops runs by
// itself from the start and goes on from its last frame to its first, round and round.
void addTimeline(Json& clip, int frames, const std::vector<ClipLabel>& labels, bool rewinds, bool loops = false);

// A key of a machinery clip's motion, in the clip's own units.
struct MotionKey {
    int frame;
    double x, y, rotation, alpha;
};

// The keys of a machinery clip's art: at rest on frame 1, played from frame 2, its finished look
// on its last frame; tweened between them.
std::vector<MotionKey> motionKeys(const PropSource& prop, const Projection& pr);
// The motion on frame f, between the keys as the tween draws it.
MotionKey motionAt(const std::vector<MotionKey>& keys, int f);

// The props and areas of one hole as a tree: what stands on its own in the course animation or a
// layer, and what stands inside another prop.
class PropTree {
public:
    PropTree(const LocationSource& loc, const HoleSource& hole, const Projection& pr, Json& symbols,
             std::map<std::string, Json>& shared)
        : loc_(loc), hole_(hole), pr_(pr), symbols_(symbols), shared_(shared) {}

    // The symbol that draws the prop with everything inside it.
    std::string symbolOf(const PropSource& prop) {
        const std::string art = loc_.animation + "_scenery_" + prop.scenery;
        Json kids = prop.name.empty() ? Json::array() : kidsOf(prop.path(), prop);
        if (prop.frames > 1) return define(machineryClip(prop, art, std::move(kids)));
        if (kids.empty() && prop.symbol.empty()) return art;
        kids.insert(kids.begin(), Json{{"symbol", art}, {"name", "art"}});
        return define({{"name", ownName(prop)}, {"kind", "clip"}, {"children", kids}});
    }

    // An area's shape in the units of what it lies in: the course animation or a layer (both at
    // rest at the origin), or a prop, whose placement is taken out.
    std::string areaSymbol(const AreaSource& area, const PropSource* in) {
        std::vector<Polygon> art;
        for (const Polygon& p : area.pieces) {
            Polygon q = project(pr_, p, 100.0 * area.floor);
            if (in) {
                const Point at = placeOf(*in);
                for (Point& v : q) v = {(v.x - at.x) / in->scale, (v.y - at.y) / in->scale};
            }
            art.push_back(q);
        }
        const std::string symbol = loc_.animation + "_" + hole_.name + "_area_" + flat(area.parent, area.name);
        // Emitter areas are tested, never seen.
        symbols_.push_back({{"name", symbol}, {"kind", "shape"}, {"d", pathData(sameWinding(art))}, {"fill", "#ffffff"},
                            {"fillAlpha", 0}, {"rule", "nonzero"}});
        return symbol;
    }

    // The areas that lie in the layer named `layer`, standing still in it.
    Json areasIn(const std::string& layer) {
        Json kids = Json::array();
        for (const AreaSource& area : hole_.areas)
            if (area.parent == layer) kids.push_back({{"symbol", areaSymbol(area, nullptr)}, {"name", area.name}, {"x", 0}, {"y", 0}});
        return kids;
    }

    // The children of the prop at `path`: props and areas that lie inside it, placed where their
    // floors are drawn and, inside a machinery clip, moving with its art.
    Json kidsOf(const std::string& path, const PropSource& in) {
        Json kids = Json::array();
        std::vector<MotionKey> motion;
        if (in.frames > 1) motion = motionKeys(in, pr_);
        const Point origin = placeOf(in);
        for (const PropSource& kid : hole_.props) {
            if (kid.parent != path) continue;
            const Point at = placeOf(kid);
            Json child = {{"symbol", symbolOf(kid)}};
            if (!kid.name.empty()) child["name"] = kid.name;
            place(child, motion, {(at.x - origin.x) / in.scale, (at.y - origin.y) / in.scale}, kid.scale / in.scale);
            kids.push_back(child);
        }
        for (const AreaSource& area : hole_.areas) {
            if (area.parent != path) continue;
            Json child = {{"symbol", areaSymbol(area, &in)}, {"name", area.name}};
            place(child, motion, {0, 0}, 1);
            kids.push_back(child);
        }
        if (const std::string walls = gateShownBy(path, in); !walls.empty()) {
            Json child = {{"symbol", walls}};
            place(child, motion, {-origin.x / in.scale, -origin.y / in.scale}, 1 / in.scale);
            kids.push_back(child);
        }
        return kids;
    }

    Point placeOf(const PropSource& prop) const { return pr_.art(prop.x, prop.y, 100.0 * prop.floor); }

private:
    // The gate pieces the prop at `path` shows, drawn once each however many of the gate's frames
    // they stand on, in the units of the course animation; "" when it shows none.
    std::string gateShownBy(const std::string& path, const PropSource& prop) {
        Paths walls;
        std::vector<std::pair<int, Polygon>> drawn;
        for (const TempSource& t : hole_.temps) {
            if (t.shownBy != path) continue;
            for (const Polygon& p : t.pieces) {
                const auto same = [&](const std::pair<int, Polygon>& d) {
                    return d.first == t.floor && d.second.size() == p.size() &&
                           std::equal(p.begin(), p.end(), d.second.begin(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; });
                };
                if (std::any_of(drawn.begin(), drawn.end(), same)) continue;
                drawn.push_back({t.floor, p});
                paintWalls({{p, kGateHeight}}, 100.0 * t.floor, loc_.palette, pr_, walls);
            }
        }
        if (walls.empty()) return "";
        const std::string symbol = ownName(prop) + "_gate";
        symbols_.push_back(walls.symbol(symbol));
        return symbol;
    }

    std::string ownName(const PropSource& prop) const {
        return !prop.symbol.empty() ? prop.symbol : loc_.animation + "_" + hole_.name + "_" + flat(prop.parent, prop.name);
    }
    // A child's symbol carries its parent's path, so "top.fore" and "mid.fore" are two symbols.
    static std::string flat(const std::string& parent, const std::string& name) {
        std::string out = parent.empty() ? name : parent + "_" + name;
        std::replace(out.begin(), out.end(), '.', '_');
        return out;
    }

    // A still child holds its place; a child of a machinery clip takes a key on every frame, its
    // offset turned and moved with the clip's art.
    static void place(Json& child, const std::vector<MotionKey>& motion, Point offset, double scale) {
        if (motion.empty()) {
            child["x"] = offset.x;
            child["y"] = offset.y;
            child["scaleX"] = child["scaleY"] = scale;
            return;
        }
        Json keys = Json::array();
        for (int f = 1; f <= motion.back().frame; ++f) {
            const MotionKey m = motionAt(motion, f);
            const double r = m.rotation * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
            keys.push_back({{"frame", f}, {"x", m.x + offset.x * c - offset.y * s}, {"y", m.y + offset.x * s + offset.y * c},
                            {"rotation", m.rotation}, {"scaleX", scale}, {"scaleY", scale}, {"alpha", m.alpha}});
        }
        child["keys"] = keys;
    }

    // A machinery clip: at rest on frame 1, played from frame 2, its finished look on its last
    // frame or at a label that stops it; a clip that rewinds comes back to rest on frame 1, one that
    // loops runs round its timeline by itself.
    Json machineryClip(const PropSource& prop, const std::string& art, Json kids) const {
        Json keys = Json::array();
        for (const MotionKey& k : motionKeys(prop, pr_))
            keys.push_back({{"frame", k.frame}, {"x", k.x}, {"y", k.y}, {"rotation", k.rotation}, {"alpha", k.alpha}});
        Json children = {{{"symbol", art}, {"name", "art"}, {"tween", true}, {"keys", keys}}};
        for (Json& kid : kids) children.push_back(std::move(kid));
        Json clip = {{"name", ownName(prop)}, {"kind", "clip"}, {"totalFrames", prop.frames}};
        addTimeline(clip, prop.frames, prop.labels, prop.rewinds, prop.loops);
        clip["children"] = children;
        return clip;
    }

    // A symbol is written once; a scenery clip type that several props name must be the same
    // clip every time.
    std::string define(Json symbol) {
        const std::string name = symbol["name"];
        if (const auto it = shared_.find(name); it != shared_.end()) {
            if (it->second != symbol)
                throw SourceFault(hole_.file, hole_.name, "symbol " + name, "is made differently by another prop");
            return name;
        }
        shared_[name] = symbol;
        symbols_.push_back(std::move(symbol));
        return name;
    }

    const LocationSource& loc_;
    const HoleSource& hole_;
    const Projection pr_;
    Json& symbols_;
    std::map<std::string, Json>& shared_;
};

}  // namespace greens
