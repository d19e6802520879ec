/*
 * Picks which store holds a player's save and switches the game's data over to it. LoadPlayerData
 * takes the host's current profile and passes it with Data::stores to ChooseSave, which opens the
 * player's own store, looks there for a link to a legacy id and decides between the two ids. The
 * choice carries its log lines back for the caller to write. Only then is the shared user data
 * switched, and gateway is raised last, once the switch has returned.
 */
#include <exception>
#include <memory>
#include <string>

#include "core/data.h"
#include "ext/ext.h"
#include "runtime/host/host.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"
#include "shell/main.h"

namespace nf {

namespace {

constexpr const char* kLegacyKey = "legacyID";

std::string StoreName(const std::string& id) { return std::string(Data::gameID) + id; }

}  // namespace

SaveChoice Ext::ChooseSave(const rt::Profile& profile, rt::StoreService& stores) {
    SaveChoice choice;
    std::string legacy = profile.legacyId;
    const std::shared_ptr<rt::LocalStore> own = stores.open(StoreName(profile.playerId));
    const rt::StoreValue* linked = own->data().get(kLegacyKey);
    const bool hasLink = linked && linked->isText() && !linked->asText().empty();
    // A link made earlier wins over what the platform sends now.
    if (hasLink) {
        legacy = linked->asText();
        choice.log.push_back("legacy id retrieved from the player's store: " + legacy);
    }
    choice.id = profile.playerId;
    if (!legacy.empty() && legacy != profile.playerId) {
        const std::shared_ptr<rt::LocalStore> old = stores.open(StoreName(legacy));
        if (old->size() > 0) {
            choice.id = legacy;
            // The link is written and flushed once; the next load then takes the legacy id from
            // the player's own store, even if the profile no longer carries one.
            if (!hasLink) {
                own->data()[kLegacyKey] = legacy;
                own->flush();
                choice.log.push_back("player " + profile.playerId + " linked to legacy " + legacy);
            }
        } else {
            // An empty legacy store is not left behind.
            old->clear();
            old->flush();
            choice.log.push_back("legacy store " + legacy + " is empty and was dropped");
        }
    }
    choice.log.push_back("save chosen: " + choice.id);
    return choice;
}

void Ext::LoadPlayerData() {
    Main* main = Data::root;
    try {
        const std::optional<rt::Profile>& profile =
            gameState.host.host ? gameState.host.host->sdk().currentProfile() : std::optional<rt::Profile>();
        if (!profile || profile->playerId.empty() || !Data::stores) {
            Log("no current profile");
            if (main) main->gateway = false;
            return;
        }
        const SaveChoice choice = ChooseSave(*profile, *Data::stores);
        for (const std::string& line : choice.log) Log(line);
        Log("preferred language: " + profile->language);
        // Runs before SwitchUser so that the course closes under the old user; loading the same id
        // again skips the close.
        if (main && choice.id != Data::userID) main->CloseCourseBeforeSwitch();
        Data::SwitchUser(choice.id, profile->language, "", "");
        if (main) main->gateway = true;
    } catch (const std::exception& e) {
        Log(std::string("profile could not be read: ") + e.what());
    }
}

}  // namespace nf
