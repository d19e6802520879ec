// The greens symbol: nine floor layers and nine border layers, each with a `mov` whose `zones`,
// `floor`, `borders` and `temps` clips show one frame per hole. Drawn in model units, so the hidden
// copy scaled by 8 tests the ball at the resolution the physics asks for.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

#include "greens/compile.h"

namespace greens {
namespace {

constexpr const char* kZoneFill = "#ffffff";
constexpr double kZoneAlpha = 0.22;

std::string unitSymbol(const std::string& shape) {
    if (shape == "disc") return "GreensZoneDisc";
    if (shape == "round") return "GreensZoneRound";
    if (shape == "ramp") return "GreensZoneRamp";
    return "GreensZoneBox";
}

Polygon unitPolygon(const ZoneSource& zone) {
    if (zone.shape == "disc") return discPolygon(0, 0, 50);
    if (zone.shape == "round") return discPolygon(0, 0, 100);
    if (zone.shape == "ramp") return rectPolygon(-50, 0, 100, 100);
    if (zone.shape == "points") return zone.points;
    return rectPolygon(-50, -50, 100, 100);
}

// A filled shape that is the union of the polygons (walls are bands and joints that overlap).
Json shapeSymbol(const std::string& name, const std::vector<Polygon>& polygons, const std::string& fill, double alpha) {
    Json s = {{"name", name}, {"kind", "shape"}, {"d", pathData(sameWinding(polygons))}, {"fill", fill}, {"rule", "nonzero"}};
    if (alpha != 1) s["fillAlpha"] = alpha;
    return s;
}

// A clip of one frame per hole; children live on the frames of their holes.
Json frameClip(const std::string& name, int holeTotal, Json children) {
    return {{"name", name}, {"kind", "clip"}, {"totalFrames", holeTotal}, {"actions", {{"1", "stop"}}},
            {"children", std::move(children)}};
}

std::string floorSymbolPrefix(const LocationSource& loc, const HoleSource& hole, int floor) {
    return loc.greens + "_" + hole.name + "_f" + std::to_string(floor);
}

// One path per piece of ground, its cut-outs inside it (even-odd), so overlapping pieces add up
// instead of cancelling each other.
Json groundSymbol(const std::string& name, const std::vector<Outline>& ground, const std::string& fill) {
    Json paths = Json::array();
    for (const Outline& o : ground) {
        std::vector<Polygon> piece = {o.outer};
        piece.insert(piece.end(), o.cuts.begin(), o.cuts.end());
        paths.push_back({{"d", pathData(piece)}, {"fill", fill}, {"rule", "evenodd"}});
    }
    return {{"name", name}, {"kind", "shape"}, {"paths", paths}};
}

void writeWhole(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error(path.string() + ": cannot be replaced");
    }
}

}  // namespace

Projection projectionFor(const HoleRow& row) { return {row.greenxp, row.greenyp, 2 * row.greensc}; }

Point Projection::art(double x, double y, double z) const {
    static const double c = std::cos(38 * std::numbers::pi / 180), s = std::sin(38 * std::numbers::pi / 180);
    return {(x * c - y * s + gx) * zoom, ((x * s + y * c) * 0.48 - z * 0.3 + gy) * zoom};
}

Polygon zoneOutline(const ZoneSource& zone) {
    const double r = zone.rotation * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
    Polygon out;
    for (const Point& p : unitPolygon(zone)) {
        const double lx = p.x * zone.scaleX, ly = p.y * zone.scaleY;
        out.push_back({zone.x + lx * c - ly * s, zone.y + lx * s + ly * c});
    }
    return out;
}

std::vector<HoleSource> playedHoles(const LocationSource& location) {
    std::vector<HoleSource> out;
    for (size_t i = 0; i < location.holeNames.size(); ++i) {
        const auto authored = std::find_if(location.holes.begin(), location.holes.end(),
                                           [&](const HoleSource& h) { return h.index == static_cast<int>(i); });
        if (authored != location.holes.end()) {
            out.push_back(*authored);
            continue;
        }
        // A square green on the cup's floor with the cup in one corner and the tee in the other,
        // the tee on the launch floor; a ball launched above the green is putted off it.
        const HoleRow& row = location.rows[i];
        HoleSource hole;
        hole.file = "(stand-in)";
        hole.name = location.holeNames[i];
        hole.index = static_cast<int>(i);
        FloorSource floor;
        floor.floor = row.holefloor;
        floor.ground.push_back({rectPolygon(-110, -110, 220, 220), {}});
        hole.floors.push_back(floor);
        if (row.launchfloor != row.holefloor) {
            // The tee stands on the launch floor: over the green when it is higher, so the ball
            // putted off it lands on the green; in front of the green when it is lower.
            FloorSource tee;
            tee.floor = row.launchfloor;
            tee.ground.push_back({row.launchfloor > row.holefloor ? rectPolygon(-90, -90, 60, 60) : rectPolygon(130, 130, 60, 60), {}});
            hole.floors.push_back(tee);
        }
        hole.walls.push_back({row.holefloor, bandPolygons({{-110, -110}, {110, -110}, {110, 110}, {-110, 110}}, 6, true), 10, "walls[0]"});
        ZoneSource cup;
        cup.name = "hole01";
        cup.kind = cup.look = "cup";
        cup.shape = "disc";
        cup.floor = row.holefloor;
        cup.x = cup.y = 60;
        cup.scaleX = cup.scaleY = 0.18;
        ZoneSource start = cup;
        start.name = "ballstart";
        start.kind = "start";
        start.look = "tee";
        start.floor = row.launchfloor;
        start.x = start.y = row.launchfloor < row.holefloor ? 160 : -60;
        start.scaleX = start.scaleY = 0.12;
        hole.zones = {cup, start};
        if (const auto stages = location.standInStages.find(hole.name); stages != location.standInStages.end())
            for (const std::string& label : stages->second) hole.stages.push_back({label, 20});
        out.push_back(std::move(hole));
    }
    return out;
}

