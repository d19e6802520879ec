#pragma once
// The drawing layer for code: records lines, curves and fills into vector paths.

#include <cstdint>

#include "runtime/draw/vector.h"

namespace rt {

class DisplayObject;

class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    // width 0 draws a hairline; alpha 0..1. scales false keeps the width in screen pixels.
    void lineStyle(double width, uint32_t rgb, double alpha = 1, bool scales = true,
                   Stroke::Cap cap = Stroke::Cap::Round);
    void noLine();
    void beginFill(uint32_t rgb, double alpha = 1);
    void beginLinearGradientFill(const std::vector<GradientStop>& stops, Point from, Point to);
    void beginRadialGradientFill(const std::vector<GradientStop>& stops, Point center, double radius,
                                 Point focus);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);  // quadratic
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawCircle(double x, double y, double radius);
    void drawRect(double x, double y, double w, double h);
    void drawEllipse(double x, double y, double w, double h);

    const VectorShape& content() const { return content_; }
    bool empty() const { return content_.paths.empty(); }

private:
    DisplayObject& owner_;  // told to invalidate when the drawing changes
    VectorShape content_;
    // the fill and line styles in force, and the path being recorded, live in the .cpp's helpers
    Fill fill_;
    std::optional<Stroke> stroke_;
    Point pen_;
};

}  // namespace rt
