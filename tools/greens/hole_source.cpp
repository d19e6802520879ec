#include "greens/hole_source.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "coursecode/story_holes.h"
#include "enums/courses.h"
#include "runtime/art/path_parser.h"

namespace greens {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// What every zone kind is drawn as and which unit shape it has unless the source says otherwise.
struct KindInfo {
    const char* kind;
    const char* shape;
    const char* look;
};
constexpr KindInfo kKinds[] = {
    {"ramp", "ramp", "ramp"},         {"vortex", "round", "bowl"},    {"wormhole", "round", "bowl"},
    {"magnet", "round", "magnet"},    {"damp", "box", "rough"},       {"water", "box", "water"},
    {"hazard", "box", "pit"},         {"transfer", "disc", "pipe"},   {"conveyor", "box", "conveyor"},
    {"lift", "box", "lift"},          {"platform", "box", "platform"}, {"zoo", "box", "pen"},
    {"additive", "box", "none"},      {"zone", "box", "none"},        {"activate", "box", "none"},
    {"waypoint", "disc", "none"},     {"cup", "disc", "cup"},         {"start", "disc", "tee"},
};
const std::set<std::string> kLooks = {"none", "ramp", "bowl",  "magnet", "rough", "sand",  "water", "pit",
                                      "pipe", "conveyor", "lift", "platform", "pen", "grass", "plank", "beltramp",
                                      "cup",  "tee",  "canopy"};
const std::set<std::string> kShapes = {"box", "disc", "ramp", "round", "points"};
const std::set<std::string> kMotions = {"sway", "drop", "spin", "slide", "rise", "raise"};

// The highest value a hole's stage takes (the machinery keeps 101 numbered states).
constexpr int kHighestStage = 100;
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

const KindInfo* kindInfo(const std::string& kind) {
    for (const KindInfo& k : kKinds)
        if (kind == k.kind) return &k;
    return nullptr;
}

// Reads one JSON object field by field, faulting on mistyped or missing fields, wrong types and
// values out of range, always naming the file, the hole and the element.
class Reader {
public:
    Reader(const json& object, std::string file, std::string hole, std::string element)
        : j_(object), file_(std::move(file)), hole_(std::move(hole)), element_(std::move(element)) {
        if (!j_.is_object()) fail("must be an object");
    }

    [[noreturn]] void fail(const std::string& fault) const { throw SourceFault(file_, hole_, element_, fault); }

    Reader child(const json& object, const std::string& element) const { return {object, file_, hole_, element}; }
    const std::string& element() const { return element_; }

    bool has(const char* key) {
        seen_.insert(key);
        return j_.contains(key);
    }
    const json& at(const char* key) {
        if (!has(key)) fail(std::string("needs \"") + key + "\"");
        return j_.at(key);
    }
    double num(const char* key, std::optional<double> fallback = std::nullopt) {
        if (!has(key)) {
            if (!fallback) fail(std::string("needs \"") + key + "\"");
            return *fallback;
        }
        const json& v = j_.at(key);
        if (!v.is_number()) fail(std::string("\"") + key + "\" must be a number");
        return v.get<double>();
    }
    int integer(const char* key, std::optional<int> fallback = std::nullopt) {
        const double v = num(key, fallback ? std::optional<double>(*fallback) : std::nullopt);
        if (v != static_cast<int>(v)) fail(std::string("\"") + key + "\" must be a whole number");
        return static_cast<int>(v);
    }
    int floor(const char* key = "floor") {
        const int f = integer(key);
        if (f < 1 || f > 9) fail("floor " + std::to_string(f) + " is outside 1..9");
        return f;
    }
    std::string text(const char* key, std::optional<std::string> fallback = std::nullopt) {
        if (!has(key)) {
            if (!fallback) fail(std::string("needs \"") + key + "\"");
            return *fallback;
        }
        const json& v = j_.at(key);
        if (!v.is_string() || v.get<std::string>().empty())
            fail(std::string("\"") + key + "\" must be a text that is not empty");
        return v.get<std::string>();
    }
    bool flag(const char* key, bool fallback) {
        if (!has(key)) return fallback;
        if (!j_.at(key).is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
        return j_.at(key).get<bool>();
    }
    const json& list(const char* key) {
        static const json empty = json::array();
        if (!has(key)) return empty;
        if (!j_.at(key).is_array()) fail(std::string("\"") + key + "\" must be a list");
        return j_.at(key);
    }
    // Reads every object of the list `key` with `read`, each named "key[i]" in faults (after this
    // element's own name when `nested`), and checks that it holds no unknown field.
    template <class Read>
    void each(const char* key, Read&& read, bool nested = false) {
        const json& items = list(key);
        const std::string prefix = nested ? element_ + "." : "";
        for (size_t i = 0; i < items.size(); ++i) {
            Reader item = child(items[i], prefix + key + "[" + std::to_string(i) + "]");
            read(item);
            item.done();
        }
    }
    // Every field must be one this reader asked for, so a typo never passes silently.
    void done() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!seen_.count(it.key())) fail("unknown field \"" + it.key() + "\"");
    }

