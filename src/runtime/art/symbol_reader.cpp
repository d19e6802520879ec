/*
 * Reads one JSON object into a SymbolDef, collecting faults instead of stopping at the first. The
 * entry point settles the name and kind, then hands over to the reader for that kind, which pulls
 * its fields through small typed helpers; a helper that meets a wrong value reports it and returns
 * a fallback, so reading goes on. A Context carries the source, the symbol's name and the shared
 * fault list down through these calls. Within a clip the order matters: the frame count comes
 * first, then labels, then actions and children, which are checked against what was read before
 * them. A non-null result can still have faults, so the list must be looked at too.
 */
#include "runtime/art/symbol_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/art/path_parser.h"

namespace rt {
namespace {

using nlohmann::json;

// Where a fault lies: the file, the symbol, and the part of the symbol being read.
struct Context {
    // Source and fault list are borrowed by reference, so a Context must not outlive the
    // readSymbol call that made it.
    const SymbolSource& source;
    std::string symbol;
    std::vector<std::string>& faults;

    // Adds a fault and returns normally; the caller decides whether to carry on with a fallback or
    // drop the part. An empty `where` means the symbol as a whole and leaves no gap in the
    // message.
    void fail(const std::string& where, const std::string& what) const {
        faults.push_back(source.file + ": " + symbol + ": " + (where.empty() ? "" : where + ": ") + what);
    }
};

// Unknown fields are faults: in hand-written art they are typing mistakes ("fil" for "fill").
using Names = std::vector<std::string_view>;

// Reports unknown fields without removing them or stopping the read. The list has to be kept in
// step with the fields the caller reads, or a valid field would be reported as a mistake.
void checkFields(const json& o, const Names& known, const Context& c, const std::string& where) {
    for (const auto& item : o.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            c.fail(where, "unknown field \"" + item.key() + "\"");
        }
    }
}

// Null means the field is absent. A field written as JSON null is present, so it reaches the type
// checks and becomes a fault rather than a default. The pointer leads into `o` and lives no longer
// than it. On a value that isn't an object, find() gives end(), so the field counts as absent.
const json* member(const json& o, const char* key) {
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// Absent gives the fallback silently, a wrong type gives it with a fault. Whole numbers are
// accepted and widened to double. Ranges are left to the callers.
double number(const json& o, const char* key, double fallback, const Context& c, const std::string& where) {
    const json* v = member(o, key);
    if (!v) return fallback;
    if (!v->is_number()) {
        c.fail(where, std::string("\"") + key + "\" must be a number");
        return fallback;
    }
    return v->get<double>();
}

// A whole number that fits an int; nothing for any other value, so that a frame of 2^32 + 1 is a
// fault rather than frame 1.
std::optional<int> wholeNumber(const json& v) {
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The unsigned test must come first, since is_number_integer() is true for unsigned values
    // too. Read as int64, 18446744073709551615 would turn into -1 and pass the range check; read
    // as uint64 it is refused.
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        return n <= std::uint64_t(kMax) ? std::optional<int>(int(n)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= kMax ? std::optional<int>(int(n)) : std::nullopt;
    }
    // Numbers stored as floating point end here, so 2.0 is refused just like 2.5, as are texts,
    // lists and null.
    return std::nullopt;
}

int integer(const json& o, const char* key, int fallback, const Context& c, const std::string& where) {
    const json* v = member(o, key);
    if (!v) return fallback;
    const std::optional<int> n = wholeNumber(*v);
    if (!n) {
        c.fail(where, std::string("\"") + key + "\" must be a whole number");
        return fallback;
    }
    return *n;
}

bool flag(const json& o, const char* key, bool fallback, const Context& c, const std::string& where) {
    const json* v = member(o, key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        c.fail(where, std::string("\"") + key + "\" must be true or false");
        return fallback;
    }
    return v->get<bool>();
}

// Returns an empty string for an absent field, for a wrong type (with a fault) and for a text that
// really is empty. Callers that need a value therefore test for empty and report that themselves.
std::string text(const json& o, const char* key, const Context& c, const std::string& where) {
    const json* v = member(o, key);
    if (!v) return {};
    if (!v->is_string()) {
        c.fail(where, std::string("\"") + key + "\" must be a text");
        return {};
    }
    return v->get<std::string>();
}

// An alpha 0..1 as the top byte of 0xAARRGGBB; one outside is a fault and reads as opaque.
uint32_t alphaBits(double alpha, const Context& c, const std::string& where) {
    // Written as a negated range so that a NaN, which fails every comparison, is caught too. In
    // range, 0.5 gives 127.5, which lround takes to 128, so the result is 0x80000000.
    if (!(alpha >= 0 && alpha <= 1)) {
        c.fail(where, "alpha " + std::to_string(alpha) + " is outside 0..1");
        alpha = 1;
    }
    return static_cast<uint32_t>(std::lround(alpha * 255)) << 24;
}

// "#rrggbb" with an alpha 0..1 beside it, as 0xAARRGGBB.
uint32_t colourOf(const json& v, double alpha, const Context& c, const std::string& where) {
    // Anything but a text of seven characters starting with '#' is turned into a parse error, so
    // one test below covers wrong type, wrong length and bad digits.
    uint32_t rgb = 0;
    const std::string s = v.is_string() ? v.get<std::string>() : "";
    const auto r = s.size() == 7 && s[0] == '#' ? std::from_chars(s.data() + 1, s.data() + 7, rgb, 16)
                                                : std::from_chars_result{nullptr, std::errc::invalid_argument};
    // from_chars stops at the first character that isn't a hex digit and still reports success, so
    // the end pointer is checked as well: "#12345g" stops one short and is a fault. A bad colour
    // reads as opaque black, whatever alpha stood beside it.
    if (r.ec != std::errc() || r.ptr != s.data() + 7) {
        c.fail(where, "colour " + v.dump() + " is not \"#rrggbb\"");
        return 0xFF000000;
    }
    return alphaBits(alpha, c, where) | rgb;
}

// The alpha field counts even when the colour is absent: a stroke with just "alpha": 0.5 takes the
// black fallback and becomes 0x80000000. The fallback gives its rgb part alone; its own top byte
// is replaced, by 255 when no alpha is written.
uint32_t colour(const json& o, const char* key, const char* alphaKey, uint32_t fallback, const Context& c,
                const std::string& where) {
    const json* v = member(o, key);
    const double alpha = number(o, alphaKey, 1, c, where);
    if (!v) return (fallback & 0xFFFFFF) | alphaBits(alpha, c, where);
    return colourOf(*v, alpha, c, where);
}

// Wants a list of exactly n numbers. On false, `out` may already be partly filled, so callers must
// not read it then. It reports nothing itself, which lets each caller word its own fault.
bool numbers(const json& v, double* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<double>();
    }
    return true;
}

Point point(const json& o, const char* key, Point fallback, const Context& c, const std::string& where) {
    const json* v = member(o, key);
    if (!v) return fallback;
    double xy[2];
    if (!numbers(*v, xy, 2)) {
        c.fail(where, std::string("\"") + key + "\" must be [x, y]");
        return fallback;
    }
    return {xy[0], xy[1]};
}

// Matches a text against the allowed names. An absent field takes the fallback silently, an
// unlisted name takes it with a fault, so a caller for whom the field is required must pick a
// fallback it can recognise afterwards.
template <class E>
E choice(const json& o, const char* key, std::initializer_list<std::pair<std::string_view, E>> options, E fallback,
         const Context& c, const std::string& where) {
    const std::string s = text(o, key, c, where);
    if (s.empty()) return fallback;
    for (const auto& [name, value] : options) {
        if (name == s) return value;
    }
    c.fail(where, std::string("\"") + key + "\" can't be \"" + s + "\"");
    return fallback;
}

// --- shapes ---

std::vector<GradientStop> stopsOf(const json& f, const Context& c, const std::string& where) {
    std::vector<GradientStop> stops;
    const json* list = member(f, "stops");
    if (!list || !list->is_array() || list->size() < 2) {
        c.fail(where, "a gradient needs \"stops\": [[ratio, \"#rrggbb\", alpha], ...] with two or more");
        return stops;
    }
    // A malformed stop is left out and reading goes on with the next one, so the result can hold
    // fewer stops than the file lists.
    for (const json& s : *list) {
        if (!s.is_array() || s.size() < 2 || s.size() > 3 || !s[0].is_number() || (s.size() == 3 && !s[2].is_number())) {
            c.fail(where, "gradient stop " + s.dump() + " is not [ratio, \"#rrggbb\", alpha]");
            continue;
        }
        const double ratio = s[0].get<double>();
        // Equal ratios are allowed, which lets two stops at 0.5 make a hard edge. A falling or
        // out-of-range ratio is reported but the stop is still added, and the next one is compared
        // with it.
        if (ratio < 0 || ratio > 1 || (!stops.empty() && ratio < stops.back().ratio)) {
            c.fail(where, "gradient stop ratios must rise within 0..1");
        }
        stops.push_back({ratio, colourOf(s[1], s.size() == 3 ? s[2].get<double>() : 1, c, where)});
    }
    return stops;
}

// With no "fill" the Fill keeps its default kind, which readPath compares with None to find paths
// that paint nothing. A text is a solid colour with "fillAlpha" beside it; an object is a
// gradient, whose stops carry their own alpha.
Fill fillOf(const json& path, const Context& c, const std::string& where) {
    Fill fill;
    const json* f = member(path, "fill");
    if (!f) return fill;
    if (f->is_string()) {
        fill.kind = Fill::Kind::Solid;
        fill.argb = colourOf(*f, number(path, "fillAlpha", 1, c, where), c, where);
        return fill;
    }
    if (!f->is_object()) {
        c.fail(where, "\"fill\" must be \"#rrggbb\" or a gradient object");
        return fill;
    }
    const std::string w = where + ": fill";
    fill.kind = choice(*f, "type", {{"linear", Fill::Kind::Linear}, {"radial", Fill::Kind::Radial}}, Fill::Kind::None, c, w);
    // Catches a missing "type", which choice() lets through silently by returning the None
    // fallback.
    if (fill.kind == Fill::Kind::None) c.fail(w, "\"type\" must be \"linear\" or \"radial\"");
    fill.stops = stopsOf(*f, c, w);
    if (fill.kind == Fill::Kind::Radial) {
        // The allowed fields depend on the kind, so "radius" on a linear gradient is reported as
        // unknown.
        checkFields(*f, {"type", "stops", "center", "radius", "focus"}, c, w);
        fill.center = point(*f, "center", {}, c, w);
        fill.radius = number(*f, "radius", 0, c, w);
        // The focus falls back to the centre just read, so the centre has to come first.
        fill.focus = point(*f, "focus", fill.center, c, w);
        if (!(fill.radius > 0)) c.fail(w, "a radial gradient needs a \"radius\" above 0");
    } else {
        checkFields(*f, {"type", "stops", "from", "to"}, c, w);
        fill.from = point(*f, "from", {}, c, w);
        fill.to = point(*f, "to", {}, c, w);
    }
    return fill;
}

// Nothing means no stroke, either because none is written or because it isn't an object. An empty
// object is a valid stroke: width 1, opaque black, round caps and joins, scaling on.
std::optional<Stroke> strokeOf(const json& path, const Context& c, const std::string& where) {
    const json* s = member(path, "stroke");
    if (!s) return std::nullopt;
    const std::string w = where + ": stroke";
    if (!s->is_object()) {
        c.fail(w, "must be an object");
        return std::nullopt;
    }
    checkFields(*s, {"width", "color", "alpha", "cap", "join", "scales"}, c, w);
    Stroke st;
    st.width = number(*s, "width", 1, c, w);
    if (st.width < 0) c.fail(w, "\"width\" can't be negative");
    st.argb = colour(*s, "color", "alpha", 0xFF000000, c, w);
    st.cap = choice(*s, "cap", {{"round", Stroke::Cap::Round}, {"square", Stroke::Cap::Square}, {"butt", Stroke::Cap::Butt}},
                    Stroke::Cap::Round, c, w);
    st.join = choice(*s, "join", {{"round", Stroke::Join::Round}, {"miter", Stroke::Join::Miter}, {"bevel", Stroke::Join::Bevel}},
                     Stroke::Join::Round, c, w);
    st.scales = flag(*s, "scales", true, c, w);
    return st;
}

// Reads one path and adds it to the shape. A path whose outline can't be parsed is dropped at
// once, so faults in its fill or stroke show up after the outline is mended. Other faults are
// reported and the path is still added.
void readPath(const json& p, VectorShape& shape, const Context& c, const std::string& where) {
    ShapePath path;
    const PathParse parsed = parsePath(text(p, "d", c, where));
    if (!parsed.error.empty()) {
        c.fail(where, "malformed path: " + parsed.error);
        return;
    }
    path.commands = parsed.commands;
    path.fill = fillOf(p, c, where);
    path.stroke = strokeOf(p, c, where);
    path.rule = choice(p, "rule", {{"evenodd", FillRule::EvenOdd}, {"nonzero", FillRule::NonZero}}, FillRule::EvenOdd, c, where);
    if (path.fill.kind == Fill::Kind::None && !path.stroke) c.fail(where, "a path with neither fill nor stroke");
    // Flattening comes after the commands are set and before the path is moved into the shape.
    path.flatten();
    shape.paths.push_back(std::move(path));
}

// Accepts two layouts, told apart by the presence of "paths". With the list, path fields such as
// "d" or "fill" beside it are unknown and get reported.
void readShape(const json& o, SymbolDef& def, const Context& c) {
    const json* paths = member(o, "paths");
    if (!paths) {  // a one-path shape may write the path's fields beside the kind
        checkFields(o, {"name", "kind", "d", "fill", "fillAlpha", "stroke", "rule"}, c, "");
        readPath(o, def.shape, c, "path");
        return;
    }
    checkFields(o, {"name", "kind", "paths"}, c, "");
    if (!paths->is_array() || paths->empty()) {
        c.fail("", "\"paths\" must be a list of one or more paths");
        return;
    }
    for (size_t i = 0; i < paths->size(); ++i) {
        // Paths are numbered from 1 in messages, so the second list entry is "path 2".
        const std::string where = "path " + std::to_string(i + 1);
        const json& p = (*paths)[i];
        if (!p.is_object()) {
            c.fail(where, "must be an object");
            continue;
        }
        checkFields(p, {"d", "fill", "fillAlpha", "stroke", "rule"}, c, where);
        readPath(p, def.shape, c, where);
    }
}

// --- bitmaps and texts ---

void readBitmap(const json& o, SymbolDef& def, const Context& c) {
    checkFields(o, {"name", "kind", "file"}, c, "");
    const std::string file = text(o, "file", c, "");
    if (file.empty()) {
        c.fail("", "a bitmap needs \"file\"");
        return;
    }
    // A relative file name is joined to the art file's folder; by the rules of std::filesystem an
    // absolute one replaces the folder. The pixels aren't read here, instantiate() asks the
    // library for them. The joined path stays in the definition even when the check below fails.
    def.bitmapFile = (std::filesystem::path(c.source.folder) / file).string();
    std::error_code ec;
    // The error_code overload keeps a failing file system query from throwing; it reads as not
    // found instead.
    if (!std::filesystem::is_regular_file(def.bitmapFile, ec)) c.fail("", "bitmap file not found: " + file);
}

void readText(const json& o, SymbolDef& def, const Context& c) {
    checkFields(o, {"name", "kind", "font", "size", "color", "alpha", "align", "box", "multiline", "wordWrap",
                    "leading", "text"},
                c, "");
    TextTemplate& t = def.text;
    t.font = text(o, "font", c, "");
    if (t.font.empty()) c.fail("", "a text needs \"font\"");
    // Size and colour fall back to the values the template was constructed with, so those defaults
    // live in TextTemplate and not here.
    t.size = number(o, "size", t.size, c, "");
    if (!(t.size > 0)) c.fail("", "\"size\" must be above 0");
    t.color = colour(o, "color", "alpha", t.color, c, "");
    t.align = choice(o, "align", {{"left", TextTemplate::Align::Left}, {"center", TextTemplate::Align::Center},
                                  {"right", TextTemplate::Align::Right}},
                     TextTemplate::Align::Left, c, "");
    // The box is taken whole or not at all: one bad number or a negative width or height leaves
    // the template's own box in place.
    if (const json* b = member(o, "box")) {
        double v[4];
        if (numbers(*b, v, 4) && v[2] >= 0 && v[3] >= 0) {
            t.box = {v[0], v[1], v[2], v[3]};
        } else {
            c.fail("", "\"box\" must be [x, y, width, height] with no negative size");
        }
    }
    t.multiline = flag(o, "multiline", false, c, "");
    t.wordWrap = flag(o, "wordWrap", false, c, "");
    t.leading = number(o, "leading", 0, c, "");
    t.text = text(o, "text", c, "");
}

// --- clips ---

// "frames": 5 or [3, 7]; the whole timeline when absent.
void readSpan(const json& child, Placement& p, int total, const Context& c, const std::string& where) {
    // Frames count from 1 and both ends are included. The full timeline is set first, so it also
    // stands when "frames" is malformed.
    p.firstFrame = 1;
    p.lastFrame = total;
    if (const json* f = member(child, "frames")) {
        const bool pair = f->is_array() && f->size() == 2;
        const std::optional<int> first = pair ? wholeNumber((*f)[0]) : std::nullopt;
        const std::optional<int> last = pair ? wholeNumber((*f)[1]) : std::nullopt;
        // wholeNumber() gives nothing for a list, so a single number and a pair can't be confused.
        // One number makes a span of a single frame.
        if (const std::optional<int> one = wholeNumber(*f)) {
            p.firstFrame = p.lastFrame = *one;
        } else if (first && last) {
            p.firstFrame = *first;
            p.lastFrame = *last;
        } else {
            c.fail(where, "\"frames\" must be a frame or [first, last]");
        }
    }
    // Repairs a bad span after reporting it, so later steps can rely on 1 <= first <= last <=
    // total. With 10 frames, [0, 14] becomes 1..10 and [8, 3] becomes 8..8. The first frame is
    // clamped before the last because it is the lower bound for it. Both clamps need total >= 1,
    // which readClip ensures.
    if (p.firstFrame < 1 || p.lastFrame > total || p.firstFrame > p.lastFrame) {
        c.fail(where, "span " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) +
                          " is outside 1.." + std::to_string(total));
        p.firstFrame = std::clamp(p.firstFrame, 1, total);
        p.lastFrame = std::clamp(p.lastFrame, p.firstFrame, total);
    }
}

