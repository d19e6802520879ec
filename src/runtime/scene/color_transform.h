#pragma once
// Per-channel colour transform: out = in * multiplier + offset, offsets in 0..255 units.

#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // `inner` applied first, then this one: the transform a child gets under its parent.
    ColorTransform composedOver(const ColorTransform& inner) const;
    // Transforms a straight (non-premultiplied) 0xAARRGGBB colour, clamping each channel.
    uint32_t apply(uint32_t argb) const;
    bool isIdentity() const;
    bool operator==(const ColorTransform& o) const = default;
};

}  // namespace rt
