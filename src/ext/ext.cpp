#include "ext/ext.h"

#include <exception>

#include "core/data.h"
#include "core/global_record.h"
#include "core/set.h"
#include "runtime/app/services.h"
#include "runtime/app/window.h"
#include "runtime/art/art_library.h"
#include "runtime/host/host.h"
#include "runtime/scene/trace.h"
#include "shell/main.h"

namespace nf {

void Ext::Init(rt::Host* host) {
    gameState.host.host = host;
    gameState.host.devText.clear();
    // The stand-in host's display is already full screen without bars; nothing more to ask.
    vib_isSupported = host && host->vibration().supported();
    canProvideFeedback = vib_isSupported;
    ob_isSupported = host && host->sdk().present();
    answerPending = false;
    started = false;
    if (host) {
        const rt::DisplayInfo d = host->display();
        Log("OS: " + host->osName());
        Log("screen: " + std::to_string(d.width) + " x " + std::to_string(d.height) + " at " +
            std::to_string(static_cast<int>(d.dpi)) + " dpi");
    }
}

void Ext::Reset() {
    if (gameState.host.host) gameState.host.host->sdk().setListeners({});
    gameState.host = HostState{};
}

bool Ext::GetDisplayMetrics(Main& main) {
    if (!gameState.host.host) return false;
    const rt::DisplayInfo d = gameState.host.host->display();
    main.screenW = d.width;
    main.screenH = d.height;
    // A phone build owns its whole screen; in a desktop window that screen is the window's
    // drawing area, whose shape the layout must follow.
    if (const rt::Services* services = main.services()) {
        const rt::Size drawn = services->window.size();
        if (drawn.width > 0 && drawn.height > 0) {
            main.screenW = drawn.width;
            main.screenH = drawn.height;
        }
    }
    // No reported density means the usual monitor's, never 0 (which would make the diagonal
    // meaningless).
    main.screenDPI = static_cast<int>(d.dpi > 0 ? d.dpi : rt::kFallbackDpi);
    return true;
}

std::shared_ptr<rt::DisplayObject> Ext::GetSplash1() {
    return rt::ArtLibrary::shared().create("Splash1");
}

void Ext::vib(bool prepare) {
    if (!gameState.host.host || !vib_isSupported || !GlobalRecord::flag("vibration")) return;
    if (prepare) {
        gameState.host.host->vibration().prepare();
    } else {
        gameState.host.host->vibration().pulse();
    }
}

void Ext::Setup_OB() {
    // Listening once is enough: starting again on every tap would stack up listeners that each
    // read the profile again.
    if (!gameState.host.host || started) return;
    if (!ob_isSupported) {
        // Without the platform no profile will ever come: play on the save already open rather
        // than wait on the logo for ever.
        Log("platform not supported: the open save is played");
        if (Data::root) Data::root->gateway = true;
        return;
    }
    try {
        started = true;
        rt::PlatformSdk& sdk = gameState.host.host->sdk();
        sdk.setListeners({
            [] {
                if (Data::root) Data::root->gameblocked = true;
            },
            [] {
                if (Data::root) Data::root->gameblocked = false;
            },
            [] { LoadPlayerData(); },
        });
        answerPending = true;
        Log("platform: " + getOBversion());
    } catch (const std::exception& e) {
        Set::OBXDebugText(std::string("platform start failed: ") + e.what());
    }
}

void Ext::DeliverPlatformAnswers() {
    if (!answerPending) return;
    answerPending = false;
    LoadPlayerData();
}

std::string Ext::getOBversion() {
    return gameState.host.host && ob_isSupported ? gameState.host.host->sdk().version() : "ob not supported";
}

void Ext::Log(std::string_view line) {
    gameState.host.devText.append(line);
    gameState.host.devText.push_back('\n');
    Set::OBXDebugText(line);
}

}  // namespace nf
