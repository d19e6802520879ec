#pragma once
// The game's own command-line entries, until the menus lead into the courses:
//   --course NAME|ID  open that course once the start gate opens (keep_par ... tropical, or 0-9)
//   --hole N          on its hole N (from 1; without it the course starts over)
//   --art-dir DIR     read the art library from DIR instead of assets/art
//   --ball-log FILE   headless only: one line a frame of the ball's state (course/ball_log.h)

#include <filesystem>
#include <string>
#include <string_view>

namespace nf {

struct EntryOptions {
    int course = -1;  // course id, -1 none
    int hole = -1;    // hole index, -1 from the start
    std::filesystem::path artDir;
    std::filesystem::path ballLog;

    // Takes one option; "" when taken, else what is wrong with it.
    std::string Take(std::string_view name, std::string_view value, bool headless);
};

}  // namespace nf
