#pragma once
// What the core's helpers need of the running course, its ball, the pages and the lists they
// work on. The course and the ball are built above the core; the helpers that take them name
// here exactly what they rely on, so either side can change without guessing at the other.

#include <concepts>

#include "runtime/scene/geom.h"

namespace rt {
class Container;
}

namespace nf {

// The course's visible greens, held by a pointer (shared or plain) that may be empty.
template <class Course>
concept HasVisibleGreens = requires(Course& course) {
    { course.visgreens.get() } -> std::convertible_to<rt::Container*>;
};

// Both greens: the hidden collision floors as well as the visible greens.
template <class Course>
concept HasGreens = HasVisibleGreens<Course> && requires(Course& course) {
    { course.floors.get() } -> std::convertible_to<rt::Container*>;
};

// The shake offset the course adds to the ball where it draws it.
template <class Course>
concept HasBallShake = requires(Course& course, double offset) {
    course.boffsetx = offset;
    course.boffsety = offset;
};

// The course's mapping from the model to its screen layer, and the green's vertical squash.
template <class Course>
concept MapsModelToScreen = requires(const Course& course, double v) {
    { course.ModelToScreenPoint(v, v, v) } -> std::convertible_to<rt::Point>;
    { course.green_yscale } -> std::convertible_to<double>;
};

// A ball's position on its floor, in model units.
template <class Ball>
concept HasFloorPosition = requires(const Ball& ball) {
    { ball.xp } -> std::convertible_to<double>;
    { ball.yp } -> std::convertible_to<double>;
};

// Anything placed at a point of its parent (a clip, a zone).
template <class Placed>
concept HasPlace = requires(const Placed& placed) {
    { placed.x() } -> std::convertible_to<double>;
    { placed.y() } -> std::convertible_to<double>;
};

// A measure of how far the pointer is from an entry of a list that may hold empty entries.
template <class Distance, class Entry>
concept EntryDistance = requires(Distance& distanceOf, const Entry& entry) {
    { static_cast<bool>(entry) };
    { distanceOf(entry) } -> std::convertible_to<double>;
};

// A profile page the shell or a screen opens: sized as a display object, then initiated.
template <class Page>
concept InitiablePage = requires(Page& page, bool flag) { page.Initiate(flag, flag); };

}  // namespace nf
