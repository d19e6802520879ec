#pragma once
// The behaviour a course takes by name: its artwork's controller and its zone script, registered
// where the game is made as the story locations and the trips come to exist. A name without a
// maker gets the plain base (a still artwork, a zone pass that only finds floors and lifts).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "course/course_control.h"

namespace nf {

class BallLog;
class Course_ZonesBase;

// Zone scripts by class name ("Course0_Zones", "Abstract_Zones").
using ZoneMaker = std::function<std::unique_ptr<Course_ZonesBase>()>;
using ZoneMakers = std::map<std::string, ZoneMaker, std::less<>>;

struct CourseMakers {
    ControlMakers controls;
    ZoneMakers zones;
};

// What one course is built with besides the shell.
struct CourseParts {
    const CourseMakers* makers = nullptr;  // null: the plain controller and zone script everywhere
    BallLog* ballLog = nullptr;            // null: no log
};

}  // namespace nf
