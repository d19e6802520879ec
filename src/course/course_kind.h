#pragma once
// What each course is built from: the greens symbol both instances are made of, the artwork with
// its controller and ball mask, and the zone script, by course id. A story location's par and
// relic courses share all of it; the four trips share everything but their greens.

#include <string_view>

namespace nf {

struct CourseKind {
    std::string_view greens;   // the location's greens symbol
    std::string_view artwork;  // the artwork clip
    std::string_view control;  // class name of the artwork's controller
    std::string_view mask;     // the mask clip of the ball layer
    std::string_view zones;    // class name of the zone script
    int location;              // story location, -1 for a trip
};

// The kind of course `courseID`; null for an id outside the course table.
const CourseKind* KindOf(int courseID);

}  // namespace nf
