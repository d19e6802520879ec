/*
 * Answers host queries for a real window through SDL and sends web addresses to SDL_OpenURL.
 * Display facts are looked up on each call, so they follow the window to another monitor. The
 * window is held as a plain pointer and not destroyed here, so it must outlive the calls to
 * display().
 */
#include <SDL.h>

#include <algorithm>

#include "runtime/host/host.h"
#include "runtime/scene/trace.h"

namespace rt {

namespace {

class SdlHost final : public Host {
public:
    SdlHost(SDL_Window* window, Profile profile)
        : Host(std::move(profile), [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }),
          window_(window),
          keepAwake_(SDL_IsScreenSaverEnabled() == SDL_FALSE) {}  // SDL keeps the screen on by default

    DisplayInfo display() const override {
        // SDL reports failure as a negative index, which becomes display 0 here.
        const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
        DisplayInfo info;
        SDL_DisplayMode mode{};
        // On failure width and height stay 0, and the density is still looked up.
        if (SDL_GetDesktopDisplayMode(index, &mode) == 0) {
            info.width = mode.w;
            info.height = mode.h;
        } else {
            trace(std::string("display size unknown: ") + SDL_GetError());
        }
        float diagonal = 0;
        // A reported density of zero counts as unknown and gives way to the fallback.
        info.dpiKnown = SDL_GetDisplayDPI(index, &diagonal, nullptr, nullptr) == 0 && diagonal > 0;
        info.dpi = info.dpiKnown ? diagonal : kFallbackDpi;
        return info;
    }

    std::string osName() const override { return SDL_GetPlatform(); }
    Locale locale() const override { return deviceLocale(); }

    void setKeepAwake(bool on) override {
        keepAwake_ = on;
        if (on) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    bool keepAwake() const override { return keepAwake_; }

private:
    SDL_Window* window_;
    bool keepAwake_;
};

}  // namespace

std::unique_ptr<Host> makeSdlHost(SDL_Window* window, Profile profile) {
    return std::make_unique<SdlHost>(window, std::move(profile));
}

}  // namespace rt
