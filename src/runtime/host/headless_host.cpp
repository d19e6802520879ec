/*
 * Provides a host that needs no window: the display facts are fixed at construction, keep-awake is
 * only a remembered flag, and just the OS name and language are asked of the machine.
 */
#include <SDL_platform.h>

#include "runtime/host/host.h"

namespace rt {

namespace {

class HeadlessHost final : public Host {
public:
    // The empty launcher makes WebOpener::open record an accepted address and return true.
    HeadlessHost(int width, int height, Profile profile)
        : Host(std::move(profile), {}), display_{width, height, kFallbackDpi, false} {}

    DisplayInfo display() const override { return display_; }
    std::string osName() const override { return SDL_GetPlatform(); }
    Locale locale() const override { return deviceLocale(); }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    bool keepAwake() const override { return keepAwake_; }

private:
    DisplayInfo display_;
    bool keepAwake_ = false;
};

}  // namespace

std::unique_ptr<Host> makeHeadlessHost(int width, int height, Profile profile) {
    return std::make_unique<HeadlessHost>(width, height, std::move(profile));
}

}  // namespace rt
