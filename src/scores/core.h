#pragma once
// Relic cores. Each story location has six; core k stands for the location's holes 3k to 3k + 2
// and for relic location × 6 + k. In a relic course the points of a core's three holes fill a
// ring around it: past 80 percent of 30000 the relic is found and unlocked, and a core whose
// holes once reached 30000 together shows its relic in gold and unlocks the psychedelic arrow.
//
// The core clip (CoreSample, and the result popup's `core`) is read by child names: `coreunit`
// (one frame per core, child `cylinder`, on some frames `top`), `relicprogress` (children
// `progressring` with 100 frames from full to empty, `dna` and `relic` with its `skin`) and
// `fork`. A clip that lacks a part has that part skipped.

#include "core/get.h"

namespace rt {
class Clip;
class StoreValue;
}

namespace nf {

class Core {
public:
    static constexpr int kPointsForFull = 30000;
    // The ring frame below which a relic is found (a fraction of 0.81).
    static constexpr int kFoundFrame = 20;

    // Prepares a core clip for core `core` of the course's location.
    static void Setup(rt::Clip& clip, int core, int courseID, TintFunction tint);
    // One frame of a shown core: the ring eases toward the bank's fraction and a relic passing
    // 80 percent is found.
    static void DNAUpdate(rt::Clip& clip, int bank, int courseID);
    // The points of the core's three holes in `bank` over 30000 (not capped); raises the best
    // fraction of the relic, except from the best-holes bank.
    static double GetDNATotal(int core, int bank, int courseID);

    // The relic a core of a course stands for.
    static int RelicIndex(int courseID, int core) { return courseID / 2 * 6 + core; }
    // The ring frame a fraction asks for: full at 1 or more (frame 1), empty at 0 (frame 100).
    static int RingTarget(double fraction);
};

}  // namespace nf
