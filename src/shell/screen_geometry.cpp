/*
 * Turns pixel size and density into the ratio and range that the placement functions take as plain
 * arguments. Nothing is stored here, so equal input gives equal output. Positions are measured
 * from the centre of a layer and divided by its scale, while InMargin measures from the top left
 * corner.
 */
#include "shell/screen_geometry.h"

#include <algorithm>
#include <cmath>

namespace nf::geometry {

Metrics Measure(int w, int h, int dpi) {
    Metrics m;
    m.screenW = w;
    m.screenH = h;
    m.screenDPI = dpi;
    m.screenratio = h > 0 ? static_cast<double>(w) / h : 0;
    // Pythagoras in pixels, divided by pixels per inch. The casts come before the multiplication,
    // so large sizes cannot overflow int. An unknown dpi gives 0, which RangeFor treats like a
    // small phone unless the ratio caps it.
    m.screenDiag = dpi > 0 ? std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h) / dpi : 0;
    m.screenRange = RangeFor(m.screenDiag, m.screenratio);
    return m;
}

double RangeFor(double diagonalInches, double ratio) {
    // A 10.05-inch diagonal gives 1 - (1.5 - 1) = 0.5; at a ratio of 1.333 the cap below then
    // lowers it to 0.25.
    double range = 1 - std::clamp(diagonalInches / 6.7 - 1, 0.0, 1.0);
    // Squarer screens are tablets whatever their size.
    if (ratio < 1.25) {
        range = std::min(range, 0.1);
    } else if (ratio < 1.45) {
        range = std::min(range, 0.25);
    } else if (ratio < 1.65) {
        range = std::min(range, 0.55);
    }
    return range;
}

double WidthCappedUI(double ratio) { return kHeight * std::min(kWidestUIRatio, ratio); }

rt::ScaleMode StageScaleFor(double ratio) {
    return ratio < kCropBelowRatio ? rt::ScaleMode::NoBorder : rt::ScaleMode::ShowAll;
}

Placement UIPlacement(double layerScale, double ratio, double range, int sidex, int sidey,
                      double offsetx, double offsety, double scale) {
    // At layer scale 1, ratio 2 and range 1, k is 1.4, so side -1 with offset 80 lands at -1125 +
    // 112 = -1013.
    const double k = (1 / layerScale) * (1 + 0.4 * range);
    Placement p;
    p.x = WidthCappedUI(ratio) * 0.5 / layerScale * sidex + offsetx * k;
    p.y = kHeight * 0.5 / layerScale * sidey + offsety * k;
    p.scale = 0.4 * scale * k;
    return p;
}

rt::Point CornerPlacement(double layerScale, double ratio, double offsetx, double offsety,
                          double scale) {
    // An offset of 0 counts as positive and so anchors at the left or top edge.
    const double signx = offsetx < 0 ? -1 : 1;
    const double signy = offsety < 0 ? -1 : 1;
    return {WidthCappedUI(ratio) * 0.5 / layerScale * -signx + offsetx * scale,
            kHeight * 0.5 / layerScale * -signy + offsety * scale};
}

bool InMargin(rt::Point p, double ratio, int margin) {
    return p.x < margin || p.x > WidthCoordinate(ratio) - margin || p.y < margin ||
           p.y > kHeight - margin;
}

}  // namespace nf::geometry
