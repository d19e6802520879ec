/*
 * Does the arithmetic for boxes and 2D affine matrices, and converts between a matrix and its
 * position, scale, rotation and skew. A matrix holds the image of the x axis in (a, b), of the y
 * axis in (c, d) and the shift in (tx, ty). Empty boxes and matrices that can't be inverted give
 * plain results instead of errors, and callers check for them.
 */
#include "runtime/scene/geom.h"

#include <algorithm>

namespace rt {

// An empty box adds nothing, wherever it lies. {0, 0, 10, 10} with {20, 5, 10, 10} gives {0, 0,
// 30, 15}.
Rect Rect::united(const Rect& o) const {
    if (o.isEmpty()) return *this;
    if (isEmpty()) return o;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(right(), o.right());
    const double b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

bool Rect::intersects(const Rect& o) const {
    if (isEmpty() || o.isEmpty()) return false;
    // Edges are inclusive: boxes spanning 0..10 and 10..20 meet.
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
}

Matrix Matrix::rotationDegrees(double deg) {
    // Quarter turns are exact, so a clip turned by 90 degrees keeps whole-number coordinates.
    double turn = std::fmod(deg, 360.0);
    // fmod keeps the sign of its input, so -90 becomes 270 here and reaches the exact branch.
    // Through sin and cos a half turn would leave a tiny b and c, which fail comparisons with 0.
    if (turn < 0) turn += 360.0;
    double s = 0;
    double c = 1;
    if (turn == 90) {
        s = 1, c = 0;
    } else if (turn == 180) {
        s = 0, c = -1;
    } else if (turn == 270) {
        s = -1, c = 0;
    } else if (turn != 0) {
        const double rad = deg * M_PI / 180.0;
        s = std::sin(rad);
        c = std::cos(rad);
    }
    return {c, s, -s, c, 0, 0};
}

// This matrix first, then `o`; the order matters. A shift of 10 followed by scale 2 and shift 100
// puts the origin at 120, the other way round at 110.
Matrix Matrix::then(const Matrix& o) const {
    return {a * o.a + b * o.c,           a * o.b + b * o.d,           c * o.a + d * o.c,
            c * o.b + d * o.d,           tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    // The all-zero result maps every point to the origin and has determinant 0 itself. Callers
    // that need a real inverse test the determinant first.
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::applyToRect(const Rect& r) const {
    if (r.isEmpty()) return {};
    // All four corners are needed, since a turn or mirror can make any of them the leftmost or
    // topmost.
    const Point p[4] = {apply({r.left(), r.top()}), apply({r.right(), r.top()}),
                        apply({r.left(), r.bottom()}), apply({r.right(), r.bottom()})};
    return boxAround(p);
}

Rect boxAround(std::span<const Point> points) {
    if (points.empty()) return {};
    // Starts from the first point and not from zero, so the origin isn't drawn into the box.
    double l = points[0].x, t = points[0].y, r = points[0].x, b = points[0].y;
    for (const Point& q : points) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        r = std::max(r, q.x);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

double normalizedDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    // fmod leaves a value strictly between -360 and 360, so one correction is enough: 190 becomes
    // -170, and -180 becomes 180.
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

MatrixParts MatrixParts::of(const Matrix& m) {
    constexpr double kDegrees = 180.0 / M_PI;
    MatrixParts p;
    p.x = m.tx;
    p.y = m.ty;
    // Reading a mirror as a negative horizontal scale keeps a flipped clip turned by 30 degrees at
    // scaleX -1 and rotation 30, rather than a turn of 150 and a skew.
    const bool mirrored = m.determinant() < 0;
    const double sx = std::hypot(m.a, m.b);
    // The sign goes to scaleX only and scaleY is never negative, so a plain vertical flip reads as
    // scaleX -1 with rotation 180.
    p.scaleX = mirrored ? -sx : sx;
    p.scaleY = std::hypot(m.c, m.d);
    const double yAxisTurn = p.scaleY > 0 ? std::atan2(-m.c, m.d) * kDegrees : 0;
    if (sx > 0) {
        p.rotation = normalizedDegrees((mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a)) * kDegrees);
    } else {
        // With no x axis left, the y axis alone gives the turn, and the skew below comes out as 0.
        p.rotation = normalizedDegrees(yAxisTurn);
    }
    p.skew = p.scaleY > 0 ? normalizedDegrees(yAxisTurn - p.rotation) : 0;
    return p;
}

Matrix MatrixParts::toMatrix() const {
    const Matrix xAxis = Matrix::rotationDegrees(rotation);
    // The y axis turns by rotation plus skew, matching how `of` splits them, so the parts build
    // the same matrix again up to rounding.
    const Matrix yAxis = skew == 0 ? xAxis : Matrix::rotationDegrees(rotation + skew);
    return {scaleX * xAxis.a, scaleX * xAxis.b, scaleY * yAxis.c, scaleY * yAxis.d, x, y};
}

}  // namespace rt
