/*
 * Lifts the trajectory markers over one relief zone at a time. Course::TrajectoryHeights copies
 * the marker clips' fields into plain structs, has RaiseMarkers work on them and writes them back.
 * Those fields carry the result from one zone to the next, so the highest relief met wins
 * whichever zone comes first.
 */
#include "course/trajectory_heights.h"

#include <cmath>
#include <cstddef>

#include "course/course.h"
#include "physics/greens_query.h"
#include "physics/height_field.h"

namespace nf {

// Markers must be in order outward from the ball, since each is compared with the one before it
// and passes its end height to those after it.
void RaiseMarkers(TrajectoryMarkers& markers, const std::function<std::optional<double>(int)>& fraction, int floor,
                  double height) {
    const double base = floor * 100.0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        TrajectoryMarker& m = markers[i];
        const std::optional<double> e = fraction(static_cast<int>(i));
        if (e && !std::isnan(*e)) {
            const double h = *e * height;
            // Lower relief from another zone leaves the marker as it is.
            if (h > m.highest) {
                m.hit = true;
                m.highest = h;
                if (i > 0) {
                    const double before = markers[i - 1].highest;
                    // Short of the crest (still climbing, or below most of the height) the marker
                    // ends on the floor; past it, on the ramp's top.
                    const bool shortOfCrest = (h >= 0 && (h < before || h < 0.6 * height)) ||
                                              (h <= 0 && (h > before || h > 0.6 * height));
                    // On floor 1 with height 100, h of 50 is under 60 and ends at 100; h of 80
                    // after a marker at 50 ends at 200.
                    m.endelev = shortOfCrest ? base : base + height;
                    for (std::size_t later = i + 1; later < markers.size(); ++later) markers[later].endelev = m.endelev;
                }
            }
        }
        // A marker with no relief under it takes endelev, which a nearer marker may have just set
        // in this loop.
        m.zp = m.hit ? base + m.highest : m.endelev;
    }
}

void Course::TrajectoryHeights(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) {
    if (mode != Mode::resting || !trajectory->visible() || !trajpass || ball.cfloor != floor || !floors) return;
    TrajectoryMarkers points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const rt::Clip& m = *marker[i];
        points[i] = {m.number("zp"), m.field("hit").flag(), m.number("highest", -1000), m.number("endelev")};
    }
    RaiseMarkers(
        points,
        [&](int i) -> std::optional<double> {
            const rt::Clip& m = *marker[static_cast<std::size_t>(i)];
            const double xp = m.number("xp"), yp = m.number("yp");
            // Outside the zone's shape there is no fraction, so the marker's height state is not
            // raised by this zone.
            if (!greens::ShapeContains(zone, *floors, GlobalX(xp), GlobalY(yp))) return std::nullopt;
            return calc.atPoint(xp, yp).e;
        },
        floor, height);
    for (std::size_t i = 0; i < points.size(); ++i) {
        rt::Clip& m = *marker[i];
        m.setField("zp", points[i].zp);
        m.setField("hit", points[i].hit);
        m.setField("highest", points[i].highest);
        m.setField("endelev", points[i].endelev);
    }
}

}  // namespace nf
