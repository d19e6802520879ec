#pragma once
// What the host platform offers the game besides the scene, stores and sound: display facts, the
// OS name, the device language, keep-awake, vibration, the web browser and the platform SDK.
// The window backend (sdl_host.cpp) and the headless runner (headless_host.cpp) each provide one.

#include <memory>
#include <string>

#include "runtime/host/display_info.h"
#include "runtime/host/locale.h"
#include "runtime/host/platform_sdk.h"
#include "runtime/host/vibration.h"
#include "runtime/host/web_opener.h"

struct SDL_Window;

namespace rt {

class Host {
public:
    Host(std::optional<Profile> profile, WebOpener::Launch launch)
        : web_(std::move(launch)), sdk_(std::move(profile)) {}
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual DisplayInfo display() const = 0;
    virtual std::string osName() const = 0;
    virtual Locale locale() const = 0;
    // Keep the screen on (no screen saver or dimming) while true.
    virtual void setKeepAwake(bool on) = 0;
    virtual bool keepAwake() const = 0;

    Vibration& vibration() { return vibration_; }
    WebOpener& web() { return web_; }
    PlatformSdk& sdk() { return sdk_; }
    const PlatformSdk& sdk() const { return sdk_; }

private:
    Vibration vibration_;
    WebOpener web_;
    PlatformSdk sdk_;
};

// The host of a real window: SDL's display of `window`, SDL_OpenURL for pages.
std::unique_ptr<Host> makeSdlHost(SDL_Window* window, Profile profile);
// The host of the headless runner: a display of `width` x `height` at the fallback density, the
// device language, pages only recorded.
std::unique_ptr<Host> makeHeadlessHost(int width, int height, Profile profile);

}  // namespace rt
