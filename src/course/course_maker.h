#pragma once
// The shell's maker of courses: each course it builds gets the controllers and zone scripts
// registered by name and the ball log, which outlives the courses (one file for the whole run).

#include <memory>

#include "course/course_parts.h"
#include "shell/entry_options.h"
#include "shell/screens.h"

namespace nf {

// The entries are read when the first course is built, after the command line was taken.
decltype(ScreenMakers::course) CourseMaker(std::shared_ptr<const CourseMakers> makers,
                                           std::shared_ptr<const EntryOptions> entries);

}  // namespace nf
