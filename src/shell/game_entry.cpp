#include "shell/game_entry.h"

#include "clips/scenery_clips.h"
#include "core/data.h"
#include "course/course_maker.h"
#include "coursecode/course0_control.h"
#include "coursecode/course0_zones.h"
#include "shell/main.h"

namespace nf {

namespace {

// Each screen registers its maker here as it comes to exist; a kind without one leaves the shell
// on what it has.
ScreenMakers Screens(const std::shared_ptr<const EntryOptions>& entries) {
    ScreenMakers makers;
    // The story and trip controllers and zone scripts register here by class name as they come
    // to exist.
    auto courses = std::make_shared<CourseMakers>();
    courses->controls["Course0_Control"] = [](std::shared_ptr<rt::Clip> art) {
        return std::make_unique<Course0_Control>(std::move(art));
    };
    courses->zones["Course0_Zones"] = [] { return std::make_unique<Course0_Zones>(); };
    makers.course = CourseMaker(std::move(courses), entries);
    return makers;
}

}  // namespace

std::unique_ptr<rt::Game> makeGame() {
    BindSceneryClips(Data::rng());
    auto entries = std::make_shared<EntryOptions>();
    return std::make_unique<Main>(Screens(entries), entries);
}

}  // namespace nf
