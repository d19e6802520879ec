/*
 * Drives the shell's setting switches and compares the stored global records before and after. The
 * first test calls the switch methods directly with a counting page open as the settings screen,
 * so it sees both the record and the redraw. The second goes through a key event and frame steps,
 * where the result depends on the build. Both run to frame 279 first, to have the start sequence
 * behind them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/global_record.h"
#include "core/save_stores.h"
#include "enums/platform.h"
#include "fake_screens.h"
#include "shell/keys.h"
#include "shell_fixture.h"

namespace nf {
namespace {

// A settings page that counts how often its selectors were redrawn.
class CountingSettings final : public SettingsScreen {
public:
    void Update() override {}
    void RefreshSelectors() override { ++refreshes; }
    int refreshes = 0;
};

TEST(SettingsSwitches, EachSwitchFlipsItsKeyAndRedrawsTheSelectors) {
    ShellRun run(rt::makeMemoryStores());
    Main& main = run.main();
    RegisterFakes(main);
    main.makers.settings = [](ScreenMakers::Context, bool, int, int) { return std::make_shared<CountingSettings>(); };
    run.RunTo(279);
    main.SettingsToggle();
    // Borrowed from main.settings, so it is valid only while the settings stay open; no case below
    // closes them.
    auto* page = dynamic_cast<CountingSettings*>(main.settings.get());
    ASSERT_TRUE(page);

    struct Case {
        void (Main::*flip)();
        const char* key;
        bool isSign;  // flips between 1 and -1 instead of true and false
    };
    const Case cases[] = {
        {&Main::AudioSwitch, "audioenabled", false},
        {&Main::MusicSwitch, "musicenabled", false},
        {&Main::TrajectorySwitch, "arrowbehind", false},
        {&Main::RelativeFinetuneSwitch, "relativefinetune", false},
        {&Main::StickInvertSwitch, "stickinvert", true},
        {&Main::StickCamInvertSwitch, "stickcaminvert", true},
        {&Main::DisableJoypad, "disablejoypad", false},
        {&Main::TouchAnywhereSwitch, "touchanywhere", false},
        {&Main::VibrationSwitch, "vibration", false},
    };
    for (const Case& c : cases) {
        const bool before = GlobalRecord::flag(c.key);
        const int sign = GlobalRecord::integer(c.key);
        // Read anew for each case, because the flip back below may redraw too.
        const int refreshes = page->refreshes;
        (main.*c.flip)();
        if (c.isSign) {
            EXPECT_EQ(GlobalRecord::integer(c.key), -sign) << c.key;
            // Rules out a stored 0, which would pass the check above since -0 equals 0.
            EXPECT_EQ(std::abs(sign), 1) << c.key;
        } else {
            EXPECT_EQ(GlobalRecord::flag(c.key), !before) << c.key;
        }
        EXPECT_EQ(page->refreshes, refreshes + 1) << c.key;
        (main.*c.flip)();
        // Compares the integer for true/false keys too, so two flips must restore the same number.
        EXPECT_EQ(GlobalRecord::integer(c.key), sign) << c.key << " flips back";
    }
}

TEST(SettingsSwitches, TheSwitchKeysWorkOnlyOnTheDesktop) {
    ShellRun run(rt::makeMemoryStores());
    Main& main = run.main();
    RegisterFakes(main);
    run.RunTo(279);
    const bool audio = GlobalRecord::flag("audioenabled");
    run.Push(rt::makeInputEvent(rt::InputKind::KeyDown, {}, 0, Kcode::b));
    // No key-up is pushed, so the key stays held; a switch firing on both frames would flip audio
    // back and fail on the desktop.
    run.RunTo(run.frame() + 2);
    EXPECT_EQ(GlobalRecord::flag("audioenabled"), kDesktopBuild ? !audio : audio);
    EXPECT_EQ(Keys::inst().key[Kcode::b] != 0, kDesktopBuild) << "on phones every key reads as idle";
}

}  // namespace
}  // namespace nf
