#pragma once
// Plain geometry used by the whole scene: points, rectangles and 2D affine matrices.

#include <cmath>
#include <span>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned rectangle. A rectangle with zero width and height at (0, 0) is "empty".
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const;
    bool intersects(const Rect& o) const;
};

// Affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double deg);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyDelta(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // This matrix applied first, then `outer`: the result maps p to outer.apply(this->apply(p)).
    Matrix then(const Matrix& outer) const;
    Matrix inverted() const;  // a singular matrix inverts to all zeros
    double determinant() const { return a * d - b * c; }
    Rect applyToRect(const Rect& r) const;  // bounding box of the four mapped corners
    bool operator==(const Matrix& o) const = default;
};

// A matrix taken apart the way display objects keep their transform: the x axis turned by
// `rotation` and scaled by scaleX, the y axis turned by rotation + skew and scaled by scaleY
// (degrees, clockwise on screen). A mirrored matrix is read with a negative scaleX.
struct MatrixParts {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // in (-180, 180]
    double skew = 0;      // in (-180, 180]

    static MatrixParts of(const Matrix& m);
    Matrix toMatrix() const;
};

// The smallest box holding all the points (a line's box may have no width or height); empty for none.
Rect boxAround(std::span<const Point> points);

// An angle in degrees brought into (-180, 180].
double normalizedDegrees(double degrees);

}  // namespace rt
