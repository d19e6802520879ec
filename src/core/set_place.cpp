// Placement, fitting and the menus' leader lines.
#include <algorithm>
#include <cmath>

#include "core/get.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/display_object.h"

namespace nf {

void Set::objScale(rt::DisplayObject& object, double s) { object.setScale(s); }

void Set::objPosLocToGlob(rt::DisplayObject& object, const rt::DisplayObject& reference) {
    const rt::Point stage = reference.localToGlobal({0, 0});
    // The parent's scale is not undone here, so the result fits only an unscaled layer.
    object.setPosition(stage.x - ShellState::screen.widthCoordinate * 0.5, stage.y - 1125 * 0.5);
}

void Set::KeepOnScreen(rt::DisplayObject& object, double fraction, int extrax, int extray) {
    const rt::Point kept = Get::KeepOnScreen(object, fraction, extrax, extray);
    object.setPosition(kept.x, kept.y);
}

void Set::WidthLimitAdaptMov(rt::DisplayObject& clip, int widthlimit, bool apply) {
    const double oldx = clip.scaleX();
    const double oldy = clip.scaleY();
    double target = clip.hasField("sctarg") ? clip.number("sctarg") : oldx;
    // The width depends on the current scale, so the clip takes its target scale before it is
    // measured. Target 1, width 300 and limit 200 give 1 / 1.5 = 0.67; a clip that already fits
    // keeps its target.
    clip.setScale(target);
    target /= std::max(1.0, clip.width() / widthlimit);
    clip.setField("sctarg", target);
    if (apply) {
        clip.setScale(target);
    } else {
        // The axes are restored separately, since they may differ, as on a mirrored clip.
        clip.setScaleX(oldx);
        clip.setScaleY(oldy);
    }
}

void Set::ArrayVis(const std::vector<std::shared_ptr<rt::DisplayObject>>& list, bool visible, int exception) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Null entries still count toward the exception's index; -1 matches none.
        if (list[i]) list[i]->setVisible(static_cast<int>(i) == exception ? !visible : visible);
    }
}

std::pair<rt::Point, rt::Point> Set::InfoLinePoints(double x1, double y1, double x2, double y2, int radius,
                                                    int gap) {
    const bool sameway = (x1 < x2) == (y1 < y2);
    rt::Point elbow;
    // The longer axis gets the straight run: (0,0) to (10,4) turns at (6,0), leaving 4 by 4 for
    // the diagonal.
    if (std::abs(x1 - x2) > std::abs(y1 - y2)) {
        elbow = {sameway ? x2 + (y1 - y2) : x2 - (y1 - y2), y1};
    } else {
        elbow = {x1, sameway ? y2 + (x1 - x2) : y2 - (x1 - x2)};
    }
    rt::Point end{x2, y2};
    // An elbow inside the circle keeps rise within -1 to 1, so the root is real. From (0,0) to
    // (10,3) with radius 5, the elbow (7,0) gives rise 0.6 and an end at (6,0).
    if (radius > 0 && Get::distance(x2 - elbow.x, y2 - elbow.y) < radius) {
        // The line stops where the elbow's level meets the circle around the end point.
        const double rise = (y2 - elbow.y) / radius;
        end = {x2 - std::sqrt(1 - rise * rise) * radius, elbow.y};
        elbow = end;
    } else {
        // Both axes lose the same gap, so a diagonal run keeps its angle.
        end = {x1 < x2 ? x2 - gap : x2 + gap, y1 < y2 ? y2 - gap : y2 + gap};
    }
    return {elbow, end};
}

void Set::DrawInfoLine(rt::Shape& shape, double x1, double y1, double x2, double y2, int radius, int gap,
                       int thickness) {
    const auto [elbow, end] = InfoLinePoints(x1, y1, x2, y2, radius, gap);
    rt::Graphics& g = shape.graphics();
    // The shadow goes first so the line covers it; thickness does not change it.
    g.lineStyle(2, 0xFFFFFF, 0.5);
    g.moveTo(x1 - 1, y1 + 1);
    g.lineTo(elbow.x - 1, elbow.y + 1);
    g.lineTo(end.x - 1, end.y + 1);
    g.lineStyle(thickness, 0x555555, 1);
    g.moveTo(x1, y1);
    g.lineTo(elbow.x, elbow.y);
    g.lineTo(end.x, end.y);
}

}  // namespace nf
