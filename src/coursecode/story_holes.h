#pragma once
// What the three story locations' hole tables share: the row type, the table type and the relic
// core tints.

#include <array>

#include "enums/courses.h"

namespace rt {
class DisplayObject;
}

namespace nf {

// One hole: where the cup lies and its par, how the flag shows, how the ball is launched and how
// the plain green is framed. Columns are indexed by HParam; flags read as 0 or 1.
struct HoleRecord {
    std::array<double, HParam::total> values{};

    double operator[](int column) const { return values[static_cast<std::size_t>(column)]; }
    int asInt(int column) const { return static_cast<int>((*this)[column]); }
    bool asFlag(int column) const { return (*this)[column] != 0; }
};

inline constexpr int kStoryHoles = 18;
using HoleTable = std::array<HoleRecord, kStoryHoles>;

// Every story hole has finished artwork, so the row helper fills artworked itself.
constexpr HoleRecord HoleRow(int holefloor, int holezp, int holepar, bool flagpoint,
                             double flagheight, int launchfloor, double launchzp, double launchxv,
                             double launchyv, double launchzv, double greenxp, double greenyp,
                             double greensc) {
    return HoleRecord{{static_cast<double>(holefloor), static_cast<double>(holezp),
                       static_cast<double>(holepar), flagpoint ? 1.0 : 0.0, flagheight,
                       static_cast<double>(launchfloor), launchzp, launchxv, launchyv, launchzv,
                       greenxp, greenyp, greensc, 1.0}};
}

// Fills `table` with the hole table of story location `location` (a story course's id / 2), so a
// location's par and relic courses play the same holes; returns the same table. Any location
// other than 0 and 1 is the third, as the core tints choose.
HoleTable& FillHoleTable(int location, HoleTable& table);

// The colour transform of one relic core: multipliers, then offsets, red, green, blue.
struct CoreTint {
    double redMultiplier, greenMultiplier, blueMultiplier;
    int redOffset, greenOffset, blueOffset;
};

inline constexpr int kCoresPerLocation = 6;
using CoreTints = std::array<CoreTint, kCoresPerLocation>;

// Replaces the clip's whole colour transform with core `core`'s, alpha included (opaque), so an
// earlier tint or fade does not show through; any other core index leaves the clip alone.
void ApplyCoreTint(const CoreTints& tints, int core, rt::DisplayObject& clip);

}  // namespace nf
