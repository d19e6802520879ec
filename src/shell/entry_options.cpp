/*
 * Parses command-line options one at a time into the fields of EntryOptions, returning an error
 * text when a value is refused. Course and hole may come in either order, so their combination is
 * checked after each option taken.
 */
#include "shell/entry_options.h"

#include <array>
#include <charconv>

#include "core/data.h"
#include "enums/courses.h"

namespace nf {

namespace {

// A name's position here is the course id that CourseNamed returns.
constexpr std::array<std::string_view, CName::total> kCourseNames{
    "keep_par", "keep_relic", "stairway_par", "stairway_relic", "cage_par",
    "cage_relic", "geometry", "colour", "mantle", "tropical"};

int WholeNumber(std::string_view text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "7" gives 7, while "7x" and an empty text give -1.
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

int CourseNamed(std::string_view text) {
    for (std::size_t id = 0; id < kCourseNames.size(); ++id) {
        if (kCourseNames[id] == text) return static_cast<int>(id);
    }
    // Names are tried first, then a numeric id within range.
    const int id = WholeNumber(text);
    return id >= 0 && id < CName::total ? id : -1;
}

}  // namespace

std::string EntryOptions::Take(std::string_view name, std::string_view value, bool headless) {
    if (name == "--course") {
        course = CourseNamed(value);
        if (course < 0) return "--course wants a course name (keep_par ... tropical) or id 0 to 9";
    } else if (name == "--hole") {
        const int n = WholeNumber(value);
        if (n < 1) return "--hole wants a hole number 1 or more";
        // Stored from 0: --hole 1 becomes index 0.
        hole = n - 1;
    } else if (name == "--art-dir") {
        std::error_code ec;
        if (value.empty() || !std::filesystem::is_directory(value, ec))
            return "--art-dir wants a folder: " + std::string(value);
        artDir = value;
    } else if (headless && name == "--ball-log") {
        if (value.empty()) return "--ball-log wants a file";
        ballLog = value;
    } else {
        return "unknown option " + std::string(name);
    }
    // Whichever of the two comes second, the hole must lie on the course.
    if (course >= 0 && hole >= 0) {
        const int holes = Data::Course(course)->holetot;
        // With 18 holes, --hole 18 is index 17 and passes; --hole 19 is index 18 and is refused.
        if (hole >= holes) return "--hole: course " + std::string(kCourseNames[course]) + " has holes 1 to " + std::to_string(holes);
    }
    return "";
}

}  // namespace nf
