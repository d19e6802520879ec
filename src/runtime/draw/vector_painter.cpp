#include "runtime/draw/vector_painter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace rt {

namespace {

// A miter longer than this many stroke widths becomes a bevel (corners sharper than about 11 degrees).
constexpr double kMiterLimit = 10;

double channel(uint32_t argb, int shift) { return ((argb >> shift) & 0xFF) / 255.0; }

// The straight colour a transform makes of `argb`, channel by channel, before clamping.
struct Unclamped {
    double ch[4];  // alpha, red, green, blue in 0..255 units
};

Unclamped transformed(uint32_t argb, const ColorTransform& t) {
    const auto in = [&](int shift) { return static_cast<double>((argb >> shift) & 0xFF); };
    return {{in(24) * t.alphaMultiplier + t.alphaOffset, in(16) * t.redMultiplier + t.redOffset,
             in(8) * t.greenMultiplier + t.greenOffset, in(0) * t.blueMultiplier + t.blueOffset}};
}

void addStop(cairo_pattern_t* p, double ratio, const Unclamped& c) {
    const auto unit = [&](int i) { return std::clamp(c.ch[i], 0.0, 255.0) / 255.0; };
    cairo_pattern_add_color_stop_rgba(p, ratio, unit(1), unit(2), unit(3), unit(0));
}

// The colour transform applies to every colour along the ramp, not to the stops alone: a channel
// pushed past 0 or 255 clamps where it crosses, so the ramp gets a stop of its own at each crossing
// and is flat beyond it, as if each interpolated colour were transformed.
cairo_pattern_t* gradientPattern(const Fill& fill, const ColorTransform& color) {
    cairo_pattern_t* p =
        fill.kind == Fill::Kind::Linear
            ? cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y)
            : cairo_pattern_create_radial(fill.focus.x, fill.focus.y, 0, fill.center.x, fill.center.y,
                                          fill.radius);
    for (size_t i = 0; i < fill.stops.size(); ++i) {
        const GradientStop& s = fill.stops[i];
        const Unclamped here = transformed(s.argb, color);
        addStop(p, s.ratio, here);
        if (i + 1 == fill.stops.size()) break;
        const GradientStop& n = fill.stops[i + 1];
        const Unclamped next = transformed(n.argb, color);
        std::vector<double> crossings;  // fractions of the way to the next stop
        for (int ch = 0; ch < 4; ++ch) {
            for (const double edge : {0.0, 255.0}) {
                const double a = here.ch[ch] - edge, b = next.ch[ch] - edge;
                if ((a < 0 && b > 0) || (a > 0 && b < 0)) crossings.push_back(a / (a - b));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (const double f : crossings) {
            Unclamped mid;
            for (int ch = 0; ch < 4; ++ch) mid.ch[ch] = here.ch[ch] + (next.ch[ch] - here.ch[ch]) * f;
            addStop(p, s.ratio + (n.ratio - s.ratio) * f, mid);
        }
    }
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return p;
}

bool invisible(const Fill& fill, const ColorTransform& color) {
    if (fill.kind == Fill::Kind::None) return true;
    if (fill.kind == Fill::Kind::Solid) return (color.apply(fill.argb) >> 24) == 0;
    return std::all_of(fill.stops.begin(), fill.stops.end(),
                       [&](const GradientStop& s) { return (color.apply(s.argb) >> 24) == 0; });
}

cairo_line_cap_t capOf(Stroke::Cap cap) {
    switch (cap) {
        case Stroke::Cap::Square: return CAIRO_LINE_CAP_SQUARE;
        case Stroke::Cap::Butt: return CAIRO_LINE_CAP_BUTT;
        case Stroke::Cap::Round: break;
    }
    return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t joinOf(Stroke::Join join) {
    switch (join) {
        case Stroke::Join::Miter: return CAIRO_LINE_JOIN_MITER;
        case Stroke::Join::Bevel: return CAIRO_LINE_JOIN_BEVEL;
        case Stroke::Join::Round: break;
    }
    return CAIRO_LINE_JOIN_ROUND;
}

// A hairline, or a stroke that keeps its width on screen, is stroked in device pixels.
double deviceWidth(const Stroke& s, const DrawContext& dc) {
    return s.width <= 0 ? 1 : s.width * dc.strokeScale;
}

// Where a curve's control points all lie outside `window` (device pixels), so does the curve, and
// so does the region between it and its chord: a chord in its place changes neither the fill's
// winding nor the stroke's pixels inside the window, when the window is widened by the stroke's
// reach. cairo flattens and scan converts a whole path whatever the clip, so a large blob drawn into
// a small picture (a region around a moving piece) otherwise costs as much as drawing all of it.
struct Window {
    const Matrix& toDevice;
    Rect device;

    bool misses(std::initializer_list<Point> controls) const {
        double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
        for (const Point& p : controls) {
            const Point d = toDevice.apply(p);
            l = std::min(l, d.x);
            t = std::min(t, d.y);
            r = std::max(r, d.x);
            b = std::max(b, d.y);
        }
        return r < device.x || l > device.right() || b < device.y || t > device.bottom();
    }
};

// The outline from its curves: cairo flattens them to the tolerance of the picture being drawn, so
// a blob costs a few curves rather than the hundreds of chords the hit tests use.
void addOutline(cairo_t* cr, const ShapePath& path, const Window& window) {
    cairo_new_path(cr);
    Point pen, start;
    bool open = false;  // a subpath is under way
    const auto begin = [&]() {
        if (open) return;
        cairo_move_to(cr, pen.x, pen.y);
        start = pen;
        open = true;
    };
    for (const PathCommand& c : path.commands) {
        switch (c.op) {
            case PathCommand::Op::Move:
                cairo_move_to(cr, c.x, c.y);
                start = {c.x, c.y};
                open = true;
                break;
            case PathCommand::Op::Line:
                begin();
                cairo_line_to(cr, c.x, c.y);
                break;
            case PathCommand::Op::Quad:
                begin();
                if (window.misses({pen, {c.c1x, c.c1y}, {c.x, c.y}})) {
                    cairo_line_to(cr, c.x, c.y);
                    break;
                }
                // The same curve as a cubic: controls two thirds of the way to the quadratic's.
                cairo_curve_to(cr, pen.x + (c.c1x - pen.x) * 2 / 3, pen.y + (c.c1y - pen.y) * 2 / 3,
                               c.x + (c.c1x - c.x) * 2 / 3, c.y + (c.c1y - c.y) * 2 / 3, c.x, c.y);
                break;
            case PathCommand::Op::Cubic:
                begin();
                if (window.misses({pen, {c.c1x, c.c1y}, {c.c2x, c.c2y}, {c.x, c.y}}))
                    cairo_line_to(cr, c.x, c.y);
                else
                    cairo_curve_to(cr, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
                break;
            case PathCommand::Op::Close:
                if (open) cairo_close_path(cr);
                open = false;
                pen = start;
                continue;
        }
        pen = {c.x, c.y};
    }
}

// Sets the fill as cairo's source; returns the gradient to release afterwards (null for solids).
cairo_pattern_t* setFillSource(cairo_t* cr, const Fill& fill, const ColorTransform& color) {
    if (fill.kind == Fill::Kind::Solid) {
        setSourceArgb(cr, color.apply(fill.argb));
        return nullptr;
    }
    cairo_pattern_t* gradient = gradientPattern(fill, color);
    cairo_set_source(cr, gradient);
    return gradient;
}

void fillPath(cairo_t* cr, const ShapePath& path, const ColorTransform& color, bool keepPath) {
    cairo_set_fill_rule(cr, path.rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* gradient = setFillSource(cr, path.fill, color);
    keepPath ? cairo_fill_preserve(cr) : cairo_fill(cr);
    if (gradient) cairo_pattern_destroy(gradient);
}

// A sample of a few pixels (the colour under a point) is answered from the same geometry the hit
// tests use: unless an edge passes through the sample, the path either covers all of it or none,
// and building and stroking a large path for one pixel costs far more than that test.
struct Sample {
    bool active = false;
    Point centre;           // in the shape's space
    double reach = 0;       // the sample's half diagonal plus a pixel, in the shape's units
    double unitsPerPixel = 0;

    explicit Sample(const DrawContext& dc) {
        constexpr double kMaxPixels = 16;
        if (dc.clip.width * dc.clip.height > kMaxPixels) return;
        const Matrix inv = dc.toDevice.inverted();
        // Frobenius norm: an upper bound on how far one device pixel reaches in the shape's space.
        unitsPerPixel = std::sqrt(inv.a * inv.a + inv.b * inv.b + inv.c * inv.c + inv.d * inv.d);
        if (!std::isfinite(unitsPerPixel) || unitsPerPixel == 0) return;
        active = true;
        centre = inv.apply({dc.clip.x + dc.clip.width / 2, dc.clip.y + dc.clip.height / 2});
        reach = (std::hypot(dc.clip.width, dc.clip.height) / 2 + 1) * unitsPerPixel;
    }
};

void strokePath(cairo_t* cr, const Stroke& s, const DrawContext& dc) {
    setSourceArgb(cr, dc.color.apply(s.argb));
    cairo_set_line_cap(cr, capOf(s.cap));
    cairo_set_line_join(cr, joinOf(s.join));
    cairo_set_miter_limit(cr, kMiterLimit);
    if (s.scales && s.width > 0) {
        cairo_set_line_width(cr, s.width);
        cairo_stroke(cr);
        return;
    }
    // The path is already in device space inside cairo; only the width changes meaning.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, deviceWidth(s, dc));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// cairo draws a closed or zero-length subpath as a dot for round caps only; a square cap makes it
// a square aligned with the path's axes, as the hit tests have it.
void squareDots(cairo_t* cr, const ShapePath& path, const DrawContext& dc) {
    const Stroke& s = *path.stroke;
    for (const std::vector<Point>& ring : path.flat.rings) {
        if (std::any_of(ring.begin(), ring.end(), [&](const Point& p) { return p.x != ring[0].x || p.y != ring[0].y; }))
            continue;
        if (s.scales && s.width > 0) {
            cairo_rectangle(cr, ring[0].x - s.width / 2, ring[0].y - s.width / 2, s.width, s.width);
        } else {
            const double w = deviceWidth(s, dc);
            const Point c = dc.toDevice.apply(ring[0]);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, c.x - w / 2, c.y - w / 2, w, w);
            cairo_restore(cr);  // the path stays, in device space
        }
    }
    setSourceArgb(cr, dc.color.apply(s.argb));
    cairo_fill(cr);
}

}  // namespace

void setSourceArgb(cairo_t* cr, uint32_t argb) {
    cairo_set_source_rgba(cr, channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24));
}

void paintVectorShape(const VectorShape& shape, const DrawContext& dc) {
    const double scale = std::sqrt(std::max(dc.toDevice.a * dc.toDevice.a + dc.toDevice.b * dc.toDevice.b,
                                            dc.toDevice.c * dc.toDevice.c + dc.toDevice.d * dc.toDevice.d));
    const Sample sample(dc);
    for (const ShapePath& path : shape.paths) {
        if (path.flat.rings.empty()) continue;
        bool fill = !invisible(path.fill, dc.color);
        bool stroke = path.stroke && (dc.color.apply(path.stroke->argb) >> 24) != 0;
        if (!fill && !stroke) continue;
        const double halfStroke = !stroke                ? 0
                                  : path.stroke->scales ? path.stroke->width * scale / 2
                                                        : deviceWidth(*path.stroke, dc) / 2;
        if (!mayShow(dc, path.flat.box, 1 + halfStroke)) continue;
        if (sample.active && !path.flat.nearOutline(sample.centre, sample.reach + halfStroke * sample.unitsPerPixel)) {
            if (fill && path.flat.containsPoint(sample.centre, path.rule)) {
                cairo_pattern_t* gradient = setFillSource(dc.cr, path.fill, dc.color);
                cairo_paint(dc.cr);  // the fill covers the whole sample
                if (gradient) cairo_pattern_destroy(gradient);
            }
            continue;
        }
        // A miter reaches out up to its limit in half widths, a square cap or a round join about one.
        const double reach = 2 + halfStroke * (stroke && path.stroke->join == Stroke::Join::Miter ? kMiterLimit : 1.5);
        const Rect whole{std::floor(dc.clip.x), std::floor(dc.clip.y), std::ceil(dc.clip.right()) - std::floor(dc.clip.x),
                         std::ceil(dc.clip.bottom()) - std::floor(dc.clip.y)};
        addOutline(dc.cr, path, Window{dc.toDevice, grown(whole, reach)});
        if (fill) fillPath(dc.cr, path, dc.color, stroke);
        if (stroke) strokePath(dc.cr, *path.stroke, dc);
        if (stroke && path.stroke->cap == Stroke::Cap::Square) squareDots(dc.cr, path, dc);
    }
    cairo_new_path(dc.cr);
}

}  // namespace rt
