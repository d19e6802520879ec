#include "core/save_stores.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/data.h"
#include "enums/platform.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"

namespace nf {

namespace {

// Stores that keep play going in memory while the platform gives the game no store service or
// refuses a store. Each stands in for one store until a flush finds the platform willing again.
class StandIns {
public:
    std::shared_ptr<rt::LocalStore> open(const std::string& name) {
        std::shared_ptr<rt::LocalStore>& store = stores_[name];
        if (!store) store = rt::makeMemoryStores()->open(name);
        return store;
    }
    bool holds(const rt::LocalStore& store) const {
        const auto it = stores_.find(store.name());
        return it != stores_.end() && it->second.get() == &store;
    }
    void release(const std::string& name) { stores_.erase(name); }

private:
    std::map<std::string, std::shared_ptr<rt::LocalStore>> stores_;
};

StandIns& standIns() {
    static StandIns stores;
    return stores;
}

// The platform's store, or nothing when there is no service or it refuses (traced).
std::shared_ptr<rt::LocalStore> openPlatformStore(const std::string& name) {
    try {
        if (Data::stores) {
            if (std::shared_ptr<rt::LocalStore> store = Data::stores->open(name)) return store;
        }
        rt::trace("store " + name + ": no store service; kept in memory until a flush finds one");
    } catch (const std::exception& e) {
        rt::trace("store " + name + ": cannot be opened (" + e.what() + "); kept in memory until the next flush");
    }
    return nullptr;
}

std::shared_ptr<rt::LocalStore> openStore(const std::string& name) {
    if (std::shared_ptr<rt::LocalStore> store = openPlatformStore(name)) return store;
    return standIns().open(name);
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

namespace {

// A store standing in for one the platform refused is offered to the platform again. Once it
// opens, the play so far moves into it; what the platform's store already held is first kept
// aside, since it was never read.
void retryRefusedStore(std::shared_ptr<rt::LocalStore>& store) {
    if (!store || !standIns().holds(*store)) return;
    std::shared_ptr<rt::LocalStore> platform = openPlatformStore(store->name());
    if (!platform) return;
    std::string note;
    if (platform->size() > 0) {
        const std::string aside = SaveStores::MoveAside(*platform);
        if (aside.empty()) {
            rt::trace("store " + store->name() + ": opens now, but what it holds could not be kept aside; play stays in memory");
            return;
        }
        note = "; what it held is kept in " + aside;
    }
    platform->data() = store->data();
    standIns().release(store->name());
    store = std::move(platform);
    rt::trace("store " + store->name() + ": opened on a retry; the play so far moves into it" + note);
}

}  // namespace

// Each store is flushed on its own, so a failure of one never keeps the other from being written.
void Data::ForceSaveToSO() {
    CheckUserSO();
    retryRefusedStore(userSO);
    if (userSO) flushStore(*userSO);
    CheckGlobalSO();
    retryRefusedStore(globalSO);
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