// Shared by a child's own fields and the entries of its "keys" list, so a new key field added here
// is allowed in both; readKey must then read it.
const Names kKeyFields = {"frame", "matrix", "x", "y", "rotation", "scaleX",
                                                                 "scaleY", "skew", "alpha", "color", "visible"};

bool hasKeyFields(const json& o) {
    return std::any_of(kKeyFields.begin(), kKeyFields.end(), [&](std::string_view k) { return o.contains(k); });
}

// Reads a key from either a child or a "keys" entry. Fields left out take defaults and nothing is
// carried over from the key before: a second key without "alpha" has multiplier 1, even if the
// first had 0.5.
Placement::Key readKey(const json& k, int defaultFrame, const Context& c, const std::string& where) {
    Placement::Key key;
    key.frame = integer(k, "frame", defaultFrame, c, where);
    const bool parts = k.contains("x") || k.contains("y") || k.contains("rotation") || k.contains("scaleX") ||
                       k.contains("scaleY") || k.contains("skew");
    if (const json* m = member(k, "matrix")) {
        // When both forms are written, the mix is reported and the matrix wins; the parts are not
        // read.
        if (parts) c.fail(where, "\"matrix\" and x/y/rotation/scale/skew can't be mixed");
        double v[6];
        if (m->is_object()) {
            checkFields(*m, {"a", "b", "c", "d", "tx", "ty"}, c, where + ": matrix");
            // Missing entries of the object form are those of the identity matrix, so {"tx": 40}
            // is a plain move by 40.
            key.matrix = {number(*m, "a", 1, c, where), number(*m, "b", 0, c, where), number(*m, "c", 0, c, where),
                          number(*m, "d", 1, c, where), number(*m, "tx", 0, c, where), number(*m, "ty", 0, c, where)};
        } else if (numbers(*m, v, 6)) {
            key.matrix = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else {
            c.fail(where, "\"matrix\" must be [a, b, c, d, tx, ty] or {\"a\": .., \"tx\": .., ...}");
        }
    } else if (parts) {
        key.matrix = MatrixParts{number(k, "x", 0, c, where),        number(k, "y", 0, c, where),
                                 number(k, "scaleX", 1, c, where),   number(k, "scaleY", 1, c, where),
                                 number(k, "rotation", 0, c, where), number(k, "skew", 0, c, where)}
                         .toMatrix();
    }
    if (const json* col = member(k, "color")) {
        const std::string w = where + ": color";
        if (col->is_object()) {
            checkFields(*col, {"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset",
                               "greenOffset", "blueOffset", "alphaOffset"},
                        c, w);
            ColorTransform& ct = key.color;
            ct.redMultiplier = number(*col, "redMultiplier", 1, c, w);
            ct.greenMultiplier = number(*col, "greenMultiplier", 1, c, w);
            ct.blueMultiplier = number(*col, "blueMultiplier", 1, c, w);
            ct.alphaMultiplier = number(*col, "alphaMultiplier", 1, c, w);
            ct.redOffset = number(*col, "redOffset", 0, c, w);
            ct.greenOffset = number(*col, "greenOffset", 0, c, w);
            ct.blueOffset = number(*col, "blueOffset", 0, c, w);
            ct.alphaOffset = number(*col, "alphaOffset", 0, c, w);
        } else {
            c.fail(w, "must be an object of multipliers and offsets");
        }
    }
    // Runs after the "color" block so that the short form wins: "alpha": 0.2 beside an
    // alphaMultiplier of 0.5 gives 0.2. The contains() test keeps an absent "alpha" from resetting
    // the multiplier to 1.
    if (k.contains("alpha")) key.color.alphaMultiplier = number(k, "alpha", 1, c, where);
    key.visible = flag(k, "visible", true, c, where);
    return key;
}

void readKeys(const json& child, Placement& p, const Context& c, const std::string& where) {
    // Transform fields beside the symbol make the first key; "keys" lists the later ones.
    if (hasKeyFields(child)) p.keys.push_back(readKey(child, p.firstFrame, c, where));
    if (const json* keys = member(child, "keys")) {
        if (!keys->is_array()) {
            c.fail(where, "\"keys\" must be a list");
        } else {
            for (const json& k : *keys) {
                const std::string w = where + ": key";
                if (!k.is_object()) {
                    c.fail(w, "must be an object");
                    continue;
                }
                checkFields(k, kKeyFields, c, w);
                // The first key may leave out its frame and then sits on the span's first frame.
                // For later keys -1 stands in for a missing frame; it can't be a real one, since
                // spans start at 1 or later.
                p.keys.push_back(readKey(k, p.keys.empty() ? p.firstFrame : -1, c, w));
                if (p.keys.back().frame == -1) c.fail(w, "a later key needs \"frame\"");
            }
        }
    }
    // Checks the order after all keys are gathered, so a key written beside the symbol is compared
    // with the listed ones too. In span 3..7, keys at 3, 5, 5 fault the last one, as frames must
    // strictly rise. Faulty keys are reported but kept.
    for (size_t i = 0; i < p.keys.size(); ++i) {
        const int f = p.keys[i].frame;
        if (f < p.firstFrame || f > p.lastFrame) {
            c.fail(where, "key at frame " + std::to_string(f) + " is outside its span");
        } else if (i > 0 && f <= p.keys[i - 1].frame) {
            c.fail(where, "keys must be in rising frame order");
        }
    }
}

void readChildren(const json& o, SymbolDef& def, const Context& c) {
    const json* children = member(o, "children");
    if (!children) return;
    if (!children->is_array()) {
        c.fail("", "\"children\" must be a list");
        return;
    }
    for (size_t i = 0; i < children->size(); ++i) {
        const json& ch = (*children)[i];
        Placement p;
        // The name is read before anything else so that later messages can say child "pad1";
        // without one they give the position, counted from 1.
        p.instanceName = ch.is_object() ? text(ch, "name", c, "") : "";
        const std::string where =
            "child " + (p.instanceName.empty() ? std::to_string(i + 1) : "\"" + p.instanceName + "\"");
        if (!ch.is_object()) {
            c.fail(where, "must be an object");
            continue;
        }
        Names known = {"symbol", "name", "frames", "depth", "tween", "keys"};
        known.insert(known.end(), kKeyFields.begin(), kKeyFields.end());
        checkFields(ch, known, c, where);
        p.symbol = text(ch, "symbol", c, where);
        if (p.symbol.empty()) {
            c.fail(where, "needs \"symbol\"");
            continue;
        }
        // The default depth is the position in the list, counted from 0, so children stack in
        // written order unless told otherwise.
        p.depth = integer(ch, "depth", static_cast<int>(i), c, where);
        p.tween = flag(ch, "tween", false, c, where);
        // The span must be settled before the keys, which take their default frame from it and are
        // checked against its repaired ends.
        readSpan(ch, p, def.totalFrames, c, where);
        readKeys(ch, p, c, where);
        def.placements.push_back(std::move(p));
    }
    // Sorts from lowest depth to highest; the stable sort keeps written order for equal depths. Of
    // three children where just the first has "depth": 5, the others hold 1 and 2, and the first
    // ends up last.
    std::stable_sort(def.placements.begin(), def.placements.end(),
                     [](const Placement& a, const Placement& b) { return a.depth < b.depth; });
}

// JSON object keys are texts, so frame numbers have to be parsed. The whole text must be used up:
// "3" is accepted, "3a" and "" are not.
bool readFrameKey(const std::string& s, int& frame) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), frame);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Checks one action and adds it to the clip under its frame. An action with a fault is left out,
// since each failing branch returns before the push at the end. It needs totalFrames and the
// labels to be read already.
void readAction(const json& a, int frame, SymbolDef& def, const Context& c) {
    const std::string where = "action at frame " + std::to_string(frame);
    FrameAction act;
    if (a == "stop" || a == "play") {
        act.op = a == "stop" ? FrameAction::Op::Stop : FrameAction::Op::Play;
    } else if (a.is_object() && a.size() == 1 && (a.contains("gotoAndStop") || a.contains("gotoAndPlay"))) {
        const bool andStop = a.contains("gotoAndStop");
        act.op = andStop ? FrameAction::Op::GotoAndStop : FrameAction::Op::GotoAndPlay;
        const json& target = a.begin().value();
        // This inner `frame` is the frame to go to; the parameter of the same name is the frame
        // the action sits on, which the push below uses.
        if (const std::optional<int> frame = wholeNumber(target)) {
            act.frame = *frame;
            if (act.frame < 1 || act.frame > def.totalFrames) {
                c.fail(where, "goes to frame " + std::to_string(act.frame) + " outside 1.." + std::to_string(def.totalFrames));
                return;
            }
        } else if (target.is_string()) {
            // The goto keeps the label's name and doesn't turn it into a frame number here; it is
            // just checked to exist.
            act.label = target.get<std::string>();
            const bool known = std::any_of(def.labels.begin(), def.labels.end(),
                                           [&](const FrameLabel& l) { return l.name == act.label; });
            if (!known) {
                c.fail(where, "goes to unknown label \"" + act.label + "\"");
                return;
            }
        } else {
            c.fail(where, "the goto target must be a frame or a label");
            return;
        }
    } else {
        c.fail(where, a.dump() + " is not \"stop\", \"play\", {\"gotoAndStop\": target} or {\"gotoAndPlay\": target}");
        return;
    }
    def.actions.push_back({frame, act});
}

