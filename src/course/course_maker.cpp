/*
 * Returns the function that builds courses. It shares ownership of the makers, the entry options
 * and the log's slot, which keeps them alive between courses.
 */
#include "course/course_maker.h"

#include "course/ball_log.h"
#include "course/course.h"

namespace nf {

decltype(ScreenMakers::course) CourseMaker(std::shared_ptr<const CourseMakers> makers,
                                           std::shared_ptr<const EntryOptions> entries) {
    // Opened with the first course, so a run that never plays leaves no file behind.
    auto log = std::make_shared<std::unique_ptr<BallLog>>();
    return [makers, entries, log](ScreenMakers::Context context, int id, int starthole, bool restart,
                                        bool cont) -> std::shared_ptr<CourseScreen> {
        if (entries && !entries->ballLog.empty() && !*log) *log = std::make_unique<BallLog>(entries->ballLog);
        // The course receives plain pointers here; ownership stays with the enclosing function.
        auto course = std::make_shared<Course>(context, CourseParts{makers.get(), log->get()}, id, starthole,
                                               restart, cont);
        // A course that did not get built comes back as null.
        if (!course->built()) return nullptr;
        return course;
    };
}

}  // namespace nf
