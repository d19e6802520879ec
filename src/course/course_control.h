#pragma once
// What the course asks of its animation controller: the story locations' machinery and the trips'
// shape placer answer the same calls, so the course holds whichever one its id asks for and calls
// it without knowing which. A controller is made by name with the course's artwork; a name this
// build has no maker for gets the plain base, which leaves the artwork as it stands.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "coursecode/course_control_base.h"

namespace nf {

// Controllers by class name ("Course0_Control", "Abstract_Control"), each made with the artwork
// it drives.
using ControlMaker = std::function<std::unique_ptr<Course_ControlBase>(std::shared_ptr<rt::Clip> artwork)>;
using ControlMakers = std::map<std::string, ControlMaker, std::less<>>;

}  // namespace nf
