#pragma once
// Ramp guides: on holes shown on the plain green (no finished artwork) the height field of each
// ramp is traced as thin magenta lines so its slope can be seen. The ramp zones scan their shape
// once per hole; the lines live in a layer placed like the visible greens, in flat-plane units.

#include <functional>
#include <memory>
#include <optional>

#include "course/green_projection.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/container.h"

namespace nf {

class RampGuides {
public:
    // The height fraction (0 = flat) at an offset from the zone clip's origin.
    using HeightFn = std::function<double(double dx, double dy)>;

    // Draws into a shape added to `layer`.
    explicit RampGuides(rt::Container& layer);

    // Traces the ramp `clip` (a zone clip of the hidden `floors`, on `floor`, rising `height` at
    // full fraction) on a grid about 4 × 3 model units a cell. Does nothing unless `active` (a
    // story hole on the plain green). A clip narrower than one cell still gets one.
    void GridScan(const HeightFn& heightFn, const GreenProjection& projection, const HitTestSpace& stage,
                  const rt::DisplayObject& floors, const rt::DisplayObject& clip, int floor, double height);
    // One segment from the last point to the projection of (x, y, z), drawn unless `skip`, the
    // point does not project, or the clip's shape does not cover it in the hit-test space.
    void DrawLine(const GreenProjection& projection, const HitTestSpace& stage, const rt::DisplayObject& floors,
                  const rt::DisplayObject& clip, bool skip, double x, double y, double z, bool middle);
    // Clears the drawing for a new hole.
    void ClearLine();

    bool active = false;
    bool drawn = false;
    bool done = false;
    std::shared_ptr<rt::Shape> shape;

private:
    std::optional<rt::Point> last_;
};

}  // namespace nf
