/*
 * Builds the player profile from an override, a JSON file or defaults, and passes overlay and
 * player notices to the listeners. The PlatformSdk methods update their state before calling a
 * listener, so a callback that reads the object back sees the new value.
 */
#include "runtime/host/platform_sdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/scene/trace.h"

namespace rt {

namespace {

// Calling an empty std::function throws, so a listener left unset is skipped.
void call(const std::function<void()>& f) {
    if (f) f();
}

// The string member `key`, or "" when absent; nothing when present but not a string.
std::optional<std::string> optionalString(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::string localeTag(const Locale& locale) {
    std::string tag = locale.language;
    // The script goes before the region, as BCP 47 orders them, although Locale holds them the
    // other way round.
    for (const std::string* part : {&locale.variant, &locale.region})
        if (!part->empty() && !tag.empty()) tag += "-" + *part;
    return tag;
}

std::optional<Profile> readProfileFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form does not throw; a failed lookup counts as a missing file and returns
    // without a trace.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file);
    // With exceptions turned off, bad JSON or an empty file gives a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        trace("profile file is not a JSON object: " + file.string());
        return std::nullopt;
    }
    const auto player = optionalString(doc, "player");
    const auto legacy = optionalString(doc, "legacy");
    const auto language = optionalString(doc, "language");
    // Absent members arrive as empty strings, which only player may not be. A wrong type in any of
    // the three rejects the whole file.
    if (!player || player->empty() || !legacy || !language) {
        trace("profile file needs a \"player\" text and optional \"legacy\" and \"language\" texts: " +
              file.string());
        return std::nullopt;
    }
    return Profile{*player, *legacy, *language};
}

Profile chooseProfile(const std::filesystem::path& dataFolder, const std::string& playerOverride,
                      const Locale& device) {
    Profile profile{kLocalPlayerId, "", localeTag(device)};
    // An override skips the file entirely, so the legacy id stays empty and the language is the
    // device's.
    if (!playerOverride.empty()) {
        profile.playerId = playerOverride;
    } else if (!dataFolder.empty()) {
        if (auto fromFile = readProfileFile(dataFolder / kProfileFileName)) {
            // This replaces the defaults whole, language included, so an empty language has to be
            // filled in again.
            profile = std::move(*fromFile);
            if (profile.language.empty()) profile.language = localeTag(device);
        }
    }
    return profile;
}

void PlatformSdk::showOverlay() {
    if (overlayVisible_) return;
    overlayVisible_ = true;
    call(listeners_.overlayShown);
}

void PlatformSdk::hideOverlay() {
    if (!overlayVisible_) return;
    overlayVisible_ = false;
    call(listeners_.overlayHidden);
}

void PlatformSdk::changePlayer(const std::string& playerId) {
    // The new profile is complete before profile_ is overwritten, because it takes its language
    // from the old one. With no old profile the language is empty.
    Profile next{playerId, "", profile_ ? profile_->language : std::string()};
    profile_ = std::move(next);
    call(listeners_.playerChanged);
}

}  // namespace rt
