#include "coursecode/story_holes.h"

#include "runtime/scene/container.h"

namespace nf {

void ApplyCoreTint(const CoreTints& tints, int core, rt::DisplayObject& clip) {
    if (core < 0 || core >= kCoresPerLocation) return;
    const CoreTint& t = tints[static_cast<std::size_t>(core)];
    rt::ColorTransform ct;
    ct.redMultiplier = t.redMultiplier;
    ct.greenMultiplier = t.greenMultiplier;
    ct.blueMultiplier = t.blueMultiplier;
    ct.redOffset = t.redOffset;
    ct.greenOffset = t.greenOffset;
    ct.blueOffset = t.blueOffset;
    clip.setColorTransform(ct);
}

}  // namespace nf
