/*
 * Keeps stores in a map for the life of the service, so the store interfaces work without touching
 * a disk. Flushing succeeds without doing anything, and fallBackToBackup keeps its default answer
 * of false.
 */
#include <map>

#include "runtime/store/local_store.h"
#include "runtime/store/store_json.h"

namespace rt {
namespace {

class MemoryStore final : public LocalStore {
public:
    explicit MemoryStore(std::string name) : name_(std::move(name)) {}
    const std::string& name() const override { return name_; }
    StoreValue& data() override { return data_; }
    bool flush() override { return true; }
    bool clear() override {
        data_ = StoreValue::map();
        return true;
    }
    std::size_t size() const override { return storeSize(data_); }
    bool persistent() const override { return false; }

private:
    std::string name_;
    StoreValue data_ = StoreValue::map();
};

class MemoryStores final : public StoreService {
public:
    // A store opened again by name is the same store, as if it had been written and read back.
    std::shared_ptr<LocalStore> open(const std::string& name) override {
        // Indexing creates an empty pointer for a new name, which the next line fills. The map
        // shares ownership, so the data outlasts its last outside holder, unlike in FileStores,
        // which keeps weak pointers.
        std::shared_ptr<LocalStore>& store = stores_[name];
        if (!store) store = std::make_shared<MemoryStore>(name);
        return store;
    }

    bool flushAll() override { return true; }

private:
    std::map<std::string, std::shared_ptr<LocalStore>> stores_;
};

}  // namespace

std::unique_ptr<StoreService> makeMemoryStores() { return std::make_unique<MemoryStores>(); }

}  // namespace rt
