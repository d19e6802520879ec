#pragma once
// The headless runner: the same game as the window, with no window and no sound device, for
// `frames` frames of a clock that counts frames. See run_options.h for the arguments and
// input_script.h for the input file.

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "runtime/app/app_main.h"
#include "runtime/app/input_script.h"

namespace rt {

// Runs the game with the given arguments (without the program name); messages go to `err`.
// Returns the exit status of app_main.h.
int runHeadless(std::span<const std::string_view> args, GameFactory makeGame, std::ostream& err);

// The same run stepped by its caller one frame at a time, for tools that try inputs from a point
// of play (the putt bot forks the process at a rest and plays one candidate in each child). A
// session stepped to its frame limit and finished plays exactly as runHeadless does.
class HeadlessSession {
public:
    // `args` as for runHeadless (--help is refused here); error() says what is wrong. Messages of
    // the run go to `err`.
    HeadlessSession(std::span<const std::string_view> args, GameFactory makeGame, std::ostream& err);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    const std::string& error() const { return error_; }  // empty: ready to step
    int frame() const;   // the last frame stepped, 0 before the first
    bool done() const;   // the frame limit is reached or the game asked to quit
    // Steps the next frame: the input file's events of that frame, then `extra`, then the game.
    void step(std::span<const ScriptEvent> extra = {});
    // Makes the stores durable and checks the snapshots; the exit status (2 with error() told
    // when the session never started).
    int finish();

private:
    class Run;
    std::ostream& err_;
    std::string error_;
    std::unique_ptr<Run> run_;
};

}  // namespace rt
