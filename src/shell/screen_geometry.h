#pragma once
// The logical screen: always 1125 units high and 1125 × the aspect ratio wide. How small the
// physical screen is (screenRange, 1 on phones, 0 on large tablets) grows buttons, margins and
// touch distances. These are the shell's geometry rules without any state, so every screen shape
// can be checked on its own.

#include "runtime/app/stage_scale.h"
#include "runtime/scene/geom.h"

namespace nf::geometry {

inline constexpr double kHeight = 1125;
// Beyond this ratio the interface stops spreading out and stays anchored within it.
inline constexpr double kWidestUIRatio = 2.04;
// Below this ratio the stage fills the screen and crops; at and above it the whole stage shows.
inline constexpr double kCropBelowRatio = 1.777778;

struct Metrics {
    int screenW = 0;
    int screenH = 0;
    int screenDPI = 0;
    double screenratio = 0;
    double screenDiag = 0;  // inches
    double screenRange = 0;
};

// Metrics of a screen of w × h pixels at `dpi`.
Metrics Measure(int w, int h, int dpi);
// 1 up to a 6.7-inch diagonal, falling to 0 at 13.4 inches, capped for squarer screens.
double RangeFor(double diagonalInches, double ratio);

inline double WidthCoordinate(double ratio) { return kHeight * ratio; }
double WidthCappedUI(double ratio);
rt::ScaleMode StageScaleFor(double ratio);

// Edge-anchored placement of an interface clip in a layer of horizontal scale `layerScale`: side
// -1, 0, 1 anchors at the left (top) edge, the centre or the right (bottom) edge of the capped
// width, and offsets grow with the range.
struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
};
Placement UIPlacement(double layerScale, double ratio, double range, int sidex, int sidey,
                      double offsetx, double offsety, double scale);
// Corner placement: a positive offset measures inward from the left or top edge, a negative one
// from the right or bottom edge.
rt::Point CornerPlacement(double layerScale, double ratio, double offsetx, double offsety,
                          double scale);
// The point lies within `margin` of an edge of the logical screen.
bool InMargin(rt::Point p, double ratio, int margin);

}  // namespace nf::geometry
