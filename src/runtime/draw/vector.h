#pragma once
// Vector content: paths with fills and strokes, as the art library stores them and as the code
// drawing layer (Graphics) records them. Each path is flattened once, finely, into polygons with a
// bounding box for hit tests and bounds; drawing uses the curves themselves at the tolerance of the
// picture, which covers the same pixels within a fraction of one.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/scene/geom.h"

namespace rt {

struct PathCommand {
    enum class Op { Move, Line, Quad, Cubic, Close } op = Op::Move;
    // Move/Line: (x, y). Quad: control (c1x, c1y), end (x, y). Cubic: (c1x, c1y), (c2x, c2y), (x, y).
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0, x = 0, y = 0;
};

struct GradientStop {
    double ratio = 0;  // 0..1
    uint32_t argb = 0xFF000000;
};

struct Fill {
    enum class Kind { None, Solid, Linear, Radial } kind = Kind::None;
    uint32_t argb = 0xFF000000;  // Solid
    std::vector<GradientStop> stops;  // Linear and Radial
    Point from, to;        // Linear: the gradient runs from `from` to `to`
    Point center;          // Radial: centre and radius of the outer circle
    double radius = 0;
    Point focus;           // Radial: centre of the inner (focal) point
};

struct Stroke {
    double width = 1;
    uint32_t argb = 0xFF000000;
    enum class Cap { Round, Square, Butt } cap = Cap::Round;
    enum class Join { Round, Miter, Bevel } join = Join::Round;
    bool scales = true;  // false: the width stays in screen pixels whatever the scale
};

enum class FillRule { EvenOdd, NonZero };

// Curves are cut into chords that stray at most this far (in the path's units) from the curve, so
// hit tests stay exact well below a unit, even on art scaled up eight times for them.
inline constexpr double kFlattenTolerance = 0.02;

// Polygons of one flattened path with their bounding box, in the path's own coordinates.
// A fill treats every ring as closed; a stroke closes only the rings the path closed itself.
struct FlatPath {
    struct RingInfo {
        Rect box;
        bool closed = false;  // ended by a Close command
    };
    std::vector<std::vector<Point>> rings;
    std::vector<RingInfo> info;  // one per ring
    Rect box;
    bool containsPoint(Point p, FillRule rule) const;  // exact test against the filled area
    // Within half of `width` of the stroked outline (round joins; ends as `cap` shapes them).
    bool strokeContains(Point p, double width, Stroke::Cap cap) const;
    // Within `distance` of any edge of the filled outline (every ring closed).
    bool nearOutline(Point p, double distance) const;
};

// Square tiles of device pixels, `size` a side, columns [0, cols) by rows [row0, row1), and which
// of them something opaque covers entirely: whatever was drawn there before it no longer shows.
struct TileCover {
    int size = 32;
    int cols = 0, row0 = 0, row1 = 0;
    std::vector<uint8_t> covered;  // row by row from row0; 1 where covered

    TileCover() = default;
    TileCover(int size, int cols, int row0, int row1)
        : size(size), cols(cols), row0(row0), row1(row1),
          covered(static_cast<size_t>(std::max(0, cols)) * std::max(0, row1 - row0), 0) {}
    bool at(int col, int row) const {
        return col >= 0 && col < cols && row >= row0 && row < row1 &&
               covered[static_cast<size_t>(row - row0) * cols + col] != 0;
    }
    void set(int col, int row) { covered[static_cast<size_t>(row - row0) * cols + col] = 1; }
    void clear(int col, int row) { covered[static_cast<size_t>(row - row0) * cols + col] = 0; }
    int count() const;
};

// Marks the tiles that the area `flat` fills by `rule`, mapped by `toDevice`, covers with full
// antialiasing coverage: no edge comes within a pixel of the tile (more where the rings stray from
// the curves further than that on the device) and the tile's centre is inside.
void markCoveredTiles(const FlatPath& flat, FillRule rule, const Matrix& toDevice, TileCover& cover);

struct ShapePath {
    std::vector<PathCommand> commands;
    Fill fill;
    std::optional<Stroke> stroke;
    FillRule rule = FillRule::EvenOdd;
    FlatPath flat;  // filled in by flatten()

    void flatten();  // rebuilds `flat` from `commands`
};

struct VectorShape {
    std::vector<ShapePath> paths;
    Rect bounds() const;  // union of the flattened boxes, widened by half of any stroke width
    bool containsPoint(Point p) const;  // inside any filled path, or on any stroke
};

}  // namespace rt