    Point point(const json& v) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            fail("a point must be [x, y]");
        return {v[0].get<double>(), v[1].get<double>()};
    }
    std::vector<Point> points(const json& v, size_t least) const {
        if (!v.is_array()) fail("points must be a list of [x, y]");
        std::vector<Point> out;
        for (const json& p : v) out.push_back(point(p));
        if (out.size() < least) fail("needs at least " + std::to_string(least) + " points");
        return out;
    }
    std::vector<double> numbers(const json& v, size_t count, const char* what) const {
        if (!v.is_array() || v.size() != count) fail(std::string(what) + " needs " + std::to_string(count) + " numbers");
        std::vector<double> out;
        for (const json& n : v) {
            if (!n.is_number()) fail(std::string(what) + " needs " + std::to_string(count) + " numbers");
            out.push_back(n.get<double>());
        }
        return out;
    }

    // One filled shape: rect, disc, poly or (where bands are allowed) a line with a width.
    std::vector<Polygon> shape(bool bands) {
        int given = 0;
        std::vector<Polygon> out;
        if (has("rect")) {
            ++given;
            const auto r = numbers(at("rect"), 4, "rect [x, y, width, height]");
            if (r[2] <= 0 || r[3] <= 0) fail("a rect needs a width and a height above 0");
            out.push_back(rectPolygon(r[0], r[1], r[2], r[3]));
        }
        if (has("disc")) {
            ++given;
            const auto d = numbers(at("disc"), 3, "disc [x, y, radius]");
            if (d[2] <= 0) fail("a disc needs a radius above 0");
            out.push_back(discPolygon(d[0], d[1], d[2]));
        }
        if (has("poly")) {
            ++given;
            Polygon p = points(at("poly"), 3);
            if (std::abs(signedArea(p)) < 1e-9) fail("a poly must enclose an area");
            out.push_back(std::move(p));
        }
        if (bands && has("line")) {
            ++given;
            const std::vector<Point> line = points(at("line"), 2);
            const double width = num("width", 4);
            if (width <= 0) fail("a line needs a width above 0");
            for (Polygon& p : bandPolygons(line, width, flag("closed", false))) out.push_back(std::move(p));
        }
        if (given != 1) fail(bands ? "needs one of rect, disc, poly or line" : "needs one of rect, disc or poly");
        return out;
    }

private:
    const json& j_;
    std::string file_, hole_, element_;
    std::set<std::string> seen_;
};

