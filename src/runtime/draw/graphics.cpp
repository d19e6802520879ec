/*
 * Records drawing calls as vector paths, with a fill and a line each growing a path of its own at
 * the same time. Lines and curves pass through segment(), which opens paths on first use, while
 * moves and closes reach only paths already open. Added commands are noted by changed(), which
 * also invalidates the owner, and content() later flattens just the noted paths.
 */
#include "runtime/draw/graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/scene/display_object.h"

namespace rt {

namespace {

uint32_t withAlpha(uint32_t rgb, double alpha) {
    // NaN and infinity count as opaque. An alpha of 0.5 gives lround(127.5) = 128, so the top byte
    // becomes 0x80, replacing whatever rgb held there.
    const double a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    return (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (rgb & 0xFFFFFF);
}

PathCommand command(PathCommand::Op op, double x, double y) {
    PathCommand c;
    c.op = op;
    c.x = x;
    c.y = y;
    return c;
}

// A quarter ellipse as one cubic: the control arms are this fraction of the radius.
constexpr double kArc = 0.5522847498307936;

}  // namespace

const VectorShape& Graphics::content() const {
    // These are indices into paths, which stay valid when the vector grows; clear() has to empty
    // both together or this would read past the end.
    for (const size_t i : unflattened_) content_.paths[i].flatten();
    unflattened_.clear();
    return content_;
}

void Graphics::changed(size_t path) {
    // Listed once however many segments the path gains, so it is flattened once per content()
    // call.
    if (std::find(unflattened_.begin(), unflattened_.end(), path) == unflattened_.end())
        unflattened_.push_back(path);
    owner_.invalidate();
}

void Graphics::clear() {
    content_.paths.clear();
    unflattened_.clear();
    // The styles go too: until a new fill or line style is set, drawing calls only move the pen.
    fill_ = Fill{};
    stroke_.reset();
    fillPath_ = linePath_ = kNone;
    pen_ = {};
    owner_.invalidate();
}

void Graphics::lineStyle(double width, uint32_t rgb, double alpha, bool scales, Stroke::Cap cap) {
    Stroke s;
    s.width = std::isfinite(width) ? std::max(width, 0.0) : 0.0;
    s.argb = withAlpha(rgb, alpha);
    s.cap = cap;
    s.scales = scales;
    stroke_ = s;
    // A path carries a single stroke, so the next segment must open a new one, starting at the
    // pen.
    endLine();
}

void Graphics::noLine() {
    stroke_.reset();
    endLine();
}

void Graphics::endLine() { linePath_ = kNone; }

void Graphics::beginFill(uint32_t rgb, double alpha) {
    Fill f;
    f.kind = Fill::Kind::Solid;
    f.argb = withAlpha(rgb, alpha);
    // endFill() resets fill_, so the new style is stored after it.
    endFill();
    fill_ = f;
}

void Graphics::beginLinearGradientFill(const std::vector<GradientStop>& stops, Point from, Point to) {
    Fill f;
    f.kind = Fill::Kind::Linear;
    f.stops = stops;
    f.from = from;
    f.to = to;
    endFill();
    fill_ = f;
}

void Graphics::beginRadialGradientFill(const std::vector<GradientStop>& stops, Point center, double radius,
                                       Point focus) {
    Fill f;
    f.kind = Fill::Kind::Radial;
    f.stops = stops;
    f.center = center;
    f.radius = radius;
    f.focus = focus;
    endFill();
    fill_ = f;
}

void Graphics::endFill() {
    if (fillPath_ != kNone) {
        // Only the fill is closed; an outline drawn along with it gets no closing edge.
        content_.paths[fillPath_].commands.push_back(command(PathCommand::Op::Close, 0, 0));
        changed(fillPath_);
    }
    fillPath_ = kNone;
    fill_ = Fill{};
    // Lines drawn next must come after the fill just ended, so that a later fill covers them.
    endLine();
}

void Graphics::append(size_t& index, const Fill& fill, const std::optional<Stroke>& stroke,
                      const PathCommand& c) {
    if (index == kNone) {
        index = content_.paths.size();
        ShapePath p;
        p.fill = fill;
        p.stroke = stroke;
        // The pen is still at the end of the previous segment here, because segment() moves it
        // last; a fill and a line opened by the same call therefore start at the same point.
        p.commands.push_back(command(PathCommand::Op::Move, pen_.x, pen_.y));
        content_.paths.push_back(std::move(p));
    }
    content_.paths[index].commands.push_back(c);
    changed(index);
}

void Graphics::appendToOpen(const PathCommand& c) {
    // With nothing open this does nothing: a moveTo() then just sets the pen, and append() writes
    // the Move later.
    for (const size_t i : {fillPath_, linePath_}) {
        if (i == kNone) continue;
        content_.paths[i].commands.push_back(c);
        changed(i);
    }
}

void Graphics::segment(const PathCommand& c) {
    if (fill_.kind != Fill::Kind::None) {
        if (fillPath_ == kNone) endLine();  // the fill starts now: lines drawn from here show above it
        append(fillPath_, fill_, std::nullopt, c);
    }
    // Appended after the fill, so when one segment opens both, the fill takes index i and the line
    // i + 1.
    if (stroke_) append(linePath_, Fill{}, stroke_, c);
    pen_ = {c.x, c.y};
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    appendToOpen(command(PathCommand::Op::Move, x, y));
}

void Graphics::lineTo(double x, double y) { segment(command(PathCommand::Op::Line, x, y)); }

void Graphics::curveTo(double cx, double cy, double x, double y) {
    PathCommand c = command(PathCommand::Op::Quad, x, y);
    c.c1x = cx;
    c.c1y = cy;
    segment(c);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    PathCommand c = command(PathCommand::Op::Cubic, x, y);
    c.c1x = c1x;
    c.c1y = c1y;
    c.c2x = c2x;
    c.c2y = c2y;
    segment(c);
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
    // The paths stay open after the close, and the pen is back at (x, y).
    appendToOpen(command(PathCommand::Op::Close, 0, 0));
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const double kx = rx * kArc, ky = ry * kArc;
    // Starts at the rightmost point. For x = y = 0 and w = h = 20, kx is about 5.52, so the first
    // quarter runs from (20, 10) to (10, 20) with controls (20, 15.52) and (15.52, 20).
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    appendToOpen(command(PathCommand::Op::Close, 0, 0));
}

}  // namespace rt
