/*
 * Holds one constant table, indexed by course id, that names the clips and scripts a course is
 * made from. Story and Trip fill its rows, and KindOf is the only way in, handing out pointers to
 * rows that last for the whole run.
 */
#include "course/course_kind.h"

#include <array>

#include "enums/courses.h"

namespace nf {

namespace {

constexpr CourseKind Story(int location, std::string_view greens, std::string_view artwork,
                           std::string_view control, std::string_view mask, std::string_view zones) {
    return {greens, artwork, control, mask, zones, location};
}

constexpr CourseKind Trip(std::string_view greens) {
    return {greens, "Abstract0Anim", "Abstract_Control", "MaskAbstract", "Abstract_Zones", -1};
}

// The order of the rows must follow the course ids. A missing row would still compile and leave
// empty names.
constexpr std::array<CourseKind, CName::total> kKinds{{
    Story(0, "Course0Greens", "Course0Anim", "Course0_Control", "Mask0", "Course0_Zones"),
    Story(0, "Course0Greens", "Course0Anim", "Course0_Control", "Mask0", "Course0_Zones"),
    Story(1, "Course1Greens", "Course1Anim", "Course1_Control", "Mask1", "Course1_Zones"),
    Story(1, "Course1Greens", "Course1Anim", "Course1_Control", "Mask1", "Course1_Zones"),
    Story(2, "Course2Greens", "Course2Anim", "Course2_Control", "Mask2", "Course2_Zones"),
    Story(2, "Course2Greens", "Course2Anim", "Course2_Control", "Mask2", "Course2_Zones"),
    Trip("Abstract0Greens"),
    Trip("Abstract1Greens"),
    Trip("Abstract2Greens"),
    Trip("Abstract3Greens"),
}};

}  // namespace

const CourseKind* KindOf(int courseID) {
    // Ids outside the table give null, so callers must check before reading.
    if (courseID < 0 || courseID >= CName::total) return nullptr;
    return &kKinds[static_cast<std::size_t>(courseID)];
}

}  // namespace nf