Json commonSymbols() {
    Json symbols = Json::array();
    const std::pair<const char*, Polygon> units[] = {{"GreensZoneBox", rectPolygon(-50, -50, 100, 100)},
                                                     {"GreensZoneDisc", discPolygon(0, 0, 50)},
                                                     {"GreensZoneRound", discPolygon(0, 0, 100)},
                                                     {"GreensZoneRamp", rectPolygon(-50, 0, 100, 100)}};
    // Zone clips are clips, not bare shapes: the physics reads their frames and hangs fields on them.
    for (const auto& [name, polygon] : units) {
        symbols.push_back(shapeSymbol(std::string(name) + "Shape", {polygon}, kZoneFill, kZoneAlpha));
        symbols.push_back({{"name", name}, {"kind", "clip"}, {"children", {{{"symbol", std::string(name) + "Shape"}}}}});
    }
    // The pickup marker: the pickups find their markers by this class and read stage and height
    // from the instance name.
    symbols.push_back(shapeSymbol("ColzoneShape", {discPolygon(0, 0, 11, 24)}, "#7fe0ff", 0.6));
    symbols.push_back({{"name", "Colzone"}, {"kind", "clip"}, {"children", {{{"symbol", "ColzoneShape"}}}}});
    return {{"symbols", symbols}};
}

