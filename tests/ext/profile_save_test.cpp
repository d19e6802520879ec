/*
 * Checks which local store a profile plays from when an older identifier may exist, and what
 * Ext::ChooseSave writes while deciding. Each test seeds fresh in-memory stores through Store,
 * calls ChooseSave once and reads the same stores back, so no state passes between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/ext.h"
#include "runtime/store/local_store.h"

namespace nf {
namespace {

std::shared_ptr<rt::LocalStore> Store(rt::StoreService& stores, const std::string& id) {
    return stores.open("TG2_" + id);
}

struct LegacyCase {
    const char* name;
    std::string platformLegacy;  // what the profile sends
    std::string storedLink;      // legacyID already in the player's store
    bool legacyHoldsData;
    std::string chosen;
    std::string linkAfter;  // legacyID in the player's store afterwards
};

TEST(ProfileSave, LegacyProfileSelection) {
    const LegacyCase cases[] = {
        {"no legacy id", "", "", false, "new", ""},
        {"legacy store with data is played and linked", "old", "", true, "old", "old"},
        {"empty legacy store is dropped", "old", "", false, "new", ""},
        {"an earlier link wins when the platform stops sending it", "", "old", true, "old", "old"},
        {"an earlier link wins over another legacy id", "other", "old", true, "old", "old"},
    };
    for (const LegacyCase& c : cases) {
        const std::unique_ptr<rt::StoreService> stores = rt::makeMemoryStores();
        if (!c.storedLink.empty()) Store(*stores, "new")->data()["legacyID"] = c.storedLink;
        // A link already stored outranks the id the platform sends, so the data goes where the
        // choice should land: in the last row "old" receives the rank and "other" stays empty.
        const std::string legacyId = c.storedLink.empty() ? c.platformLegacy : c.storedLink;
        if (c.legacyHoldsData && !legacyId.empty())
            Store(*stores, legacyId)->data()["global"]["rank"] = 5;

        const SaveChoice choice = Ext::ChooseSave({"new", c.platformLegacy, "en"}, *stores);
        EXPECT_EQ(choice.id, c.chosen) << c.name;
        const rt::StoreValue* link = Store(*stores, "new")->data().get("legacyID");
        // A missing legacyID reads as an empty string, which lets the rows that expect no link
        // compare against "".
        EXPECT_EQ(link ? link->asText() : std::string(), c.linkAfter) << c.name;
        // Reached only by the dropped-store row: having looked into "old", the choice must leave
        // no entry behind in it.
        if (!c.platformLegacy.empty() && !c.legacyHoldsData) {
            EXPECT_EQ(Store(*stores, c.platformLegacy)->size(), 0u) << c.name;
        }
    }
}

TEST(ProfileSave, LinkedLegacyStoreKeepsItsData) {
    const std::unique_ptr<rt::StoreService> stores = rt::makeMemoryStores();
    Store(*stores, "old")->data()["global"]["rank"] = 7;
    Ext::ChooseSave({"new", "old", "en"}, *stores);
    // Linking writes only the player's store; the legacy one stays as it was.
    const rt::StoreValue* global = Store(*stores, "old")->data().get("global");
    ASSERT_TRUE(global);
    EXPECT_EQ(global->get("rank")->asNumber(), 7);
}

}  // namespace
}  // namespace nf
