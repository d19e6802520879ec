#pragma once
// Reading a source file's JSON: the parse that faults on a key given twice, and the reader that
// takes an object field by field, naming the file, the hole and the element in every fault.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "greens/hole_source.h"

namespace greens::reading {

using nlohmann::json;
namespace fs = std::filesystem;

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

std::string slurp(const fs::path& path, const std::string& name);

// `root` names the file's own object in faults ("hole", "location").
json parseJson(const std::string& text, const std::string& file, const std::string& root);

}  // namespace greens::reading
