// The application going to the background and back, and quitting. Nothing runs in the
// background: the frame tick goes and the mixer is silent until the app returns.

#include "core/data.h"
#include "core/sfx.h"
#include "enums/platform.h"
#include "ext/analytics.h"
#include "runtime/app/loop_control.h"
#include "runtime/app/services.h"
#include "runtime/host/host.h"
#include "runtime/sound/sound.h"
#include "shell/main.h"

namespace nf {

void Main::activated() {
    if (!services_) return;
    services_->host.setKeepAwake(true);
    services_->loop.addTick();
    AudioCheckSetting();
}

void Main::deactivated() {
    if (!services_) return;
    Flush();
    services_->host.setKeepAwake(false);
    services_->loop.removeTick();
    if (const auto& music = SFX::schanArray[SChan::music]) musicposition = music->positionMs();
    services_->sound.setMasterVolume(0);
}

void Main::Flush() {
    if (course) {
        course->SaveGameStateBeforeClose();
    } else {
        Data::ForceSaveToSO();
    }
}

void Main::CloseApp() {
    Analytics::onQuit();
    Flush();
    if (services_) services_->loop.quit();
}

bool Main::closeRequested() {
    // The window's own close is cancelled; the game saves and quits itself.
    CloseApp();
    return true;
}

}  // namespace nf
