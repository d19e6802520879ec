#pragma once
// A shell run whose keep courses drive the keep's machinery over the compiled keep art: the
// machinery tests open keep_par on a hole and step it frame by frame through the main loop.

#include <gtest/gtest.h>

#include <memory>

#include "course/course.h"
#include "course/course_maker.h"
#include "coursecode/course0_control.h"
#include "enums/courses.h"
#include "shell/shell_fixture.h"

namespace nf {

class KeepMachineryTest : public ::testing::Test {
protected:
    KeepMachineryTest() : run(rt::makeMemoryStores()) {
        auto makers = std::make_shared<CourseMakers>();
        makers->controls["Course0_Control"] = [](std::shared_ptr<rt::Clip> art) {
            return std::make_unique<Course0_Control>(std::move(art));
        };
        main.makers.course = CourseMaker(makers, nullptr);
        run.RunTo(279);
    }
    ~KeepMachineryTest() override { ResetSharedState(); }

    Course& Open(int hole) {
        main.CourseAdd(CName::keep_par, hole);
        return dynamic_cast<Course&>(*main.course);
    }
    void Step() { run.RunTo(run.frame() + 1); }
    static Course0_Control& Control(Course& course) { return dynamic_cast<Course0_Control&>(*course.animcontrol); }

    ShellRun run;
    Main& main = run.main();
};

}  // namespace nf