void readLabels(const json& labels, SymbolDef& def, const Context& c) {
    if (!labels.is_object()) {
        c.fail("", "\"labels\" must be an object of label: frame");
        return;
    }
    for (const auto& item : labels.items()) {
        // A value that isn't a whole number becomes 0, which the range check below refuses, so
        // both mistakes share one message.
        const int f = wholeNumber(item.value()).value_or(0);
        if (f < 1 || f > def.totalFrames) {
            c.fail("", "label \"" + item.key() + "\" is on frame " + item.value().dump() + ", outside 1.." +
                           std::to_string(def.totalFrames));
            continue;
        }
        def.labels.push_back({f, item.key()});
    }
    std::stable_sort(def.labels.begin(), def.labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

// Each frame holds one action or a list of them, and a list keeps its written order.
void readActions(const json& actions, SymbolDef& def, const Context& c) {
    if (!actions.is_object()) {
        c.fail("", "\"actions\" must be an object of frame: action");
        return;
    }
    for (const auto& item : actions.items()) {
        int frame = 0;
        if (!readFrameKey(item.key(), frame) || frame < 1 || frame > def.totalFrames) {
            c.fail("", "action frame \"" + item.key() + "\" is outside 1.." + std::to_string(def.totalFrames));
            continue;
        }
        if (item.value().is_array()) {
            for (const json& a : item.value()) readAction(a, frame, def, c);
        } else {
            readAction(item.value(), frame, def, c);
        }
    }
    // The parser's objects are ordered by key text, where "10" comes before "2", so the frames
    // must be sorted as numbers. Stability keeps the actions of one frame in their list order.
    std::stable_sort(def.actions.begin(), def.actions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void readClip(const json& o, SymbolDef& def, const Context& c) {
    checkFields(o, {"name", "kind", "totalFrames", "labels", "actions", "children"}, c, "");
    // The count comes first because labels, actions and spans are checked against it. A bad count
    // is replaced by 1, as the clamps in readSpan need at least one frame.
    def.totalFrames = integer(o, "totalFrames", 1, c, "");
    if (def.totalFrames < 1) {
        c.fail("", "\"totalFrames\" must be 1 or more");
        def.totalFrames = 1;
    }
    // Labels must be read before actions, or a goto by label would be reported as unknown.
    if (const json* labels = member(o, "labels")) readLabels(*labels, def, c);
    if (const json* actions = member(o, "actions")) readActions(*actions, def, c);
    readChildren(o, def, c);
}

}  // namespace

std::shared_ptr<SymbolDef> readSymbol(const json& o, const SymbolSource& source, std::vector<std::string>& faults) {
    // Until the name is known, faults are filed under "?".
    Context c{source, "?", faults};
    if (!o.is_object()) {
        c.fail("", "a symbol must be an object");
        return nullptr;
    }
    c.symbol = text(o, "name", c, "");
    if (c.symbol.empty()) {
        c.symbol = "?";
        c.fail("", "a symbol needs \"name\"");
        return nullptr;
    }
    auto def = std::make_shared<SymbolDef>();
    def->name = c.symbol;
    def->sourceFile = source.file;
    const std::string kind = text(o, "kind", c, "");
    if (kind == "clip") {
        def->kind = SymbolKind::Clip;
        readClip(o, *def, c);
    } else if (kind == "shape") {
        def->kind = SymbolKind::Shape;
        readShape(o, *def, c);
    } else if (kind == "bitmap") {
        def->kind = SymbolKind::Bitmap;
        readBitmap(o, *def, c);
    } else if (kind == "text") {
        def->kind = SymbolKind::Text;
        readText(o, *def, c);
    } else {
        c.fail("", "\"kind\" must be \"clip\", \"shape\", \"bitmap\" or \"text\"");
        return nullptr;
    }
    // Reached with faults or without; from here on, problems in a symbol's parts no longer make
    // the result null.
    return def;
}

}  // namespace rt
