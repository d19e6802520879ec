#include "runtime/store/store_json.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using nlohmann::json;

// Real store data nests a few levels; a file nested deeper than this is treated as unreadable
// rather than risking the stack.
constexpr int kMaxDepth = 200;

// Beyond 2^53 not every integer is a double, so such numbers stay floating point.
constexpr double kLargestExactInteger = 9007199254740992.0;

json numberToJson(double n) {
    const bool whole = std::isfinite(n) && std::trunc(n) == n && std::fabs(n) <= kLargestExactInteger
                       && !(n == 0 && std::signbit(n));
    if (whole) return json(static_cast<std::int64_t>(n));
    return json(n);  // NaN and infinities have no JSON form and are written as null
}

json toJson(const StoreValue& v) {
    switch (v.type()) {
        case StoreValue::Type::Null: return json(nullptr);
        case StoreValue::Type::Flag: return json(v.asFlag());
        case StoreValue::Type::Number: return numberToJson(v.asNumber());
        case StoreValue::Type::Text: return json(v.asText());
        case StoreValue::Type::List: {
            json out = json::array();
            for (std::size_t i = 0; i < v.size(); ++i) out.push_back(toJson(*v.at(i)));
            return out;
        }
        case StoreValue::Type::Map: {
            json out = json::object();
            for (const std::string& k : v.keys()) out[k] = toJson(*v.get(k));
            return out;
        }
    }
    return json(nullptr);
}

StoreValue fromJson(const json& j) {
    switch (j.type()) {
        case json::value_t::boolean: return StoreValue(j.get<bool>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return StoreValue(j.get<double>());
        case json::value_t::string: return StoreValue(j.get<std::string>());
        case json::value_t::array: {
            StoreValue out = StoreValue::list();
            for (const json& e : j) out.push(fromJson(e));
            return out;
        }
        case json::value_t::object: {
            StoreValue out = StoreValue::map();
            for (const auto& [k, e] : j.items()) out[k] = fromJson(e);
            return out;
        }
        default: return StoreValue();
    }
}

}  // namespace

std::string storeToJson(const StoreValue& value) {
    // Invalid UTF-8 in a text is replaced rather than thrown over: the rest of the data still saves.
    return toJson(value).dump(1, '\t', false, json::error_handler_t::replace);
}

std::size_t storeSize(const StoreValue& value) {
    const bool holdsNothing = value.isNull() || ((value.isMap() || value.isList()) && value.size() == 0);
    return holdsNothing ? 0 : storeToJson(value).size();
}

std::optional<StoreValue> storeFromJson(std::string_view text) {
    bool tooDeep = false;
    const json::parser_callback_t checkDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    json j = json::parse(text, checkDepth, false);
    if (tooDeep || j.is_discarded() || !j.is_object()) return std::nullopt;
    return fromJson(j);
}

}  // namespace rt
