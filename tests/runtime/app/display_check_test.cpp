/*
 * Checks the test for a usable display and the messages given when no window can appear. The
 * environment comes in through a lookup function, so the cases do not depend on the machine that
 * runs them.
 */
#include "runtime/app/display_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rt {
namespace {

TEST(DisplayCheck, AWindowNeedsADisplayOrADriverNamedByThePlayer) {
    struct Case {
        const char* label;
        std::map<std::string, std::string> env;
        bool missing;
    };
    const Case cases[] = {
        {"nothing set", {}, true},
        {"set but empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        {"X display", {{"DISPLAY", ":0"}}, false},
        {"Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {"a driver named (a bare console, say)", {{"SDL_VIDEODRIVER", "kmsdrm"}}, false},
    };
    for (const Case& c : cases) {
        // The lookup returns null for an unset name, as getenv does, and a pointer into the case's
        // own map otherwise. Unset and empty must both count as missing.
        const std::string reason = missingDisplay([&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(!reason.empty(), c.missing) << c.label;
    }
}

TEST(DisplayCheck, DriversThatDrawNowhereAreRefusedWithOneLineThatPointsToTheHeadlessRunner) {
    EXPECT_EQ(invisibleDriver("x11"), "");
    EXPECT_EQ(invisibleDriver("wayland"), "");
    EXPECT_EQ(invisibleDriver("kmsdrm"), "");
    // An empty string means the driver does show a window; a null name must give a reason.
    EXPECT_EQ(invisibleDriver("offscreen"), "the video driver 'offscreen' shows no window");
    EXPECT_NE(invisibleDriver("dummy"), "");
    EXPECT_NE(invisibleDriver(nullptr), "");
    const std::string line = noWindowMessage(invisibleDriver("dummy"));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("ninefloors-headless"), std::string::npos);
}

}  // namespace
}  // namespace rt
