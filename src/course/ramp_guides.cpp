/*
 * Samples a zone's height function on a grid, projects each sample to the flat plane and joins
 * neighbours down each column into lines on one shared shape. The previous projected point lives
 * in last_, which carries over between calls until ClearLine resets it along with the flags.
 */
#include "course/ramp_guides.h"

#include <algorithm>
#include <cmath>

#include "physics/greens_query.h"

namespace nf {

RampGuides::RampGuides(rt::Container& layer) : shape(std::make_shared<rt::Shape>()) {
    shape->setName("guides");
    layer.addChild(shape);
}

void RampGuides::GridScan(const HeightFn& heightFn, const GreenProjection& projection, const HitTestSpace& stage,
                          const rt::DisplayObject& floors, const rt::DisplayObject& clip, int floor, double height) {
    if (!active) return;
    const double base = floor * 100.0;
    const rt::Rect b = clip.bounds(clip.parent());
    // A clip 10 units wide gets 2 columns, sampled at 3 positions because the loops include both
    // ends; one 3 wide still gets 1, which also keeps the divisions below from dividing by zero.
    const int cols = std::max(1, static_cast<int>(b.width / 4));
    const int rows = std::max(1, static_cast<int>(b.height / 3));
    const int midCol = static_cast<int>(cols * 0.5), midRow = static_cast<int>(rows * 0.5);
    for (int i = 0; i <= cols; ++i) {
        for (int j = 0; j <= rows; ++j) {
            const double x = b.x + i * b.width / cols;
            const double y = b.y + j * b.height / rows;
            const double f = heightFn(clip.x() - x, clip.y() - y);
            const bool middle = i == midCol || j == midRow;
            // Skipping row 0 keeps the end of one column from being joined to the start of the
            // next. Flat samples are left out except on the middle lines.
            const bool skip = j == 0 || (f == 0 && !middle);
            DrawLine(projection, stage, floors, clip, skip, x, y, base + f * height, middle);
        }
    }
}

void RampGuides::DrawLine(const GreenProjection& projection, const HitTestSpace& stage, const rt::DisplayObject& floors,
                          const rt::DisplayObject& clip, bool skip, double x, double y, double z, bool middle) {
    const rt::Point p = projection.flat(x, y, z);
    if (!last_) last_ = p;
    if (!std::isnan(p.y) && !skip && greens::ShapeContains(clip, floors, stage.globalX(x), stage.globalY(y))) {
        rt::Graphics& g = shape->graphics();
        g.lineStyle(0.5, middle ? 0xFFBBFF : 0xFF00FF, 1);
        g.moveTo(last_->x, last_->y);
        g.lineTo(p.x, p.y);
    }
    // Moves on even when the segment was skipped, so the next line starts at the neighbouring
    // sample.
    last_ = p;
    drawn = true;
}

void RampGuides::ClearLine() {
    shape->graphics().clear();
    last_.reset();
    drawn = false;
    done = false;
}

}  // namespace nf
