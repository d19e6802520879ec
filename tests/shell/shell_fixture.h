#pragma once
// A whole shell on stand-in services, assembled as the programs assemble theirs: memory (or file)
// stores, a headless sound service, a fixed picture size, a frame clock and a platform profile the
// test chooses. Frames are numbered from 1 as in the headless runner. The game state is reset around each test.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/data.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "core/shell_state.h"
#include "ext/ext.h"
#include "runtime/app/clock.h"
#include "runtime/app/frame_step.h"
#include "runtime/app/headless_window.h"
#include "runtime/app/loop_control.h"
#include "runtime/app/random.h"
#include "runtime/app/service_set.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/scene/stage.h"
#include "runtime/sound/sound.h"
#include "runtime/store/local_store.h"
#include "scores/reward.h"
#include "shell/keys.h"
#include "shell/main.h"

namespace nf {

class TestHost final : public rt::Host {
public:
    TestHost(std::optional<rt::Profile> profile, rt::DisplayInfo display, rt::Locale locale)
        : rt::Host(std::move(profile), {}), display_(display), locale_(std::move(locale)) {}
    rt::DisplayInfo display() const override { return display_; }
    std::string osName() const override { return "Linux"; }
    rt::Locale locale() const override { return locale_; }
    void setKeepAwake(bool on) override { awake_ = on; }
    bool keepAwake() const override { return awake_; }

private:
    rt::DisplayInfo display_;
    rt::Locale locale_;
    bool awake_ = false;
};

// Resets what the shell and the registry keep between runs.
inline void ResetSharedState() { gameState.Reset(); }

struct ShellOptions {
    std::optional<rt::Profile> profile = rt::Profile{"default", "", "en-GB"};
    rt::Locale device{"en", "GB", ""};
    int width = 2436;
    int height = 1125;
    // The whole display, when the window is smaller than it (0: the window's size).
    int displayWidth = 0;
    int displayHeight = 0;
    // The display's density: a phone's or a tablet's touch screen reports its own.
    double dpi = 96;
};

class ShellRun {
public:
    explicit ShellRun(std::shared_ptr<rt::StoreService> stores, ShellOptions options = {})
        : stores_(std::move(stores)),
          window_({options.width, options.height}),
          host_(options.profile,
                {options.displayWidth ? options.displayWidth : options.width,
                 options.displayHeight ? options.displayHeight : options.height, options.dpi, true},
                options.device),
          set_(stage_, *stores_, host_, window_, clock_, 1, rt::makeHeadlessSound) {
        main_.start(set_.services());
    }
    ~ShellRun() {
        stage_.removeChildren();
        ResetSharedState();
    }

    // Runs frames up to and including `last`; `each` (if any) runs after every frame.
    template <class After>
    void RunTo(int last, After&& each) {
        while (frame_ < last) {
            ++frame_;
            clock_.setFrame(frame_);
            rt::stepFrame(set_.input(), stage_, main_, set_.loop());
            each(frame_);
        }
    }
    void RunTo(int last) {
        RunTo(last, [](int) {});
    }
    // A press and a release delivered with the next frame: a tap.
    void Tap(rt::Point at = {1218, 560}) {
        set_.input().push(rt::makeInputEvent(rt::InputKind::PointerDown, at));
        set_.input().push(rt::makeInputEvent(rt::InputKind::PointerUp, at));
    }
    void Push(rt::InputKind kind, rt::Point at = {1218, 560}) { set_.input().push(rt::makeInputEvent(kind, at)); }
    void Push(rt::InputEvent event) { set_.input().push(std::move(event)); }

    Main& main() { return main_; }
    TestHost& host() { return host_; }
    rt::HeadlessWindow& window() { return window_; }
    rt::SoundService& sound() { return set_.sound(); }
    rt::LoopControl& loop() { return set_.loop(); }
    int frame() const { return frame_; }

private:
    std::shared_ptr<rt::StoreService> stores_;
    rt::Stage stage_;
    rt::HeadlessWindow window_;
    TestHost host_;
    rt::FrameClock clock_;
    rt::ServiceSet set_;
    Main main_;
    int frame_ = 0;
};

}  // namespace nf
