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

    // What has been drawn so far, flattened (a fill not yet ended shows as if it were).
    const VectorShape& content() const;
    bool empty() const { return content_.paths.empty(); }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Appends one segment to the open fill and the open line, starting them where needed.
    void segment(const PathCommand& c);
    void append(size_t& index, const Fill& fill, const std::optional<Stroke>& stroke, const PathCommand& c);
    // Appends a move or close to whichever of the fill and the line are open.
    void appendToOpen(const PathCommand& c);
    void endLine();
    void changed(size_t path);

    DisplayObject& owner_;  // told to invalidate when the drawing changes
    mutable VectorShape content_;
    mutable std::vector<size_t> unflattened_;  // paths changed since they were last flattened
    // Styles in force; fills and lines are recorded as separate paths so that a line style can
    // change in the middle of a fill. Lines drawn during a fill come after it, so they show above.
    Fill fill_;
    std::optional<Stroke> stroke_;
    size_t fillPath_ = kNone;  // index of the fill being recorded
    size_t linePath_ = kNone;  // index of the line being recorded
    Point pen_;
};

}  // namespace rt
