#pragma once
// The headless runner's timed input: one event a line, each delivered at the start of its frame
// (frames count from 1), in file order within a frame. Positions are stage coordinates.
//
//   FRAME pointer down|move|up X Y      the primary pointer
//   FRAME right down|up                 the right mouse button
//   FRAME wheel STEPS                   the mouse wheel, positive away from the player
//   FRAME touch down|move|up ID X Y     a finger
//   FRAME key down|up CODE              a key code (32 space, 13 enter, 37-40 arrows, 65-90 A-Z)
//   FRAME text CHARACTERS               typed text: the rest of the line, as it stands
//   FRAME pad add|remove ID             a gamepad plugged in or out
//   FRAME pad down|up ID BUTTON         a | b | x | y | back | guide | start | leftstick |
//                                       rightstick | leftshoulder | rightshoulder |
//                                       dpup | dpdown | dpleft | dpright
//   FRAME pad axis ID AXIS VALUE        leftx | lefty | rightx | righty | lefttrigger |
//                                       righttrigger, VALUE -1 to 1
//   FRAME sdk overlay shown|hidden      the platform's overlay
//   FRAME sdk player ID                 another player takes over the platform profile
//   FRAME app activate|deactivate|close the application's focus, and the window's close button
//
// Blank lines are skipped; '#' starts a comment to the end of the line (but not in a text event).
// A UTF-8 byte-order mark at the start is skipped; a UTF-16 file is refused.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/input_event.h"

namespace rt {

enum class ScriptAction { Input, OverlayShown, OverlayHidden, ChangePlayer, Activate, Deactivate, Close };

struct ScriptEvent {
    int frame = 0;
    int line = 0;
    ScriptAction action = ScriptAction::Input;
    InputEvent input;  // ScriptAction::Input
    std::string player;  // ScriptAction::ChangePlayer
};

struct InputScript {
    std::vector<ScriptEvent> events;  // by frame, file order within a frame
    std::string error;  // "FILE:LINE: what is wrong"; empty when read
};

// The most an input file may hold: far beyond any real script, and a stop for a file that never
// ends (a device, a pipe left open).
inline constexpr std::size_t kMaxInputScriptBytes = std::size_t(16) << 20;

InputScript parseInputScript(std::string_view text, std::string_view fileName);
// A file that cannot be read, is not a regular file or is larger than kMaxInputScriptBytes is an
// error too.
InputScript readInputScript(const std::filesystem::path& file);

}  // namespace rt
