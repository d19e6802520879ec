/*
 * Combines colour transforms and applies them to packed ARGB pixels, treating each channel on its
 * own as value * multiplier + offset.
 */
#include "runtime/scene/color_transform.h"

#include <algorithm>
#include <cmath>

namespace rt {

// The result applies `in` first, then this one. With `in` as (0.5, +100) and this as (0.5, +10),
// the product is (0.25, +60): 200 becomes 110, the same as in two steps. Nothing is clamped in
// between.
ColorTransform ColorTransform::composedOver(const ColorTransform& in) const {
    // out = (c * in.m + in.o) * m + o
    ColorTransform r;
    r.redMultiplier = in.redMultiplier * redMultiplier;
    r.greenMultiplier = in.greenMultiplier * greenMultiplier;
    r.blueMultiplier = in.blueMultiplier * blueMultiplier;
    r.alphaMultiplier = in.alphaMultiplier * alphaMultiplier;
    r.redOffset = in.redOffset * redMultiplier + redOffset;
    r.greenOffset = in.greenOffset * greenMultiplier + greenOffset;
    r.blueOffset = in.blueOffset * blueMultiplier + blueOffset;
    r.alphaOffset = in.alphaOffset * alphaMultiplier + alphaOffset;
    return r;
}

namespace {

uint32_t channel(uint32_t argb, int shift, double mul, double off) {
    const double v = static_cast<double>((argb >> shift) & 0xFF) * mul + off;
    // Clamped before the cast, since a negative double doesn't convert to unsigned, and a value
    // above 255 would spill into the neighbouring channel's bits.
    const double clamped = std::clamp(std::round(v), 0.0, 255.0);
    return static_cast<uint32_t>(clamped) << shift;
}

}  // namespace

uint32_t ColorTransform::apply(uint32_t argb) const {
    return channel(argb, 24, alphaMultiplier, alphaOffset) | channel(argb, 16, redMultiplier, redOffset) |
           channel(argb, 8, greenMultiplier, greenOffset) | channel(argb, 0, blueMultiplier, blueOffset);
}

bool ColorTransform::isIdentity() const { return *this == ColorTransform{}; }

}  // namespace rt
