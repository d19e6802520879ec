#include "core/save_stores.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <string>
#include <utility>

#include "core/data.h"
#include "enums/platform.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"

namespace nf {

namespace {

// A service that keeps play going in memory when the platform gives the game none or refuses a
// store: progress then lasts until the game ends.
rt::StoreService& memoryFallback() {
    static const std::unique_ptr<rt::StoreService> service = rt::makeMemoryStores();
    return *service;
}

std::shared_ptr<rt::LocalStore> openStore(const std::string& name) {
    try {
        if (Data::stores) {
            if (std::shared_ptr<rt::LocalStore> store = Data::stores->open(name)) return store;
        }
        rt::trace("store " + name + ": no store service; kept in memory only");
    } catch (const std::exception& e) {
        rt::trace("store " + name + ": cannot be opened (" + e.what() + "); kept in memory only");
    }
    return memoryFallback().open(name);
}

bool flushStore(rt::LocalStore& store) {
    try {
        return store.flush();
    } catch (const std::exception& e) {
        rt::trace("store " + store.name() + ": flush failed (" + e.what() + ")");
        return false;
    }
}

std::string timeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &utc);
    return text;
}

}  // namespace

void Data::CheckUserSO() {
    if (!userSO) userSO = openStore(std::string(gameID) + userID);
}

void Data::CheckGlobalSO() {
    if (!globalSO)
        globalSO = openStore(std::string(gameID) + std::string(DeviceRecord::storeSuffix));
}

// Each store is flushed on its own, so a failure of one never keeps the other from being written.
void Data::ForceSaveToSO() {
    CheckUserSO();
    if (userSO) flushStore(*userSO);
    CheckGlobalSO();
    if (globalSO) flushStore(*globalSO);
}

void Data::CleanUserSO() {
    CheckUserSO();
    if (userSO) {
        try {
            if (!userSO->clear()) rt::trace("store " + userSO->name() + ": clear failed");
        } catch (const std::exception& e) {
            rt::trace("store " + userSO->name() + ": clear failed (" + e.what() + ")");
            userSO->data() = rt::StoreValue::map();
        }
        flushStore(*userSO);
    }
    CheckUserSO();
}

const FieldTable& DeviceRecord::fields() {
    static const FieldTable table({{"userID", "default"}, {"bootcount", 0}, {"langID", Lang::en}});
    return table;
}

rt::StoreValue* DeviceRecord::data() {
    Data::CheckGlobalSO();
    return Data::globalSO ? &Data::globalSO->data() : nullptr;
}

std::string DeviceRecord::userID() { return fields().text(data(), "userID"); }
int DeviceRecord::bootcount() { return fields().integer(data(), "bootcount"); }
int DeviceRecord::langID() { return fields().integer(data(), "langID"); }

void DeviceRecord::set(std::string_view field, rt::StoreValue value) {
    if (rt::StoreValue* d = data()) (*d)[field] = std::move(value);
}

std::string SaveStores::MoveAside(rt::LocalStore& store) {
    const std::string base = store.name() + "_discarded_" + timeStamp();
    // Two discards within one second must not overwrite each other.
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? base : base + "_" + std::to_string(n);
        const std::shared_ptr<rt::LocalStore> aside = openStore(name);
        if (aside->data().size() > 0) continue;
        aside->data() = store.data();
        // A store that lives in memory only is kept as well as its copy can be.
        if (!aside->persistent() && !store.persistent()) return name;
        if (aside->persistent() && flushStore(*aside)) return name;
        rt::trace("store " + store.name() + ": the discarded record could not be kept in " + name);
        return {};
    }
    rt::trace("store " + store.name() + ": no free name to keep the discarded record");
    return {};
}

}  // namespace nf
