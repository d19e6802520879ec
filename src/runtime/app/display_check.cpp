/*
 * The first two functions answer with a reason, empty when nothing stands in the way, and
 * noWindowMessage builds its line around such a reason.
 */
#include "runtime/app/display_check.h"

#include <string_view>

namespace rt {

namespace {

bool set(const EnvironmentLookup& env, const char* name) {
    const char* value = env(name);
    // A variable set to an empty string counts as not set.
    return value && *value;
}

}  // namespace

std::string missingDisplay(const EnvironmentLookup& env) {
    if (set(env, "SDL_VIDEODRIVER") || set(env, "DISPLAY") || set(env, "WAYLAND_DISPLAY")) return {};
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string invisibleDriver(const char* driver) {
    // A null name is read as empty, since a string_view must not be made from a null pointer.
    const std::string_view name = driver ? driver : "";
    if (name.empty()) return "no video driver";
    if (name == "offscreen" || name == "dummy") return "the video driver '" + std::string(name) + "' shows no window";
    return {};
}

std::string noWindowMessage(const std::string& reason) {
    return "ninefloors: no window can be opened: " + reason +
           "; to run without a display use ninefloors-headless, e.g. build/ninefloors-headless --frames 300";
}

}  // namespace rt
