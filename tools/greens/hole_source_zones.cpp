// The reading of what stands on a hole's floors: its zones, the cup, the starts and the pickups.

#include "greens/hole_sections.h"

#include <set>
#include <string>

namespace greens::reading {
namespace {

// What every zone kind is drawn as and which unit shape it has unless the source says otherwise.
struct KindInfo {
    const char* kind;
    const char* shape;
    const char* look;
};
// Each shape and look here must also stand in kShapes and kLooks, since readZone checks a default
// just as it checks a value from the source. The "cup" and "start" rows let such a zone get
// through readZone, so that readZones can refuse it with a message of its own rather than as an
// unknown kind.
constexpr KindInfo kKinds[] = {
    {"ramp", "ramp", "ramp"},         {"vortex", "round", "bowl"},    {"wormhole", "round", "bowl"},
    {"magnet", "round", "magnet"},    {"damp", "box", "rough"},       {"water", "box", "water"},
    {"hazard", "box", "pit"},         {"transfer", "disc", "pipe"},   {"conveyor", "box", "conveyor"},
    {"lift", "box", "lift"},          {"platform", "box", "platform"}, {"zoo", "box", "pen"},
    {"additive", "box", "none"},      {"zone", "box", "none"},        {"activate", "box", "none"},
    {"waypoint", "disc", "none"},     {"cup", "disc", "cup"},         {"start", "disc", "tee"},
};
// No kind defaults to "points"; a source has to ask for it by name.
const std::set<std::string> kShapes = {"box", "disc", "ramp", "round", "points"};

// Gives a pointer into the static table, or null when no row has that kind; the match is exact,
// case included.
const KindInfo* kindInfo(const std::string& kind) {
    for (const KindInfo& k : kKinds)
        if (kind == k.kind) return &k;
    return nullptr;
}

ZoneSource readZone(Reader& z) {
    ZoneSource zone;
    zone.name = z.text("name");
    zone.kind = z.text("kind");
    const KindInfo* info = kindInfo(zone.kind);
    // The defaults read through info further down rely on fail not returning here.
    if (!info) z.fail("unknown kind \"" + zone.kind + "\"");
    zone.floor = z.floor();
    zone.x = z.num("x");
    zone.y = z.num("y");
    zone.rotation = z.num("rotation", 0);
    // One "scale" sets both axes, and either axis can override it: scale 2 with scaleY 3 gives 2
    // by 3.
    const double scale = z.num("scale", 1);
    zone.scaleX = z.num("scaleX", scale);
    zone.scaleY = z.num("scaleY", scale);
    if (zone.scaleX <= 0 || zone.scaleY <= 0) z.fail("scales must be above 0");
    zone.shape = z.text("shape", std::string(info->shape));
    if (!kShapes.count(zone.shape)) z.fail("unknown shape \"" + zone.shape + "\"");
    // The outline is read only for shape "points"; an outline given with another shape is refused
    // rather than silently dropped.
    if (zone.shape == "points") zone.points = z.points(z.at("points"), 3);
    else if (z.has("points")) z.fail("\"points\" needs shape \"points\"");
    zone.look = z.text("look", std::string(info->look));
    if (!kLooks.count(zone.look)) z.fail("unknown look \"" + zone.look + "\"");
    zone.height = z.num("height", 0);
    zone.curve = z.integer("curve", 0);
    zone.symmetry = z.flag("symmetry", false);
    // Ramps alone start with this set; the source can still turn it off for a ramp or on for
    // another kind.
    zone.unsteep = z.flag("unsteep", zone.kind == "ramp");
    zone.flip = z.flag("flip", false);
    zone.inner = z.num("inner", 0);
    if (zone.inner < 0 || zone.inner >= 1) z.fail("\"inner\" must lie in 0..1 (1 excluded)");
    // The heights of these kinds come from their size: they are drawn and played round, and a
    // stretched clip would draw an ellipse the ball never feels.
    if ((zone.kind == "vortex" || zone.kind == "wormhole" || zone.kind == "magnet") && zone.scaleX != zone.scaleY)
        z.fail("a " + zone.kind + " must have scaleX equal to scaleY");
    // Height defaults to 0, so this catches a missing height as well as a written 0. Negative
    // heights pass, and a magnet may stay at 0.
    if ((zone.kind == "ramp" || zone.kind == "vortex" || zone.kind == "wormhole") && zone.height == 0)
        z.fail("a " + zone.kind + " needs a \"height\" other than 0");
    z.done();
    return zone;
}

}  // namespace

// Sand, grass, plank, beltramp and canopy are no kind's default, so they appear only when a zone
// names them in "look".
const std::set<std::string> kLooks = {"none", "ramp", "bowl",  "magnet", "rough", "sand",  "water", "pit",
                                      "pipe", "conveyor", "lift", "platform", "pen", "grass", "plank", "beltramp",
                                      "cup",  "tee",  "canopy"};

void readZones(Reader& r, HoleSource& hole) {
    r.each("zones", [&](Reader& z) {
        ZoneSource zone = readZone(z);
        // Tested after the whole zone is read, so any other error in the entry is reported first.
        if (zone.kind == "cup" || zone.kind == "start")
            throw SourceFault(hole.file, hole.name, "zone " + zone.name, "the cup and starts have their own lists");
        hole.zones.push_back(std::move(zone));
    });
}

// Fills the zones directly instead of through readZone, so kind and shape are fixed here and the
// source cannot change them. The cup is pushed before the starts.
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
    // One test is enough because both axes hold the same value.
    if (cup.scaleX <= 0) c.fail("scale must be above 0");
    c.done();
    hole.zones.push_back(cup);

    r.each("starts", [&](Reader& s) {
        ZoneSource start;
        start.name = s.text("name", std::string("ballstart"));
        // rfind with position 0 matches only at the very beginning: "ballstart2" passes,
        // "myballstart" does not.
        if (start.name.rfind("ballstart", 0) != 0) s.fail("a start's name must begin with \"ballstart\"");
        start.kind = "start";
        // Only the start named exactly "ballstart" gets a tee by default; "ballstart2" is drawn as
        // nothing unless it sets "tee".
        start.look = s.flag("tee", start.name == "ballstart") ? "tee" : "none";
        start.shape = "disc";
        start.floor = s.floor();
        start.x = s.num("x");
        start.y = s.num("y");
        // Fixed, not read from the source; by the cup's measure this is a disc 12 across.
        start.scaleX = start.scaleY = 0.12;
        hole.zones.push_back(start);
    });
}

void readPickups(Reader& r, HoleSource& hole) {
    // Counted before any entry is read, so an overlong list fails as a whole and adds no pickup to
    // the hole.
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
        // Both ends are allowed, and the range is lopsided: 100 passes, -100 does not.
        if (pickup.height < -99 || pickup.height > 100) p.fail("\"height\" must lie in -99..100");
        pickup.scale = p.num("scale", 1);
        if (pickup.scale <= 0) p.fail("scale must be above 0");
        hole.pickups.push_back(pickup);
    });
}

}  // namespace greens::reading