std::string slurp(const fs::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceFault(name, "-", "-", "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where the parser stands: one entry per open object or list, with the key or the index it is
// reading, so a key given twice is named by the element that holds it ("floors[0].ground[1]").
// The parser alone would keep the last of the two silently, and the author's first would be lost.
class KeyChecker {
public:
    struct Twice {
        std::string element, key;
    };

    explicit KeyChecker(std::string root) : root_(std::move(root)) {}

    bool operator()(int, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                open_.push_back({event == E::object_start, "", 0, {}});
                break;
            case E::key: {
                Open& o = open_.back();
                o.key = parsed.get<std::string>();
                if (!o.keys.insert(o.key).second) throw Twice{element(), o.key};
                break;
            }
            case E::object_end:
            case E::array_end:
                open_.pop_back();
                elementDone();
                break;
            case E::value:
                elementDone();
                break;
        }
        return true;
    }

private:
    struct Open {
        bool object;
        std::string key;  // of an object: the key being read
        int index;        // of a list: the element being read
        std::set<std::string> keys;
    };
    void elementDone() {
        if (!open_.empty() && !open_.back().object) ++open_.back().index;
    }
    // The open object's name: the file's own object by its root name, else its path of keys and indices.
    std::string element() const {
        std::string path;
        for (size_t i = 0; i + 1 < open_.size(); ++i) {
            const Open& o = open_[i];
            if (o.object) path += (path.empty() ? "" : ".") + o.key;
            else path += "[" + std::to_string(o.index) + "]";
        }
        return path.empty() ? root_ : path;
    }
    std::string root_;
    std::vector<Open> open_;
};

// `root` names the file's own object in faults ("hole", "location").
json parseJson(const std::string& text, const std::string& file, const std::string& root) {
    try {
        return json::parse(text, KeyChecker(root));
    } catch (const KeyChecker::Twice& t) {
        throw SourceFault(file, "-", t.element, "the field \"" + t.key + "\" is given twice");
    } catch (const json::parse_error& e) {
        // Name the line, not only the byte, so the author goes straight to it.
        const size_t at = std::min(e.byte == 0 ? 0 : e.byte - 1, text.size());
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
        throw SourceFault(file, "-", "line " + std::to_string(line), "is not valid JSON");
    }
}

// The pieces of ground of the list "ground", each with the cut-outs taken out of it.
std::vector<Outline> readGround(Reader& r) {
    std::vector<Outline> ground;
    r.each("ground", [&](Reader& g) {
        Outline o;
        o.outer = g.shape(false).front();
        g.each("cut", [&](Reader& cut) { o.cuts.push_back(cut.shape(false).front()); }, true);
        ground.push_back(std::move(o));
    }, true);
    return ground;
}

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
            if (part.frames.size() < 2 || part.frames.size() > static_cast<size_t>(kGateFrames))
                p.fail("a part needs 2 to " + std::to_string(kGateFrames) + " frames");
            for (const FloorPart& other : floor.parts)
                if (other.name == part.name) p.fail("the part \"" + part.name + "\" is given twice");
            floor.parts.push_back(std::move(part));
        }, true);
        if (floor.restingGround().empty()) f.fail("needs at least one piece of ground");
        if (hole.floor(floor.floor)) f.fail("floor " + std::to_string(floor.floor) + " is given twice");
        hole.floors.push_back(std::move(floor));
    });
    if (hole.floors.empty()) r.fail("needs at least one floor");
}

// A clip's own frame labels: each on a frame of its timeline, none twice.
std::vector<ClipLabel> readLabels(Reader& r, int frames) {
    std::vector<ClipLabel> labels;
    r.each("labels", [&](Reader& l) {
        ClipLabel label{l.text("label"), l.integer("frame"), l.flag("stop", false)};
        if (label.frame < 1 || label.frame > frames)
            l.fail("frame " + std::to_string(label.frame) + " is not a frame of the clip (1.." + std::to_string(frames) + ")");
        for (const ClipLabel& other : labels)
            if (other.label == label.label) l.fail("the label \"" + label.label + "\" is used twice");
        labels.push_back(label);
    }, true);
    if (!labels.empty() && frames < 2) r.fail("labels need a timeline: \"frames\" above 1");
    return labels;
}