Json greensSymbols(const LocationSource& loc, const std::vector<HoleSource>& holes) {
    Json symbols = Json::array();
    const int total = static_cast<int>(loc.holeNames.size());
    Json root = Json::array();
    for (int n = 1; n <= 9; ++n) {
        const std::string l = loc.greens + "_l" + std::to_string(n);
        Json zones = Json::array(), floor = Json::array(), borders = Json::array(), temps = Json::array();
        for (const HoleSource& hole : holes) {
            const FloorSource* f = hole.floor(n);
            if (!f) continue;
            const int frame = hole.index + 1;
            const std::string prefix = floorSymbolPrefix(loc, hole, n);
            const std::string& fill = loc.palette.tops[static_cast<size_t>(n - 1)];
            if (!f->ground.empty()) {
                symbols.push_back(groundSymbol(prefix + "_ground", f->ground, fill));
                floor.push_back({{"symbol", prefix + "_ground"}, {"frames", frame}});
            }
            // A part is a named clip of the floor shape that rests on its first frame; the scripts
            // show its other frames, each with its own ground (or none).
            for (const FloorPart& part : f->parts) {
                const std::string name = prefix + "_part_" + part.name;
                Json children = Json::array(), actions = Json::object();
                for (size_t k = 0; k < part.frames.size(); ++k) {
                    const int partFrame = static_cast<int>(k) + 1;
                    actions[std::to_string(partFrame)] = "stop";
                    if (part.frames[k].empty()) continue;
                    const std::string piece = name + "_" + std::to_string(partFrame);
                    symbols.push_back(groundSymbol(piece, part.frames[k], fill));
                    children.push_back({{"symbol", piece}, {"frames", partFrame}});
                }
                symbols.push_back({{"name", name}, {"kind", "clip"}, {"totalFrames", part.frames.size()}, {"actions", actions},
                                   {"children", children}});
                floor.push_back({{"symbol", name}, {"name", part.name}, {"frames", frame}});
            }

            std::vector<Polygon> walls;
            for (const WallSource& w : hole.walls)
                if (w.floor == n) walls.insert(walls.end(), w.pieces.begin(), w.pieces.end());
            if (!walls.empty()) {
                symbols.push_back(shapeSymbol(prefix + "_walls", walls, loc.palette.wall, 1));
                borders.push_back({{"symbol", prefix + "_walls"}, {"frames", frame}});
            }
            // One clip per gate name: every piece a source gives that name shuts together.
            std::map<std::string, std::map<int, std::vector<Polygon>>> gates;
            for (const TempSource& t : hole.temps) {
                if (t.floor != n) continue;
                auto& pieces = gates[t.name][t.frame];
                pieces.insert(pieces.end(), t.pieces.begin(), t.pieces.end());
            }
            for (const auto& [gateName, frames] : gates) {
                const std::string name = prefix + "_temp_" + gateName;
                Json children = Json::array();
                for (const auto& [gateFrame, pieces] : frames) {
                    const std::string wall = name + "_wall" + (gateFrame == 2 ? "" : std::to_string(gateFrame));
                    symbols.push_back(shapeSymbol(wall, pieces, loc.palette.wall, 1));
                    children.push_back({{"symbol", wall}, {"frames", gateFrame}});
                }
                const int total = std::max(2, frames.rbegin()->first);
                symbols.push_back({{"name", name}, {"kind", "clip"}, {"totalFrames", total}, {"actions", {{"1", "stop"}}},
                                   {"children", children}});
                temps.push_back({{"symbol", name}, {"name", gateName}, {"frames", frame}});
            }
            for (const ZoneSource& z : hole.zones) {
                if (z.floor != n) continue;
                std::string symbol = unitSymbol(z.shape);
                if (z.shape == "points") {
                    symbol = prefix + "_zone_" + z.name;
                    symbols.push_back(shapeSymbol(symbol + "Shape", {z.points}, kZoneFill, kZoneAlpha));
                    symbols.push_back({{"name", symbol}, {"kind", "clip"}, {"children", {{{"symbol", symbol + "Shape"}}}}});
                }
                zones.push_back({{"symbol", symbol}, {"name", z.name}, {"frames", frame}, {"x", z.x}, {"y", z.y},
                                 {"rotation", z.rotation}, {"scaleX", z.scaleX}, {"scaleY", z.scaleY}});
            }
            for (const PickupSource& p : hole.pickups) {
                if (p.floor != n) continue;
                // Stage after the first "s", height code after the first "t" (above 100: below the floor).
                const int code = p.height < 0 ? 100 - p.height : p.height;
                zones.push_back({{"symbol", "Colzone"}, {"name", "s" + std::to_string(p.stage) + "t" + std::to_string(code)},
                                 {"frames", frame}, {"x", p.x}, {"y", p.y}, {"scaleX", p.scale}, {"scaleY", p.scale}});
            }
        }
        symbols.push_back(frameClip(l + "_zones", total, zones));
        symbols.push_back(frameClip(l + "_floor", total, floor));
        symbols.push_back(frameClip(l + "_borders", total, borders));
        symbols.push_back(frameClip(l + "b_temps", total, temps));
        // mov carries the hole frames too, so code that turns mov to the hole's frame finds it
        // there; its parts stay the same instances on every frame.
        symbols.push_back({{"name", l + "_mov"}, {"kind", "clip"}, {"totalFrames", total}, {"actions", {{"1", "stop"}}},
                           {"children", {{{"symbol", l + "_floor"}, {"name", "floor"}},
                                         {{"symbol", l + "_borders"}, {"name", "borders"}},
                                         {{"symbol", l + "_zones"}, {"name", "zones"}}}}});
        symbols.push_back({{"name", l + "b_mov"}, {"kind", "clip"}, {"totalFrames", total}, {"actions", {{"1", "stop"}}},
                           {"children", {{{"symbol", l + "_borders"}, {"name", "borders"}},
                                         {{"symbol", l + "b_temps"}, {"name", "temps"}}}}});
        symbols.push_back({{"name", l}, {"kind", "clip"}, {"children", {{{"symbol", l + "_mov"}, {"name", "mov"}}}}});
        symbols.push_back({{"name", l + "b"}, {"kind", "clip"}, {"children", {{{"symbol", l + "b_mov"}, {"name", "mov"}}}}});
        root.push_back({{"symbol", l}, {"name", "l" + std::to_string(n)}});
        root.push_back({{"symbol", l + "b"}, {"name", "l" + std::to_string(n) + "b"}});
    }
    symbols.push_back({{"name", loc.greens}, {"kind", "clip"}, {"children", root}});
    return symbols;
}

std::vector<std::string> compileLocation(const std::string& folder, const std::string& outFolder) {
    const LocationSource location = loadLocation(folder);
    const std::vector<HoleSource> holes = playedHoles(location);
    Json symbols = greensSymbols(location, holes);
    for (Json& s : artworkSymbols(location, holes)) symbols.push_back(std::move(s));
    for (Json& s : maskSymbols(location, holes)) symbols.push_back(std::move(s));

    std::filesystem::create_directories(outFolder);
    const std::filesystem::path out = std::filesystem::path(outFolder) / (location.greens + ".json");
    const std::filesystem::path common = std::filesystem::path(outFolder) / "greens_common.json";
    writeWhole(common, commonSymbols().dump(1) + "\n");
    writeWhole(out, Json{{"symbols", symbols}}.dump(1) + "\n");
    return {common.string(), out.string()};
}

}  // namespace greens
