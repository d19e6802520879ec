/*
 * Sets a display object's colour transform, built from a packed colour or plain numbers or taken
 * from another object, so a new tint replaces the earlier one instead of adding to it. colFade
 * counts down a field on the object and tints through col, which may also record the result in
 * Data for the button under the hover tint.
 */
#include "core/tint.h"

#include <algorithm>

#include "core/data.h"
#include "runtime/scene/display_object.h"

namespace nf {
namespace {

// The channels of 0xFF8000 come out as 255, 128 and 0. They are doubles so that the division by
// 255 in tint keeps its fraction.
double Red(int colour) { return (colour >> 16) & 0xFF; }
double Green(int colour) { return (colour >> 8) & 0xFF; }
double Blue(int colour) { return colour & 0xFF; }

}  // namespace

void Tint::col(rt::DisplayObject& object, int colour, double amount, bool passing) {
    rt::ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - amount;
    ct.redOffset = Red(colour) * amount;
    ct.greenOffset = Green(colour) * amount;
    ct.blueOffset = Blue(colour) * amount;
    ct.alphaMultiplier = object.alpha();
    object.setColorTransform(ct);
    if (!passing && Data::tintedbutton.get() == &object) Data::oldbuttontint = ct;
}

void Tint::colFade(rt::DisplayObject& object, int colour, double step) {
    const double fade = object.hasField("colfade") ? object.number("colfade") : 1;
    if (fade <= 0) return;
    // With a step of 0.4 the field goes 1, 0.6, 0.2, 0. The call that reaches 0 still runs col,
    // which clears the last of the tint; later calls return early.
    const double next = std::max(0.0, fade - step);
    object.setField("colfade", next);
    col(object, colour, next);
}

void Tint::tint(rt::DisplayObject& object, int colour, double factor) {
    rt::ColorTransform ct;
    ct.redMultiplier = Red(colour) / 255 * factor;
    ct.greenMultiplier = Green(colour) / 255 * factor;
    ct.blueMultiplier = Blue(colour) / 255 * factor;
    object.setColorTransform(ct);
}

void Tint::offset(rt::DisplayObject& object, int colour, double factor) {
    rt::ColorTransform ct;
    ct.redOffset = Red(colour) * factor;
    ct.greenOffset = Green(colour) * factor;
    ct.blueOffset = Blue(colour) * factor;
    object.setColorTransform(ct);
}

void Tint::advanced(rt::DisplayObject& object, double redmult, double greenmult, double bluemult, double redoff,
                    double greenoff, double blueoff) {
    rt::ColorTransform ct;
    ct.redMultiplier = redmult;
    ct.greenMultiplier = greenmult;
    ct.blueMultiplier = bluemult;
    ct.redOffset = redoff;
    ct.greenOffset = greenoff;
    ct.blueOffset = blueoff;
    object.setColorTransform(ct);
}

void Tint::copy(rt::DisplayObject& target, const rt::DisplayObject& source) {
    // The alpha multiplier is part of the transform, so the source's opacity comes along.
    target.setColorTransform(source.colorTransform());
}

void Tint::resetTint(rt::DisplayObject& object) {
    rt::ColorTransform ct;
    ct.alphaMultiplier = object.alpha();
    object.setColorTransform(ct);
}

}  // namespace nf
