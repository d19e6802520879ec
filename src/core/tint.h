#pragma once
// Colour transforms of display objects. col and resetTint keep the object's opacity; tint, offset
// and advanced replace the whole transform and so make the object opaque.

#include <cstdint>

namespace rt {
class DisplayObject;
}

namespace nf {

class Tint {
public:
    // Tints toward the colour at the amount: multipliers 1 - amount, offsets colour × amount.
    // Unless `passing`, a new tint of the button under the hover tint becomes the colour the
    // hover restores when it ends.
    static void col(rt::DisplayObject& object, int colour, double amount = 1, bool passing = false);
    // One step of a fading tint: the object's `colfade` (1 when absent) drops by the step, not
    // below 0, and the tint is applied at that amount; at 0 the fade stops.
    static void colFade(rt::DisplayObject& object, int colour, double step = 0.04);
    // Multipliers from the colour's channels (channel / 255 × factor), no offsets.
    static void tint(rt::DisplayObject& object, int colour, double factor = 1);
    // Offsets from the colour's channels (channel × factor), multipliers 1.
    static void offset(rt::DisplayObject& object, int colour, double factor = 1);
    static void advanced(rt::DisplayObject& object, double redmult, double greenmult, double bluemult,
                         double redoff, double greenoff, double blueoff);
    static void copy(rt::DisplayObject& target, const rt::DisplayObject& source);
    static void resetTint(rt::DisplayObject& object);
};

}  // namespace nf
