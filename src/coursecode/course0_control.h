#pragma once
// The keep's hole machinery: per hole it plays the build-in section of the course animation,
// sets the hole up (ambience, build sound, rolling and wall materials, camera, waypoint) and every
// frame picks the ball's layer among the artwork and the occlusion mask's frame. Each hole is one
// branch, in hole order; a hole without a branch yet shows its build-in and nothing more.

#include <array>
#include <memory>

#include "coursecode/course_control_base.h"
#include "enums/courses.h"

namespace nf {

class Course0_Control final : public Course_ControlBase {
public:
    explicit Course0_Control(std::shared_ptr<rt::Clip> courseAnimation) { Init(std::move(courseAnimation)); }
    void CheckState(Course& course) override;

private:
    using Branch = void (Course0_Control::*)(Course&);
    void Rainforest1(Course& course);
    void Rainforest2(Course& course);
    void Rainforest3(Course& course);
    // Now and then a vandal's call and a shaken tree, off the shell's frame counter.
    void Vandals(Course& course);
    // The arena and science holes (course0_control_arena.cpp, course0_control_science.cpp).
    void Arena1(Course& course);
    void Arena2(Course& course);
    void Arena3(Course& course);
    void Science1(Course& course);
    void Science2(Course& course);
    void Science3(Course& course);
    // The build-in of the current hole and, when it comes (1) or comes back (2), the hole's setup.
    void BuildIn(Course& course);
    // Shows the mask frame labelled `label` (frame 1, which cuts nothing, when the mask lacks it or
    // the label is empty).
    void Mask(Course& course, std::string_view label);

    static constexpr std::array<Branch, C0holes::total> kBranches{
        &Course0_Control::Rainforest1, &Course0_Control::Rainforest2, &Course0_Control::Rainforest3,
        nullptr,                       nullptr,                       nullptr,
        &Course0_Control::Arena1,      &Course0_Control::Arena2,      &Course0_Control::Arena3,
        &Course0_Control::Science1,    &Course0_Control::Science2,    &Course0_Control::Science3};
};

}  // namespace nf
