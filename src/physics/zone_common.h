#pragma once
// Small shared pieces of the zone operations: where the ball stands against a zone clip, the two
// entry tests, the ball's mark and the controller's state slots.

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "runtime/scene/display_object.h"

namespace nf::Zones {

// The horizontal distance from the ball to the clip's registration point, and the unit vector
// from the ball toward it (zero when the ball stands on the point, so nothing divides by 0).
struct Reach {
    double d = 0;
    double ux = 0;
    double uy = 0;
};

inline Reach ReachOf(const rt::DisplayObject& clip, const BallManager& ball) {
    const double dx = clip.x() - ball.xp;
    const double dy = clip.y() - ball.yp;
    Reach r;
    r.d = std::hypot(dx, dy);
    if (r.d > 0) {
        r.ux = dx / r.d;
        r.uy = dy / r.d;
    }
    return r;
}

// The ball was not marked by this clip in the sub-step before.
inline bool EnteredByClip(const BallManager& ball, const rt::DisplayObject* clip) { return ball.prevramp != clip; }
// No zone marked the ball in the sub-step before.
inline bool FirstContact(const BallManager& ball) { return ball.prevramp == nullptr; }
inline void Mark(BallManager& ball, rt::DisplayObject* clip) { ball.currentramp = clip; }

// The digit an instance name ends with ("lift03" -> 3, "conv05" -> 5); -1 when it ends otherwise.
inline int TrailingDigit(std::string_view instname) {
    if (instname.empty()) return -1;
    const char c = instname.back();
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The controller's state slot `index`, or null when there is no such slot (the slots are a fixed
// list, and an index from a name, a count or a floor can run past it).
inline int* StateSlot(PlayField& course, int index) {
    const std::span<int> slots = course.stateSlots();
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return nullptr;
    return &slots[static_cast<std::size_t>(index)];
}
inline int SlotValue(PlayField& course, int index) {
    const int* slot = StateSlot(course, index);
    return slot ? *slot : 0;
}

}  // namespace nf::Zones
