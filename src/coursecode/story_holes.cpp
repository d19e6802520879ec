/*
 * Picks the course class that writes a location's hole rows into the caller's table, and gives a
 * clip a relic core's colours.
 */
#include "coursecode/story_holes.h"

#include "core/tint.h"
#include "coursecode/course0_holes.h"
#include "coursecode/course1_holes.h"
#include "coursecode/course2_holes.h"
#include "runtime/scene/container.h"

namespace nf {

HoleTable& FillHoleTable(int location, HoleTable& table) {
    if (location == 0) return Course0_Holes::data(table);
    if (location == 1) return Course1_Holes::data(table);
    return Course2_Holes::data(table);
}

void ApplyCoreTint(const CoreTints& tints, int core, rt::DisplayObject& clip) {
    // Checked before the cast below, which would turn a negative core into a huge index.
    if (core < 0 || core >= kCoresPerLocation) return;
    const CoreTint& t = tints[static_cast<std::size_t>(core)];
    Tint::advanced(clip, t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.redOffset, t.greenOffset,
                   t.blueOffset);
}

}  // namespace nf
