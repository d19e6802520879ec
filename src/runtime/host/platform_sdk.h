#pragma once
// Stands in for the streaming platform's game SDK: it is present, reports a version and the current
// profile, and raises the overlay and change-of-player notices. With no platform behind it the
// profile is one local player, or the one a profile file or the headless runner names; tests and
// the headless input file inject the notices.
//
// Profile file: "profile.json" in the data folder, a JSON object
//     {"player": "ID", "legacy": "OLDER-ID", "language": "pt-BR"}
// where "player" is required and the other two may be left out.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "runtime/host/locale.h"

namespace rt {

struct Profile {
    std::string playerId;
    std::string legacyId;  // empty: none
    std::string language;  // preferred language tag, e.g. "es-ES"
    bool operator==(const Profile&) const = default;
};

inline constexpr const char* kProfileFileName = "profile.json";
inline constexpr const char* kLocalPlayerId = "default";

// A language tag from its parts: "zh-Hant-TW", "pt-BR", "en"; empty for an empty locale.
std::string localeTag(const Locale& locale);
// The profile file's profile; nothing (traced when the file exists) when absent or malformed.
std::optional<Profile> readProfileFile(const std::filesystem::path& file);
// The profile to report: `playerOverride` when not empty, else the profile file in `dataFolder`,
// else the local player; the language defaults to the device's.
Profile chooseProfile(const std::filesystem::path& dataFolder, const std::string& playerOverride,
                      const Locale& device);

class PlatformSdk {
public:
    struct Listeners {
        std::function<void()> overlayShown;
        std::function<void()> overlayHidden;
        std::function<void()> playerChanged;  // read currentProfile() again
    };

    explicit PlatformSdk(std::optional<Profile> profile) : profile_(std::move(profile)) {}

    bool present() const { return true; }
    std::string version() const { return "local 1.0"; }
    const std::optional<Profile>& currentProfile() const { return profile_; }
    bool overlayVisible() const { return overlayVisible_; }
    void setListeners(Listeners listeners) { listeners_ = std::move(listeners); }

    // Notices, as the platform would raise them between frames. A repeated show or hide is
    // dropped, as the overlay only changes once.
    void showOverlay();
    void hideOverlay();
    // Another player takes over: the profile gets that id and no legacy id; its language stays.
    void changePlayer(const std::string& playerId);

private:
    std::optional<Profile> profile_;
    bool overlayVisible_ = false;
    Listeners listeners_;
};

}  // namespace rt
