/*
 * Turns a location folder into one LocationSource: first the settings of location.json, then the
 * hole names and table rows taken from the game's code, then the holes' own files. parseHole looks
 * up names, rows and scenery in the location it is given, so loadLocation fills these before it
 * reads a hole. Each hole goes through the section readers, which add to one HoleSource in turn,
 * and ends with a check of the whole. A fault is thrown rather than returned, so a caller gets a
 * full location or none.
 */
#include "greens/hole_source.h"

#include <algorithm>
#include <filesystem>

#include "coursecode/story_holes.h"
#include "enums/courses.h"
#include "greens/hole_sections.h"
#include "runtime/art/path_parser.h"

namespace greens {

using namespace reading;

namespace {

// An empty fallback is no colour and fails the test below like any other bad value, so callers
// pass "" only where they have already seen the key. "#5b4632" passes; "#fff" fails on its length
// of 4.
std::string colour(Reader& r, const char* key, const std::string& fallback) {
    const std::string c = r.text(key, fallback);
    // The length test must come first: it stops the chain before begin() + 1 is formed on an empty
    // string. The cast keeps a negative char out of isxdigit, where it would be undefined.
    const bool ok = c.size() == 7 && c[0] == '#' &&
                    std::all_of(c.begin() + 1, c.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if (!ok) r.fail(std::string("\"") + key + "\" must be a colour \"#rrggbb\"");
    return c;
}

}  // namespace

SourceFault::SourceFault(const std::string& file, const std::string& hole, const std::string& element,
                         const std::string& fault)
    : std::runtime_error(file + ": " + hole + ": " + element + ": " + fault) {}

// Takes frame 1 of each part through front(), so a part must have at least one frame; readFloors
// asks for two. An empty first frame adds nothing.
std::vector<Outline> FloorSource::restingGround() const {
    std::vector<Outline> out = ground;
    for (const FloorPart& part : parts) out.insert(out.end(), part.frames.front().begin(), part.frames.front().end());
    return out;
}

std::string PropSource::path() const { return parent.empty() ? name : parent + "." + name; }

// The pointer leads into the floors vector and may dangle once a floor is added; nullptr means the
// hole has no such floor.
const FloorSource* HoleSource::floor(int n) const {
    for (const FloorSource& f : floors)
        if (f.floor == n) return &f;
    return nullptr;
}

HoleSource parseHole(const std::string& text, const std::string& file, const LocationSource& location) {
    const json j = parseJson(text, file, "hole");
    // Read from the raw JSON because the Reader needs a name for its faults before it exists. The
    // type tests keep a missing or non-text name from throwing here; "-" takes its place.
    std::string name = j.is_object() && j.contains("hole") && j["hole"].is_string() ? j["hole"].get<std::string>() : "-";
    Reader r(j, file, name, "hole");
    HoleSource hole;
    hole.file = file;
    hole.name = r.text("hole");
    const auto it = std::find(location.holeNames.begin(), location.holeNames.end(), hole.name);
    if (it == location.holeNames.end()) r.fail("\"" + hole.name + "\" is not a hole of this location");
    hole.index = static_cast<int>(it - location.holeNames.begin());
    // The same index serves names and rows, so the third name takes row 2; the two lists must have
    // equal order and length.
    const HoleRow& row = location.rows[static_cast<size_t>(hole.index)];
    // Floors go first: readMachinery looks up each layer's floors in the hole and would refuse
    // them all if they were not there yet.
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
    // Two frames keep "end" and "complete" apart. At exactly 2 the cue range below is 1..0, so no
    // cue fits; at 40 it is 1..38.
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
                // Parsed only to find errors early; the path is kept as text.
                if (const rt::PathParse parsed = rt::parsePath(sp.d); !parsed.error.empty()) s.fail("path: " + parsed.error);
                // An empty string means no fill or no stroke. Without the has test colour would
                // refuse it. The width then follows: 1 with a stroke, 0 without, unless given.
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
                // The entry is made by its first label, so a hole with an empty list gets none.
                loc.standInStages[it.key()].push_back(label.get<std::string>());
            }
        }
    }
    r.done();

    for (size_t i = 0; i < loc.holeNames.size(); ++i) {
        const fs::path path = fs::path(folder) / (loc.holeNames[i] + ".json");
        // A hole without a file is skipped, so a place in loc.holes is not a hole index: with
        // files for the first and third holes only, holes[1].index is 2.
        if (!fs::exists(path)) continue;
        const std::string name = fs::path(folder).filename().string() + "/" + path.filename().string();
        HoleSource hole = parseHole(slurp(path, name), name, loc);
        // parseHole accepts any hole name of the location, so without this a copied file could
        // load the same hole twice.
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