AreaSource readArea(Reader& a) {
    AreaSource area;
    area.name = a.text("name");
    area.parent = a.text("parent", std::string());
    area.floor = a.floor();
    area.pieces = a.shape(false);
    return area;
}

ZoneSource readZone(Reader& z) {
    ZoneSource zone;
    zone.name = z.text("name");
    zone.kind = z.text("kind");
    const KindInfo* info = kindInfo(zone.kind);
    if (!info) z.fail("unknown kind \"" + zone.kind + "\"");
    zone.floor = z.floor();
    zone.x = z.num("x");
    zone.y = z.num("y");
    zone.rotation = z.num("rotation", 0);
    const double scale = z.num("scale", 1);
    zone.scaleX = z.num("scaleX", scale);
    zone.scaleY = z.num("scaleY", scale);
    if (zone.scaleX <= 0 || zone.scaleY <= 0) z.fail("scales must be above 0");
    zone.shape = z.text("shape", std::string(info->shape));
    if (!kShapes.count(zone.shape)) z.fail("unknown shape \"" + zone.shape + "\"");
    if (zone.shape == "points") zone.points = z.points(z.at("points"), 3);
    else if (z.has("points")) z.fail("\"points\" needs shape \"points\"");
    zone.look = z.text("look", std::string(info->look));
    if (!kLooks.count(zone.look)) z.fail("unknown look \"" + zone.look + "\"");
    zone.height = z.num("height", 0);
    zone.curve = z.integer("curve", 0);
    zone.symmetry = z.flag("symmetry", false);
    zone.unsteep = z.flag("unsteep", zone.kind == "ramp");
    zone.flip = z.flag("flip", false);
    zone.inner = z.num("inner", 0);
    if (zone.inner < 0 || zone.inner >= 1) z.fail("\"inner\" must lie in 0..1 (1 excluded)");
    // The heights of these kinds come from their size: they are drawn and played round, and a
    // stretched clip would draw an ellipse the ball never feels.
    if ((zone.kind == "vortex" || zone.kind == "wormhole" || zone.kind == "magnet") && zone.scaleX != zone.scaleY)
        z.fail("a " + zone.kind + " must have scaleX equal to scaleY");
    if ((zone.kind == "ramp" || zone.kind == "vortex" || zone.kind == "wormhole") && zone.height == 0)
        z.fail("a " + zone.kind + " needs a \"height\" other than 0");
    z.done();
    return zone;
}

void readZones(Reader& r, HoleSource& hole) {
    r.each("zones", [&](Reader& z) {
        ZoneSource zone = readZone(z);
        if (zone.kind == "cup" || zone.kind == "start")
            throw SourceFault(hole.file, hole.name, "zone " + zone.name, "the cup and starts have their own lists");
        hole.zones.push_back(std::move(zone));
    });
}

void readCupAndStarts(Reader& r, HoleSource& hole, const HoleRow& row) {
    Reader c = r.child(r.at("cup"), "cup");
    ZoneSource cup;
    cup.name = "hole01";
    cup.kind = "cup";
    cup.look = "cup";
    cup.shape = "disc";
    cup.floor = row.holefloor;  // the hole table's, so the cup test looks where the cup is
    cup.x = c.num("x");
    cup.y = c.num("y");
    // A disc 18 across: the cup's funnel is level with the green 9 units from its centre.
    cup.scaleX = cup.scaleY = c.num("scale", 0.18);
    if (cup.scaleX <= 0) c.fail("scale must be above 0");
    c.done();
    hole.zones.push_back(cup);

    r.each("starts", [&](Reader& s) {
        ZoneSource start;
        start.name = s.text("name", std::string("ballstart"));
        if (start.name.rfind("ballstart", 0) != 0) s.fail("a start's name must begin with \"ballstart\"");
        start.kind = "start";
        start.look = s.flag("tee", start.name == "ballstart") ? "tee" : "none";
        start.shape = "disc";
        start.floor = s.floor();
        start.x = s.num("x");
        start.y = s.num("y");
        start.scaleX = start.scaleY = 0.12;
        hole.zones.push_back(start);
    });
}

