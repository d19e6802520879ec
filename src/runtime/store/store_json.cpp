#include "runtime/store/store_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using nlohmann::json;

// Real store data nests a few levels; a file nested deeper than this is treated as unreadable
// rather than risking the stack.
constexpr int kMaxDepth = 200;

// Beyond 2^53 not every integer is a double, so such numbers stay floating point.
constexpr double kLargestExactInteger = 9007199254740992.0;

void writeNumber(double n, std::string& out) {
    if (!std::isfinite(n)) {
        out += "null";  // NaN and infinities have no JSON form
        return;
    }
    char text[32];
    const bool whole = std::trunc(n) == n && std::fabs(n) <= kLargestExactInteger && !(n == 0 && std::signbit(n));
    if (whole) {
        const char* const end = std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(n)).ptr;
        out.append(text, std::size_t(end - text));
        return;
    }
    // The shortest digits that read back as the same double; a point marks it as floating point
    // where the digits alone would read as an integer (-0, or a whole number beyond 2^53).
    const std::string_view digits(text, std::size_t(std::to_chars(text, text + sizeof text, n).ptr - text));
    out += digits;
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t utf8Length(std::string_view s) {
    const auto byte = [&s](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const auto within = [&byte](std::size_t i, unsigned lo, unsigned hi) { return byte(i) >= lo && byte(i) <= hi; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        const unsigned hi = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        return within(1, lo, hi) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned lo = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
        return within(1, lo, hi) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Invalid UTF-8 is replaced rather than refused: the rest of the data still saves.
void writeText(std::string_view s, std::string& out) {
    out += '"';
    const auto plain = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    };
    for (std::size_t i = 0; i < s.size();) {
        std::size_t run = i;
        while (run < s.size() && plain(s[run])) ++run;
        out.append(s, i, run - i);  // most text is plain ASCII, copied in one go
        i = run;
        if (i == s.size()) break;
        const char c = s[i];
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            default: break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(s.substr(i));
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    out += '"';
}

// Written by hand rather than through a JSON tree: a flush between holes must stay cheap.
void writeValue(const StoreValue& v, int depth, std::string& out) {
    const auto newline = [&out](int indent) {
        out += '\n';
        out.append(std::size_t(indent), '\t');
    };
    switch (v.type()) {
        case StoreValue::Type::Null: out += "null"; return;
        case StoreValue::Type::Flag: out += v.asFlag() ? "true" : "false"; return;
        case StoreValue::Type::Number: writeNumber(v.asNumber(), out); return;
        case StoreValue::Type::Text: writeText(v.asText(), out); return;
        case StoreValue::Type::List: {
            if (v.size() == 0) {
                out += "[]";
                return;
            }
            out += '[';
            const char* separator = "";
            for (const StoreValue& e : v.elements()) {
                out += separator;
                newline(depth + 1);
                writeValue(e, depth + 1, out);
                separator = ",";
            }
            newline(depth);
            out += ']';
            return;
        }
        case StoreValue::Type::Map: {
            if (v.size() == 0) {
                out += "{}";
                return;
            }
            out += '{';
            const char* separator = "";
            for (const auto& [key, e] : v.entries()) {
                out += separator;
                newline(depth + 1);
                writeText(key, out);
                out += ": ";
                writeValue(e, depth + 1, out);
                separator = ",";
            }
            newline(depth);
            out += '}';
            return;
        }
    }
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
    std::string out;
    writeValue(value, 0, out);
    return out;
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
