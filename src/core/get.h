#pragma once
// Queries many parts of the game share: angle and geometry maths, the rank curve and rank titles,
// par words and colours, numbers written per language, locale tags to languages, version order,
// keeping a clip on screen, a clip's scale on screen, a pixel's colour, a location's core tint and
// the colour trip's white shapes. None keeps state between calls.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/course_concepts.h"
#include "core/data.h"
#include "runtime/scene/geom.h"

namespace rt {
class Container;
class DisplayObject;
class StoreValue;
}  // namespace rt

namespace nf {

// Applies relic core `core`'s colour transform of one location to a clip.
using TintFunction = void (*)(int core, rt::DisplayObject& clip);

class Get {
public:
    static constexpr std::int32_t rankscale = 250000;
    static constexpr double rankmult = 1.2;

    // Translated text of a key. The text service installs its lookup at start-up; until then, and
    // for a key it does not know, a key reads as itself.
    static inline auto& translate = gameState.registry.translate;
    static std::string str(std::string_view key);

    // --- lists and records ---
    static int intIndexFromArray(std::span<const int> list, int value);
    static int stringIndexFromArray(std::span<const std::string> list, std::string_view text);
    // Entries of a record (map keys or list elements); 0 for a plain value.
    static int ObjectCount(const rt::StoreValue& object);
    static int totalStringsInObject(const rt::StoreValue& object) { return ObjectCount(object); }
    // Puts a list in a uniformly random order with the game's generator. (A sort with a coin-flip
    // comparator neither shuffles fairly nor is safe: the sort may read past the list.)
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // --- numbers and angles ---
    static double SkewX(double x, double y) { return x * 0.94 - y * 0.51 * 1.62; }
    static double SkewY(double x, double y) { return x * 0.94 * 0.378 + y * 0.51; }
    static std::string Digit2(int n);
    static std::string Digit3(int n);
    static double distance(double dx, double dy);
    template <HasFloorPosition Ball>
    static double ballDistanceCoords(const Ball& ball, double x, double y) {
        return distance(ball.xp - x, ball.yp - y);
    }
    template <HasFloorPosition Ball, HasPlace ClipT>
    static double ballDistance(const Ball& ball, const ClipT& clip) {
        return ballDistanceCoords(ball, clip.x(), clip.y());
    }
    static double angleBetweenPoints(double x1, double y1, double x2, double y2);
    static double Logx(double value, double base = 10);
    // One correction only: 600 gives 240.
    static double wrapvalue180(double angle);
    static double rangle(double degrees);
    static double radianToAngle(double radians);
    static double EaseInOut(double t);
    static double easeToValue(double value, double target, double rate = 0.2) {
        return value + (target - value) * rate;
    }
    static int towardsValue(int value, int target, int step = 1);
    static int RGBtoCol(int red, int green, int blue) { return red * 65536 + green * 256 + blue; }

    // --- ranks and par results ---
    static int PointsRank(std::int32_t points);
    static std::int32_t RankPoints(int rank);
    static std::string RankString(int rank);
    static std::string ParString(int result);
    static int ParCol(int result);

    // --- language ---
    // The number's whole part (or all of it) with the digit grouping of the record's language.
    static std::string Commas(double number, bool intonly = true);
    static std::string Commas(int lang, double number, bool intonly = true);
    // The device locale (the record's language and country) as a language, or -1.
    static int LangIDfromLocale();
    static int LangIDfromLocale(std::string_view language, std::string_view country);
    // The platform profile's language tag (held in the record's language) as a language, or -1.
    static int LangIDfromNewOBXSystem();
    static int LangIDfromNewOBXSystem(std::string_view tag);

    // --- versions and progress ---
    // True when a is higher than b at the first field that differs, over a's fields.
    static bool FirstVersionHigher(std::string_view a, std::string_view b);
    static bool CourseUnlocked(int course);
    static bool SingleModeCheck(int modifier);

    // --- clips ---
    static std::shared_ptr<rt::DisplayObject> instNum(const rt::Container& clip,
                                                      std::string_view prefix, int n);
    static rt::Point localToLocal(const rt::DisplayObject& from, const rt::DisplayObject& to);
    // The clip's position clamped inside the screen's margins, in its parent's coordinates.
    static rt::Point KeepOnScreen(const rt::DisplayObject& clip, double fraction, int extrax = 0,
                                  int extray = 0);
    static double globalScale(const rt::DisplayObject& object);
    // Index of the entry nearest the pointer, by `distanceOf` (the button pick's pointer distance
    // of an entry), cut to whole units: the smallest below 30 wins, the first of equals; -1 when
    // none is that near. Empty entries are skipped.
    template <class Entry, EntryDistance<Entry> Distance>
    static int closestInArray(const std::vector<Entry>& list, Distance&& distanceOf);
    static int pixelColor(const rt::DisplayObject& object, int x, int y);
    static TintFunction tintfunction(int location);
    // A paintable white shape of the colour trip on hole `currentHole`; with inverse, one that
    // has been painted.
    static bool CheckIfWhiteObject(int currentHole, const rt::DisplayObject& clip,
                                   bool inverse = false);
};

template <class Entry, EntryDistance<Entry> Distance>
int Get::closestInArray(const std::vector<Entry>& list, Distance&& distanceOf) {
    int best = -1;
    std::int32_t bestDistance = 30;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        const auto d = static_cast<std::int32_t>(distanceOf(list[i]));
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

template <class T>
void Get::Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(Data::rng().below(static_cast<int>(i)));
        std::swap(list[i - 1], list[j]);
    }
}

}  // namespace nf