void readWalls(Reader& r, HoleSource& hole) {
    r.each("walls", [&](Reader& w) {
        WallSource wall;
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

void readPickups(Reader& r, HoleSource& hole) {
    const size_t count = r.list("pickups").size();
    if (count > 6) r.fail("holds " + std::to_string(count) + " pickups; a hole has six");
    r.each("pickups", [&](Reader& p) {
        PickupSource pickup;
        pickup.floor = p.floor();
        pickup.x = p.num("x");
        pickup.y = p.num("y");
        pickup.stage = p.integer("stage", 0);
        if (pickup.stage < 0 || pickup.stage > 9) p.fail("\"stage\" must lie in 0..9");
        pickup.height = p.integer("height", 0);
        if (pickup.height < -99 || pickup.height > 100) p.fail("\"height\" must lie in -99..100");
        pickup.scale = p.num("scale", 1);
        if (pickup.scale <= 0) p.fail("scale must be above 0");
        hole.pickups.push_back(pickup);
    });
}

void readRoute(Reader& r, HoleSource& hole) {
    r.each("route", [&](Reader& p) {
        RoutePoint point;
        point.floor = p.floor();
        point.x = p.num("x");
        point.y = p.num("y");
        point.ground = p.flag("ground", false);
        point.hit = p.flag("hit", false);
        point.stage = p.integer("stage", 0);
        if (point.stage < 0 || point.stage > kHighestStage)
            p.fail("\"stage\" must lie in 0.." + std::to_string(kHighestStage));
        point.wait = p.flag("wait", false);
        if (point.hit && point.ground) p.fail("a point to strike on a wall is not reached along the ground");
        hole.route.push_back(point);
    });
}

void readMachinery(Reader& r, HoleSource& hole, const LocationSource& location) {
    if (!r.has("machinery")) return;
    Reader m = r.child(r.at("machinery"), "machinery");
    hole.buildFrames = m.integer("buildFrames", 24);
    hole.restFrames = m.integer("restFrames", 6);
    if (hole.buildFrames < 1 || hole.restFrames < 1) m.fail("section lengths must be at least 1 frame");

    const json& layers = m.list("layers");
    std::set<int> placed;
    for (size_t i = 0; i < layers.size(); ++i) {
        const json& lj = layers[i];
        const bool named = lj.is_object() && lj.contains("name") && lj["name"].is_string();
        Reader l = m.child(lj, "layer " + (named ? lj["name"].get<std::string>() : std::to_string(i)));
        LayerSource layer;
        layer.name = l.text("name");
        layer.frames = l.integer("frames", 1);
        if (layer.frames < 1) l.fail("\"frames\" must be at least 1");
        layer.labels = readLabels(l, layer.frames);
        layer.gate = l.text("gate", std::string());
        if (!layer.gate.empty() && layer.frames < 2) l.fail("a layer showing a gate needs \"frames\" above 1");
        for (const json& f : l.list("floors")) {
            if (!f.is_number_integer()) l.fail("floors must be whole numbers");
            const int n = f.get<int>();
            if (!hole.floor(n)) l.fail("floor " + std::to_string(n) + " is not a floor of this hole");
            if (!placed.insert(n).second) l.fail("floor " + std::to_string(n) + " is in two layers");
            layer.floors.push_back(n);
        }
        l.done();
        hole.layers.push_back(std::move(layer));
    }

    m.each("props", [&](Reader& p) {
        PropSource prop;
        prop.scenery = p.text("scenery");
        prop.name = p.text("name", std::string());
        prop.layer = p.text("layer", std::string());
        prop.inside = p.flag("inside", false);
        if (prop.inside && prop.layer.empty()) p.fail("a prop inside a layer needs its \"layer\"");
        prop.parent = p.text("parent", std::string());
        if (!prop.parent.empty() && !prop.layer.empty()) p.fail("a prop inside another prop takes no \"layer\"");
        prop.symbol = p.text("symbol", std::string());
        if (!location.scenery.count(prop.scenery)) p.fail("no scenery \"" + prop.scenery + "\" in the location");
        prop.floor = p.floor();
        prop.x = p.num("x");
        prop.y = p.num("y");
        prop.scale = p.num("scale", 1);
        prop.frames = p.integer("frames", 1);
        if (prop.frames < 1) p.fail("\"frames\" must be at least 1");
        prop.motion = p.text("motion", std::string(prop.frames > 1 ? "sway" : ""));
        if (prop.frames > 1 && !kMotions.count(prop.motion)) p.fail("unknown motion \"" + prop.motion + "\"");
        if (prop.frames > 1 && prop.name.empty()) p.fail("a machinery clip needs a name");
        if (p.has("slide")) prop.slide = p.point(p.at("slide"));
        prop.rise = p.num("rise", 0);
        if (prop.motion == "rise" && prop.rise == 0) p.fail("a \"rise\" needs the height it climbs by: \"rise\"");
        prop.labels = readLabels(p, prop.frames);
        prop.rewinds = p.flag("rewinds", false);
        if (prop.rewinds && prop.frames < 2) p.fail("\"rewinds\" needs a timeline: \"frames\" above 1");
        prop.loops = p.flag("loops", false);
        if (prop.loops && prop.frames < 2) p.fail("\"loops\" needs a timeline: \"frames\" above 1");
        if (prop.loops && prop.rewinds) p.fail("a clip that loops never rests, so it can't rewind");
        hole.props.push_back(std::move(prop));
    });

    m.each("areas", [&](Reader& a) { hole.areas.push_back(readArea(a)); });

    m.each("cues", [&](Reader& c) {
        CueSource cue{c.text("label"), c.integer("frame")};
        // The ball waits for the current label to begin with "ball": a cue after that label
        // would hold it back.
        if (cue.frame < 0 || cue.frame >= hole.buildFrames)
            c.fail("frame " + std::to_string(cue.frame) + " is not in the build-in before the \"ball\" label (0.." +
                   std::to_string(hole.buildFrames - 1) + ")");
        hole.cues.push_back(cue);
    });

    m.each("stages", [&](Reader& s) {
        StageSource stage{s.text("label"), s.integer("frames", 20)};
        if (stage.frames < 1) s.fail("\"frames\" must be at least 1");
        hole.stages.push_back(stage);
    });

    m.each("masks", [&](Reader& k) {
        MaskSource mask;
        mask.label = k.text("label");
        mask.floor = k.floor();
        for (const json& cut : k.list("cuts")) {
            Reader c = k.child(cut, "mask " + mask.label);
            MaskCut mc;
            mc.footprint = c.shape(false).front();
            mc.up = c.num("up", 0);
            mc.down = c.num("down", 0);
            if (mc.up < 0 || mc.down < 0) c.fail("\"up\" and \"down\" must not be negative");
            c.done();
            mask.cuts.push_back(std::move(mc));
        }
        hole.masks.push_back(std::move(mask));
    });
    m.done();
}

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

std::string colour(Reader& r, const char* key, const std::string& fallback) {
    const std::string c = r.text(key, fallback);
    const bool ok = c.size() == 7 && c[0] == '#' &&
                    std::all_of(c.begin() + 1, c.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if (!ok) r.fail(std::string("\"") + key + "\" must be a colour \"#rrggbb\"");
    return c;
}

}  // namespace

SourceFault::SourceFault(const std::string& file, const std::string& hole, const std::string& element,
                         const std::string& fault)
    : std::runtime_error(file + ": " + hole + ": " + element + ": " + fault) {}

std::vector<Outline> FloorSource::restingGround() const {
    std::vector<Outline> out = ground;
    for (const FloorPart& part : parts) out.insert(out.end(), part.frames.front().begin(), part.frames.front().end());
    return out;
}

std::string PropSource::path() const { return parent.empty() ? name : parent + "." + name; }

const FloorSource* HoleSource::floor(int n) const {
    for (const FloorSource& f : floors)
        if (f.floor == n) return &f;
    return nullptr;
}

HoleSource parseHole(const std::string& text, const std::string& file, const LocationSource& location) {
    const json j = parseJson(text, file, "hole");
    std::string name = j.is_object() && j.contains("hole") && j["hole"].is_string() ? j["hole"].get<std::string>() : "-";
    Reader r(j, file, name, "hole");
    HoleSource hole;
    hole.file = file;
    hole.name = r.text("hole");
    const auto it = std::find(location.holeNames.begin(), location.holeNames.end(), hole.name);
    if (it == location.holeNames.end()) r.fail("\"" + hole.name + "\" is not a hole of this location");
    hole.index = static_cast<int>(it - location.holeNames.begin());
    const HoleRow& row = location.rows[static_cast<size_t>(hole.index)];
    readFloors(r, hole);
    readWalls(r, hole);
    readZones(r, hole);
    readCupAndStarts(r, hole, row);
    readRoute(r, hole);
    readPickups(r, hole);
    readMachinery(r, hole, location);
    r.done();
    checkHole(hole, row);
    return hole;
}

LocationSource loadLocation(const std::string& folder) {
    LocationSource loc;
    loc.folder = folder;
    loc.file = (fs::path(folder) / "location.json").string();
    const std::string shown = fs::path(folder).filename().string() + "/location.json";
    const json j = parseJson(slurp(loc.file, shown), shown, "location");
    Reader r(j, shown, "-", "location");
    loc.location = r.integer("location");
    if (loc.location < 0 || loc.location > 2) r.fail("\"location\" must be a story location 0..2");
    loc.greens = r.text("greens");
    loc.animation = r.text("animation");
    loc.mask = r.text("mask");
    loc.endFrames = r.integer("endFrames", 40);
    if (loc.endFrames < 2) r.fail("\"endFrames\" must be at least 2");
    r.each("endCues", [&](Reader& c) {
        CueSource cue{c.text("label"), c.integer("frame")};
        // "end" stands on the first frame and "complete" on the last.
        if (cue.frame < 1 || cue.frame > loc.endFrames - 2)
            c.fail("frame " + std::to_string(cue.frame) + " is not inside the end section (1.." + std::to_string(loc.endFrames - 2) + ")");
        loc.endCues.push_back(cue);
    });
    r.each("endAreas", [&](Reader& a) {
        AreaSource area = readArea(a);
        if (!area.parent.empty()) a.fail("an area of the end section lies in the course animation itself");
        for (const AreaSource& other : loc.endAreas)
            if (other.name == area.name) a.fail("the name is used twice");
        loc.endAreas.push_back(std::move(area));
    });

    // Play order and hole table come from the game itself, so the sources cannot drift from them.
    auto names = [&](const auto& list) {
        for (std::string_view n : list) loc.holeNames.emplace_back(n);
    };
    if (loc.location == 0) names(nf::C0holes::names);
    else if (loc.location == 1) names(nf::C1holes::names);
    else names(nf::C2holes::names);
    nf::HoleTable table;
    nf::FillHoleTable(loc.location, table);
    for (const nf::HoleRecord& rec : table) {
        HoleRow row;
        row.holefloor = rec.asInt(nf::HParam::holefloor);
        row.holezp = rec[nf::HParam::holezp];
        row.launchfloor = rec.asInt(nf::HParam::launchfloor);
        row.launchzp = rec[nf::HParam::launchzp];
        row.greenxp = rec[nf::HParam::greenxp];
        row.greenyp = rec[nf::HParam::greenyp];
        row.greensc = rec[nf::HParam::greensc];
        loc.rows.push_back(row);
    }

    Reader p = r.child(r.at("palette"), "palette");
    for (const json& c : p.list("tops")) {
        if (!c.is_string()) p.fail("\"tops\" must be colours");
        loc.palette.tops.push_back(c.get<std::string>());
    }
    if (loc.palette.tops.size() != 9) p.fail("\"tops\" needs one colour per floor, nine in all");
    loc.palette.side = colour(p, "side", loc.palette.side);
    loc.palette.wall = colour(p, "wall", loc.palette.wall);
    loc.palette.rim = colour(p, "rim", loc.palette.rim);
    loc.palette.shadow = colour(p, "shadow", loc.palette.shadow);
    if (p.has("looks")) {
        Reader l = p.child(p.at("looks"), "palette.looks");
        for (const std::string& look : kLooks)
            if (l.has(look.c_str())) loc.palette.looks[look] = colour(l, look.c_str(), "");
        l.done();
    }
    p.done();

    if (r.has("scenery")) {
        const json& scenery = r.at("scenery");
        if (!scenery.is_object()) r.fail("\"scenery\" must map names to paths");
        for (auto it = scenery.begin(); it != scenery.end(); ++it) {
            if (!it.value().is_array()) r.fail("scenery \"" + it.key() + "\" must be a list of paths");
            std::vector<SceneryPath> paths;
            for (const json& pj : it.value()) {
                Reader s = r.child(pj, "scenery " + it.key());
                SceneryPath sp;
                sp.d = s.text("d");
                if (const rt::PathParse parsed = rt::parsePath(sp.d); !parsed.error.empty()) s.fail("path: " + parsed.error);
                sp.fill = s.has("fill") ? colour(s, "fill", "") : "";
                sp.fillAlpha = s.num("fillAlpha", 1);
                sp.stroke = s.has("stroke") ? colour(s, "stroke", "") : "";
                sp.strokeWidth = s.num("strokeWidth", sp.stroke.empty() ? 0 : 1);
                if (sp.fill.empty() && sp.stroke.empty()) s.fail("a path needs a fill or a stroke");
                s.done();
                paths.push_back(sp);
            }
            loc.scenery[it.key()] = std::move(paths);
        }
    }
    if (r.has("standInStages")) {
        const json& stages = r.at("standInStages");
        if (!stages.is_object()) r.fail("\"standInStages\" must map holes to lists of labels");
        for (auto it = stages.begin(); it != stages.end(); ++it) {
            if (std::find(loc.holeNames.begin(), loc.holeNames.end(), it.key()) == loc.holeNames.end())
                r.fail("\"standInStages\": \"" + it.key() + "\" is not a hole of this location");
            if (!it.value().is_array()) r.fail("\"standInStages\": \"" + it.key() + "\" must list labels");
            for (const json& label : it.value()) {
                if (!label.is_string()) r.fail("\"standInStages\": \"" + it.key() + "\" must list labels");
                loc.standInStages[it.key()].push_back(label.get<std::string>());
            }
        }
    }
    r.done();

    for (size_t i = 0; i < loc.holeNames.size(); ++i) {
        const fs::path path = fs::path(folder) / (loc.holeNames[i] + ".json");
        if (!fs::exists(path)) continue;
        const std::string name = fs::path(folder).filename().string() + "/" + path.filename().string();
        HoleSource hole = parseHole(slurp(path, name), name, loc);
        if (hole.name != loc.holeNames[i])
            throw SourceFault(name, hole.name, "hole", "the file of hole \"" + loc.holeNames[i] + "\" holds another hole");
        loc.holes.push_back(std::move(hole));
    }
    // A source for a name that is not a hole is a typo the author wants to hear about.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || stem == "location") continue;
        if (std::find(loc.holeNames.begin(), loc.holeNames.end(), stem) == loc.holeNames.end())
            throw SourceFault(fs::path(folder).filename().string() + "/" + entry.path().filename().string(), stem, "hole",
                              "\"" + stem + "\" is not a hole of this location");
    }
    return loc;
}

}  // namespace greens
