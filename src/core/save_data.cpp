#include "core/save_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/data.h"
#include "core/get.h"
#include "core/global_record.h"
#include "core/save_stores.h"
#include "enums/courses.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"

namespace nf {

namespace {

// A record that cannot show it was made by a build we still read is discarded: one of another
// type, one without a build id (made before builds were recorded) and one from an older build.
bool outdated(const rt::StoreValue& global) {
    if (!global.isMap()) return true;
    const rt::StoreValue* build = global.get("buildID");
    if (!build || !build->isText()) return true;
    return Get::FirstVersionHigher(SaveData::oldestKeptBuild, build->asText());
}

// A record that is missing from a store that held one, of the wrong shape or from an older build
// is replaced: first by the store's backup when that holds a usable one, else by a fresh record.
// What goes is first copied aside whole, and nothing is discarded without such a copy.
void replaceUnusableRecord() {
    for (;;) {
        rt::LocalStore& store = *Data::userSO;
        const rt::StoreValue* global = store.data().get(GlobalRecord::key);
        const bool missing = !global || global->isNull();
        if (!missing && !outdated(*global)) return;
        std::string aside;
        if (store.size() > 0) {
            aside = SaveStores::MoveAside(store);
            if (aside.empty()) {
                // Without a kept copy, discarding would lose the player's progress; the record is
                // completed instead.
                rt::trace("save: unusable record kept, since it could not be copied aside");
                return;
            }
            rt::trace("save: unusable record copied aside to " + aside);
        }
        // The backup is judged by the same test in the next round.
        if (store.fallBackToBackup()) continue;
        if (!missing) {
            rt::trace("save: unusable record discarded");
            Data::CleanUserSO();
        }
        return;
    }
}

void settleLanguage() {
    if (SaveData::hooks.settleLanguage) {
        SaveData::hooks.settleLanguage();
    } else {
        DeviceRecord::set("langID", GlobalRecord::integer("langID"));
    }
}

int clampToInt(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void SaveData::StartUp() {
    Data::CheckGlobalSO();
    rt::StoreValue* device = DeviceRecord::data();
    const rt::StoreValue* storedID = device ? device->get("userID") : nullptr;
    if (!storedID || !storedID->isText()) {
        DeviceRecord::set("userID", Data::userID);
        if (device) SetVar(*device, "bootcount", 0);
    } else {
        // Phones and tablets go on with the player used last, until the platform names one.
        Data::userID = storedID->asText();
    }
    DeviceRecord::set("bootcount", DeviceRecord::bootcount() + 1);
    CreateSaveObjects();
    GlobalRecord::set("bootcount", GlobalRecord::integer("bootcount") + 1);
}

void SaveData::CreateSaveObjects(const std::string& language, const std::string& country,
                                 const std::string& variant) {
    Data::CheckUserSO();
    if (Data::userSO) replaceUnusableRecord();
    SetGlobalDefaults();
    for (int id = 0; id < CName::total; ++id) PrimeCourseData(id);
    if (!language.empty()) {
        GlobalRecord::set("language", language);
        GlobalRecord::set("country", country);
        GlobalRecord::set("variant", variant);
    }
    settleLanguage();
}

void Data::SwitchUser(const std::string& id, const std::string& language,
                      const std::string& country, const std::string& variant) {
    if (id == userID) return;
    ForceSaveToSO();
    userID = id;
    DeviceRecord::set("userID", id);
    // Let the old player's store go before anything writes again: every record access looks the
    // store up afresh and opens the new player's.
    userSO.reset();
    SaveData::CreateSaveObjects(language, country, variant);
    if (SaveData::hooks.applyUserSettings) SaveData::hooks.applyUserSettings();
    TipReset();
    if (SaveData::hooks.restartViews) SaveData::hooks.restartViews();
    ForceSaveToSO();
}

void SaveData::AddGlobalPoints(int points, bool set) {
    const std::int64_t total =
        set ? points : static_cast<std::int64_t>(GlobalRecord::integer("pointcount")) + points;
    const int pointcount = clampToInt(total);
    GlobalRecord::set("pointcount", pointcount);
    const int rank = Get::PointsRank(pointcount);
    if (rank > GlobalRecord::integer("rank")) {
        GlobalRecord::set("rank", rank);
        if (hooks.rankRaised) hooks.rankRaised(rank, !set);
    }
}

}  // namespace nf
