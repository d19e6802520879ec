#pragma once
// The behaviour a course takes by name: its artwork's controller and its zone script, registered
// where the game is made as the story locations and the trips come to exist. A name without a
// maker gets the plain base (a still artwork, a zone pass that only finds floors and lifts).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "course/course_control.h"
#include "course/trip_panel.h"
#include "shell/screens.h"

namespace nf {

class BallLog;
class Course_ZonesBase;

// Zone scripts by class name ("Course0_Zones", "Abstract_Zones").
using ZoneMaker = std::function<std::unique_ptr<Course_ZonesBase>()>;
using ZoneMakers = std::map<std::string, ZoneMaker, std::less<>>;

struct CourseMakers {
    ControlMakers controls;
    ZoneMakers zones;
    // The trips' information panels and the profile page a trip opens over its panel; while
    // either is missing the course opens none.
    TripPanelMaker tripPanel;
    std::function<std::shared_ptr<ProfileScreen>(const ScreenContext&)> profilePage;
};

// What one course is built with besides the shell.
struct CourseParts {
    const CourseMakers* makers = nullptr;  // null: the plain controller and zone script everywhere
    BallLog* ballLog = nullptr;            // null: no log
};

}  // namespace nf
