#pragma once
// Named local stores, one human-readable JSON file per store in the player data folder.
// Every failure is traced and reported to the caller; none throws.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/store/store_value.h"

namespace rt {

class LocalStore {
public:
    virtual ~LocalStore() = default;
    virtual const std::string& name() const = 0;
    // The root map of the store's data.
    virtual StoreValue& data() = 0;
    // Writes the data to disk atomically, keeping the last good file as a backup. False on failure;
    // the data stays in memory either way.
    virtual bool flush() = 0;
    // Empties the data and removes the store's file; a file this store read or wrote becomes the
    // backup, so the data before the clear can still be recovered by hand. False when the file
    // could not be removed.
    virtual bool clear() = 0;
    // Bytes the data takes when written; 0 while it holds nothing, so that "this store holds data"
    // is simply size() > 0.
    virtual std::size_t size() const = 0;
    // False when the store lives only in memory (its folder could not be used).
    virtual bool persistent() const = 0;
    // The owner found the data read unusable (a record of the wrong shape, or one from a build no
    // longer read). The file it came from never becomes the backup, and the backup is read in its
    // place when it parses. True when the data now comes from the backup; false when there is no
    // backup left to try, the data then staying as it is. Each case is traced.
    virtual bool fallBackToBackup() { return false; }
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // Opens (and reads) the named store. Never null: when the file cannot be read it is moved
    // aside under a dated name, the backup is tried, and otherwise the store starts empty; when the
    // folder cannot be used the store lives in memory only.
    virtual std::shared_ptr<LocalStore> open(const std::string& name) = 0;
    // Flushes every store that is still open, as the platform does when the program ends. False
    // when any flush failed (each failure is traced by its store).
    virtual bool flushAll() = 0;
};

// Points where tests make a file store fail as a crash or a full disk would.
struct FileStoreFaults {
    // Asked after the new file is written and synced, before it replaces the old one; false stops
    // the flush there.
    std::function<bool()> beforeReplace;
};

// Stores as files in `folder`, named after the store: "TG2_default" is TG2_default.json, its
// backup TG2_default.json.bak. A character other than a letter, digit, '_' or '-' is written as
// '%' and two hex digits, so that no name can reach outside the folder. A name whose written form
// would pass storeFileStemLimit characters keeps that many of its start and ends in '~' and a hash
// of the whole name, so that every file beside it (backup, set-aside copies) stays within the
// file system's 255 bytes a name.
inline constexpr std::size_t storeFileStemLimit = 160;
std::unique_ptr<StoreService> makeFileStores(std::filesystem::path folder, FileStoreFaults faults = {});
// The player's data folder chosen by the platform; empty (and traced) when there is none.
std::filesystem::path defaultDataFolder();
// Stores that are never written anywhere (tests).
std::unique_ptr<StoreService> makeMemoryStores();

}  // namespace rt
