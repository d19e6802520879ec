#pragma once
// The facade over what the host offers: the display, vibration, the streaming platform's SDK
// (its overlay and change-of-player notices and the current profile) and the hooks for
// achievements, leaderboards, cloud files and gamepads, which do nothing in this build. Its one
// piece of logic is choosing the save that belongs to the platform's current profile.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "runtime/host/platform_sdk.h"

namespace rt {
class DisplayObject;
class Host;
class StoreService;
}  // namespace rt

namespace nf {

class Main;

// Which store a profile plays on, and the link it leaves behind.
struct SaveChoice {
    std::string id;  // the store id to switch to
    std::vector<std::string> log;  // what was retrieved, linked or dropped
};

class Ext {
public:
    // Takes the host (for the web opener too); immersive full screen with the cut-out on the
    // short edges.
    static void Init(rt::Host* host);
    // Forgets the host and every listener (tests, and the end of a run).
    static void Reset();

    // Fills the shell's screen size and density from the display; false without a display.
    static bool GetDisplayMetrics(Main& main);
    static std::shared_ptr<rt::DisplayObject> GetSplash1();
    // One impact pulse, or with `prepare` its preparation; only while vibration is on.
    static void vib(bool prepare = false);

    // Starts the platform once: listens for its notices and asks for the current profile, which
    // arrives between frames (DeliverPlatformAnswers).
    static void Setup_OB();
    // The platform's answers that came in since the last frame; called before each frame.
    static void DeliverPlatformAnswers();
    // Selects the current profile's save and opens the start gate; no profile closes it.
    static void LoadPlayerData();
    // The store the profile plays on: the legacy store when it holds data (linking it to the
    // player's store once), else the player's own store (an empty legacy store is removed).
    static SaveChoice ChooseSave(const rt::Profile& profile, rt::StoreService& stores);

    static std::string getOBversion();
    static void setOBlocale(std::string_view language, std::string_view country,
                            std::string_view variant) {}
    static int GetSteamLocale() { return -1; }
    static void open_achievements() {}
    static void unlock_achievement(int id) {}
    static void submit_leaderboard_score(std::string_view board, int score) {}
    static bool writeFilesToCloud() { return false; }
    static bool IsJoypadPlugged() { return false; }
    static void MenuNavUpdate() {}

    // Facts about the device and the platform, for the developer log.
    static const std::string& DeveloperText() { return gameState.host.devText; }

    static inline auto& vib_isSupported = gameState.host.vib_isSupported;
    static inline auto& canProvideFeedback = gameState.host.canProvideFeedback;
    static inline auto& ob_isSupported = gameState.host.ob_isSupported;
    static constexpr bool gs_isSupported = false;
    static constexpr bool onsteam = false;
    static inline auto& userID = gameState.host.userID;
    static inline auto& username = gameState.host.username;
    static inline auto& answerPending = gameState.host.answerPending;
    static inline auto& started = gameState.host.started;

private:
    static void Log(std::string_view line);
};

}  // namespace nf
