/*
 * Answers small questions from its arguments, the player's global record and the screen size, and
 * changes none of them. The language queries come in pairs: the overload without a language or
 * locale reads it from the record through GlobalField or GlobalText and hands it to the overload
 * that does the work. A missing store, record or field is not an error, and falls back to -1,
 * empty text or false. Ranks follow one geometric curve, which PointsRank and RankPoints read in
 * opposite directions. The clip queries work through global coordinates, or through the parent
 * chain for scale.
 */
#include "core/get.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/shell_state.h"
#include "coursecode/course0_holes.h"
#include "coursecode/course1_holes.h"
#include "coursecode/course2_holes.h"
#include "enums/collections.h"
#include "enums/platform.h"
#include "runtime/draw/bitmap.h"
#include "runtime/scene/container.h"
#include "runtime/store/local_store.h"
#include "runtime/store/store_value.h"

namespace nf {
namespace {

// A field of the player's global record, or null while there is no store or record.
const rt::StoreValue* GlobalField(std::string_view key) {
    if (!Data::userSO) return nullptr;
    const rt::StoreValue* global = Data::userSO->data().get("global");
    return global ? global->get(key) : nullptr;
}

// An absent field reads as empty text, which matches no language code, so the locale lookups then
// give -1.
std::string GlobalText(std::string_view key) {
    const rt::StoreValue* v = GlobalField(key);
    return v ? v->asText() : std::string();
}

// The number's plain decimal text: digits, an optional fraction, never an exponent.
std::string PlainText(double number) {
    // Room for the longest fixed form: the largest double has 309 whole digits, and the tiniest
    // ones need about 330 characters with their leading zeros.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

// "," between groups of three digits of the whole part.
std::string GroupThousands(const std::string& plain) {
    // The sign is kept out of the digit count and the scan stops at the decimal point, so only
    // whole digits are grouped: "-1234567.5" becomes "-1,234,567.5".
    const std::size_t sign = (!plain.empty() && plain[0] == '-') ? 1 : 0;
    std::size_t end = sign;
    while (end < plain.size() && plain[end] >= '0' && plain[end] <= '9') ++end;
    std::string out = plain.substr(0, sign);
    for (std::size_t i = sign; i < end; ++i) {
        out += plain[i];
        const std::size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + plain.substr(end);
}

// A version field read as an unsigned integer; anything but plain digits reads 0.
std::uint64_t VersionField(std::string_view field) {
    std::uint64_t value = 0;
    if (field.empty()) return 0;
    const auto res = std::from_chars(field.data(), field.data() + field.size(), value);
    // Parsing stops at the first character that is no digit, so the end pointer must be checked
    // too: "3b" would otherwise read 3. A number too large for 64 bits also reads 0.
    if (res.ec != std::errc() || res.ptr != field.data() + field.size()) return 0;
    return value;
}

// Gives at least one field: empty text yields one empty field, and "1." yields "1" and an empty
// one. The fields are views into `text`, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        fields.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return fields;
        start = dot + 1;
    }
}

// Rounds halves up, as the art's rotations were authored against.
long RoundHalfUp(double v) { return static_cast<long>(std::floor(v + 0.5)); }

}  // namespace

std::string Get::str(std::string_view key) { return translate ? translate(key) : std::string(key); }

int Get::intIndexFromArray(std::span<const int> list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int Get::stringIndexFromArray(std::span<const std::string> list, std::string_view text) {
    const auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int Get::ObjectCount(const rt::StoreValue& object) { return static_cast<int>(object.size()); }

// Pads but never cuts: 7 gives "07", 123 stays "123".
std::string Get::Digit2(int n) {
    std::string text = n < 10 ? "0" : "";
    return text.append(std::to_string(n));
}

std::string Get::Digit3(int n) {
    std::string text = n < 10 ? "00" : n < 100 ? "0" : "";
    return text.append(std::to_string(n));
}

double Get::distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Direction from the second point to the first, in degrees, turned back by a quarter: 0 when the
// first point has the same x and a larger y, -90 when it lies towards larger x. The result runs
// from -270 to 90, so it can need wrapvalue180 before it is compared with other angles.
double Get::angleBetweenPoints(double x1, double y1, double x2, double y2) {
    return radianToAngle(std::atan2(y1 - y2, x1 - x2)) - 90;
}

double Get::Logx(double value, double base) { return std::log(value) / std::log(base); }

double Get::wrapvalue180(double angle) {
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

double Get::rangle(double degrees) { return degrees * std::numbers::pi / 180; }

double Get::radianToAngle(double radians) { return radians * 180 / std::numbers::pi; }

// For t from 0 to 1, slow at both ends: 0.25 gives 0.1, 0.5 gives 0.5, 1 gives 1. The divisor
// equals t² + (1 - t)², so it is never zero.
double Get::EaseInOut(double t) { return t * t / (2 * (t * t - t) + 1); }

// The clamp prevents overshooting: from 7 towards 10 by 5 gives 10. A value already at its target
// stays there for any step of 0 or more.
int Get::towardsValue(int value, int target, int step) {
    return target > value ? std::min(target, value + step) : std::max(target, value - step);
}

int Get::PointsRank(std::int32_t points) {
    // A negative total has no rank below the first; the logarithm would otherwise fall to
    // negative ranks and, from -250000 down, to no number at all.
    const double p = std::max<std::int32_t>(points, 0);
    // The whole part of the logarithm counts the full steps climbed, and ranks start at 1: 0
    // points give rank 1, and 60000 give log(1.24) / log(1.2) = 1.18, so rank 2.
    return static_cast<int>(Logx(1 + p / rankscale, rankmult)) + 1;
}

// The curve of PointsRank solved for points: rank 1 starts at 0, rank 2 at about 50000, rank 3 at
// about 110000, each gap 1.2 times the one before.
std::int32_t Get::RankPoints(int rank) {
    const double points = (std::pow(rankmult, rank - 1) - 1) * rankscale;
    // Ranks past what a 32-bit total can reach saturate instead of overflowing.
    if (points >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(points);
}

// PointsRank gives no rank below 1, so for its results the last title means rank 18 and up.
std::string Get::RankString(int rank) {
    if (rank >= 1 && rank <= 17) return str("l_rank" + std::to_string(rank));
    return str("l_highestrank");
}

std::string Get::ParString(int result) {
    if (result >= 1) {
        std::string word = str("l_resultbogey");
        // One over par is the bare word; from two over, the count follows it, so 3 gives the word
        // and "*3".
        if (result > 1) word.append("*").append(std::to_string(result));
        return word;
    }
    switch (result) {
        case 0: return str("l_resultpar");
        case -1: return str("l_resultbirdie");
        case -2: return str("l_resulteagle");
        case -3: return str("l_resultalbatross");
        default: return str("l_resultimpossible");
    }
}

// Splits results into the same cases as ParString, so a word and its colour agree; -4 and below
// share the last colour. Values are 0xRRGGBB.
int Get::ParCol(int result) {
    if (result >= 1) return 0x97CDFD;
    switch (result) {
        case 0: return 0x46EEA5;
        case -1: return 0xF9CE0C;
        case -2: return 0xFFFD3F;
        case -3: return 0xCBFE0D;
        default: return 0xD22656;
    }
}

std::string Get::Commas(double number, bool intonly) {
    const rt::StoreValue* lang = GlobalField("langID");
    // With no language on record, -1 matches none of the special cases below, and the number is
    // grouped with commas.
    return Commas(lang ? static_cast<int>(lang->asNumber(-1)) : -1, number, intonly);
}

std::string Get::Commas(int lang, double number, bool intonly) {
    const bool grouped = lang != Lang::ar && lang != Lang::ko && lang != Lang::pl;
    std::string text = grouped ? GroupThousands(PlainText(number)) : PlainText(number);
    // The fraction must go before the separators are swapped. In German 1234567.8 is "1,234,567.8"
    // here, is cut to "1,234,567" and then becomes "1.234.567"; cutting after the swap would stop
    // at the first group. The cut goes towards zero, so -1.5 shows as "-1".
    if (intonly) {
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos) text.resize(dot);
    }
    char separator = ',';
    if (lang == Lang::it || lang == Lang::tr || lang == Lang::ptbr || lang == Lang::de ||
        lang == Lang::es || lang == Lang::eslatam) {
        separator = '.';
    } else if (lang == Lang::fr || lang == Lang::sv) {
        separator = ' ';
    }
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

int Get::LangIDfromLocale() {
    return LangIDfromLocale(GlobalText("language"), GlobalText("country"));
}

int Get::LangIDfromLocale(std::string_view language, std::string_view country) {
    struct Entry {
        std::string_view code;
        int lang;
    };
    static constexpr Entry kByCode[] = {
        {"en", Lang::en}, {"pt", Lang::ptbr}, {"fr", Lang::fr}, {"de", Lang::de},
        {"ja", Lang::ja}, {"ko", Lang::ko},   {"it", Lang::it}, {"tr", Lang::tr},
        {"pl", Lang::pl}, {"sv", Lang::sv},   {"ar", Lang::ar}, {"zh", Lang::zhhant},
        {"th", Lang::th},
    };
    // Spanish is the one language that depends on the country, so it is settled before the table;
    // anything but "ES", even an empty country, counts as Latin American. Codes are matched
    // exactly, case included.
    if (language == "es") return country == "ES" ? Lang::es : Lang::eslatam;
    for (const Entry& e : kByCode) {
        if (e.code == language) return e.lang;
    }
    return -1;
}

int Get::LangIDfromNewOBXSystem() { return LangIDfromNewOBXSystem(GlobalText("language")); }

int Get::LangIDfromNewOBXSystem(std::string_view tag) {
    // Only the first two characters choose the language, so "pt-BR" is looked up as "pt". Spanish
    // again needs the whole tag, and since it returns here, the empty country passed on below has
    // no effect.
    const std::string_view code = tag.substr(0, 2);
    if (code == "es") return tag == "es-ES" ? Lang::es : Lang::eslatam;
    return LangIDfromLocale(code, "");
}

bool Get::FirstVersionHigher(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> fa = SplitFields(a);
    const std::vector<std::string_view> fb = SplitFields(b);
    for (std::size_t i = 0; i < fa.size(); ++i) {
        const std::uint64_t x = VersionField(fa[i]);
        // Fields are compared as numbers, so "1.10" is higher than "1.9". A field b lacks counts
        // as 0: "1.2.1" is higher than "1.2", while "1.2.0" is not.
        const std::uint64_t y = i < fb.size() ? VersionField(fb[i]) : 0;
        if (x != y) return x > y;
    }
    return false;
}

bool Get::CourseUnlocked(int course) {
    const rt::StoreValue* unlocks = GlobalField("course_unlock");
    // A negative id must be turned away before the cast, which would make it a huge index.
    if (!unlocks || course < 0) return false;
    const rt::StoreValue* entry = unlocks->at(static_cast<std::size_t>(course));
    // An entry of 0 already counts as unlocked; -1 is the locked value.
    return entry && entry->asNumber(-1) > -1;
}

bool Get::SingleModeCheck(int modifier) { return modifier != ModType::shuffle; }

std::shared_ptr<rt::DisplayObject> Get::instNum(const rt::Container& clip, std::string_view prefix,
                                                int n) {
    return clip.childByName(std::string(prefix) + std::to_string(n));
}

// Tells where the origin of `from` falls in the coordinates of `to`.
rt::Point Get::localToLocal(const rt::DisplayObject& from, const rt::DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal({0, 0}));
}

rt::Point Get::KeepOnScreen(const rt::DisplayObject& clip, double fraction, int extrax,
                            int extray) {
    const double height = ShellState::screen.heightCoordinate;
    const double width = ShellState::screen.widthCappedUI;
    const rt::Point p = clip.localToGlobal({0, 0});
    // Both margins derive from the height, so the sides match whatever the screen's shape. With
    // height 600, fraction 0.1 and extrax 20 the x margin is 80, and at width 800 x stays between
    // 80 and 720.
    const double mx = height * fraction + extrax;
    const double my = height * fraction + extray;
    // max after min: when the margins leave no room, the lower bound wins.
    const rt::Point kept{std::max(mx, std::min(width - mx, p.x)),
                         std::max(my, std::min(height - my, p.y))};
    const rt::Container* parent = clip.parent();
    // The clamp works in global coordinates; a clip without a parent gets them back unconverted.
    return parent ? parent->globalToLocal(kept) : kept;
}

// Multiplies the horizontal scales of up to 12 ancestors. The object's own scale is left out, and
// an object without a parent gives 1.
double Get::globalScale(const rt::DisplayObject& object) {
    double scale = 1;
    const rt::DisplayObject* ancestor = object.parent();
    for (int i = 0; i < 12 && ancestor; ++i, ancestor = ancestor->parent()) {
        // A tweening ancestor counts with the scale it is heading for.
        scale *= ancestor->hasField("sctarg") ? ancestor->number("sctarg") : ancestor->scaleX();
    }
    return scale;
}

int Get::pixelColor(const rt::DisplayObject& object, int x, int y) {
    rt::BitmapData pixel(1, 1, 0xFF000000);
    // Shifts the drawing so that the wanted point lands on the single pixel. The bitmap starts
    // opaque black, so a spot the object leaves uncovered reads 0.
    pixel.draw(object, rt::Matrix::translation(-x, -y));
    return static_cast<int>(pixel.getPixel32(0, 0) & 0xFFFFFF);
}

// Every location other than 0 and 1 gets the tint of course 2.
TintFunction Get::tintfunction(int location) {
    if (location == 0) return &Course0_Holes::tintcore;
    if (location == 1) return &Course1_Holes::tintcore;
    return &Course2_Holes::tintcore;
}

bool Get::CheckIfWhiteObject(int currentHole, const rt::DisplayObject& clip, bool inverse) {
    // A clip registered for this hole counts at once, whatever its kind, its tint or `inverse`.
    if (clip.hasField("whitereg") && clip.number("whitereg") == currentHole) return true;
    const std::string& kind = clip.className();
    // Some kinds count only at one angle. Rounding lets a rotation of 9.6 still match 10.
    const long turn = RoundHalfUp(clip.rotation());
    const bool whiteKind = (kind == "Z_bigball" && turn == 10) || kind == "Z_steps1" ||
                           kind == "Z_plat1_border" || (kind == "Z_cube1_border" && turn == 180) ||
                           kind == "Z_long1_border";
    if (!whiteKind) return false;
    const rt::ColorTransform& ct = clip.colorTransform();
    const bool untinted =
        ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1;
    const bool fullWhite = ct.redOffset == 255 && ct.greenOffset == 255 && ct.blueOffset == 255;
    // White means either no multiplier tint or all offsets at full. `inverse` flips this last test
    // only, so a clip of another kind is false both ways.
    return (untinted || fullWhite) != inverse;
}

}  // namespace nf
