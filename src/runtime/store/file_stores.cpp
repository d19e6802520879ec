#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "runtime/scene/trace.h"
#include "runtime/store/durable_file.h"
#include "runtime/store/local_store.h"
#include "runtime/store/store_json.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a: the same name gives the same file in every run and on every machine.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string fileStem(std::string_view name) {
    std::string out;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                           || c == '_' || c == '-';
        if (plain) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        }
    }
    if (out.size() <= storeFileStemLimit) return out;
    // '~' is always escaped in a written name, so a shortened one can never equal an ordinary one.
    char hash[24];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(nameHash(name)));
    const std::size_t keep = storeFileStemLimit - std::strlen(hash);
    // Cut at a character's start, never inside its escape.
    std::size_t cut = 0;
    for (std::size_t i = 0; i < out.size() && i <= keep;) {
        cut = i;
        i += out[i] == '%' ? 3 : 1;
    }
    return out.substr(0, cut) + hash;
}

class FileStore final : public LocalStore {
public:
    FileStore(std::string name, const fs::path& folder, FileStoreFaults faults)
        : name_(std::move(name)),
          folder_(folder),
          file_(folder / (fileStem(name_) + ".json")),
          backup_(file_.string() + ".bak"),
          temp_(file_.string() + ".tmp"),
          faults_(std::move(faults)) {
        load();
    }

    const std::string& name() const override { return name_; }
    StoreValue& data() override { return data_; }
    std::size_t size() const override { return storeSize(data_); }
    bool persistent() const override { return persistent_; }

    bool flush() override {
        if (!persistent_) return fail("lives in memory only and cannot be written");
        if (!data_.isMap()) return fail("its data is not a map and cannot be written");
        if (const std::string e = writeSynced(temp_, storeToJson(data_)); !e.empty()) return fail(e);
        if (faults_.beforeReplace && !faults_.beforeReplace()) return fail("flush stopped before the file was replaced");
        if (fileIsGood_) keepBackup();
        std::error_code ec;
        fs::rename(temp_, file_, ec);
        if (ec) {
            std::error_code ignored;
            fs::remove(temp_, ignored);
            return fail("cannot replace " + file_.string() + ": " + ec.message());
        }
        fileIsGood_ = true;
        if (const std::string e = syncFolder(folder_); !e.empty()) return fail(e);
        return true;
    }

    bool fallBackToBackup() override {
        const Source was = source_;
        source_ = Source::none;
        if (was == Source::backup) {
            return fail("the backup " + backup_.string() + " holds no usable record either");
        }
        if (was == Source::none) return false;
        // The unusable file must never be kept as the backup: it stays until the next flush
        // writes over it, so a crash before then finds it, and the backup, again.
        fileIsGood_ = false;
        if (loadFrom(backup_)) {
            source_ = Source::backup;
            fail("the record in " + file_.string() + " is unusable; started from the backup " + backup_.string());
            return true;
        }
        return fail("the record in " + file_.string() + " is unusable and there is no backup to start from");
    }

    bool clear() override {
        data_ = StoreValue::map();
        if (!persistent_) return true;
        std::error_code ec;
        // The file being cleared was good, so it becomes the backup rather than being lost.
        if (fileIsGood_) {
            fs::rename(file_, backup_, ec);
        } else {
            fs::remove(file_, ec);
        }
        if (ec && ec != std::errc::no_such_file_or_directory) {
            return fail("cannot remove " + file_.string() + ": " + ec.message());
        }
        fileIsGood_ = false;
        return true;
    }

private:
    bool fail(const std::string& why) const {
        trace("store " + name_ + ": " + why);
        return false;
    }

    void load() {
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec || !fs::is_directory(folder_, ec)) {
            persistent_ = false;
            fail("cannot use the folder " + folder_.string() + "; the store lives in memory only");
            return;
        }
        if (loadFrom(file_)) {
            fileIsGood_ = true;
            source_ = Source::file;
            return;
        }
        if (loadFrom(backup_)) {
            source_ = Source::backup;
            fail("started from the backup " + backup_.string());
        }
    }

    // True when `file` was read; a file that exists but cannot be read or parsed is moved aside, or,
    // when even that fails, the store stops writing so that the file is never overwritten.
    bool loadFrom(const fs::path& file) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(file, ec))) return false;
        std::string error;
        const std::optional<std::string> text = readWholeFile(file, error);
        if (text) {
            if (std::optional<StoreValue> parsed = storeFromJson(*text)) {
                data_ = std::move(*parsed);
                return true;
            }
            error = "cannot parse " + file.string();
        }
        fail(error);
        if (const std::optional<fs::path> aside = moveAside(file, "unreadable", error)) {
            fail("moved " + file.string() + " aside to " + aside->string());
        } else {
            persistent_ = false;
            fail(error + "; the store lives in memory only");
        }
        return false;
    }

    // The file about to be replaced becomes the backup. A hard link makes that cheap; a copy serves
    // where links are not supported. A failure costs only the backup, so the flush goes on.
    void keepBackup() const {
        const fs::path next = backup_.string() + ".tmp";
        std::error_code ec;
        fs::remove(next, ec);
        fs::create_hard_link(file_, next, ec);
        if (ec) fs::copy_file(file_, next, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(next, backup_, ec);
        if (ec) fail("cannot keep the backup " + backup_.string() + ": " + ec.message());
    }

    std::string name_;
    fs::path folder_;
    fs::path file_;
    fs::path backup_;
    fs::path temp_;
    FileStoreFaults faults_;
    StoreValue data_ = StoreValue::map();
    bool persistent_ = true;
    // The file on disk is one this store read or wrote, so it is fit to become the backup.
    bool fileIsGood_ = false;
    // Where the data was read from, while its owner has not yet found it unusable.
    enum class Source { none, file, backup };
    Source source_ = Source::none;
};

class FileStores final : public StoreService {
public:
    FileStores(fs::path folder, FileStoreFaults faults) : folder_(std::move(folder)), faults_(std::move(faults)) {}

    // A store still open is handed out again, so two holders never write over each other's data.
    std::shared_ptr<LocalStore> open(const std::string& name) override {
        std::weak_ptr<LocalStore>& slot = open_[name];
        if (std::shared_ptr<LocalStore> store = slot.lock()) return store;
        auto store = std::make_shared<FileStore>(name, folder_, faults_);
        slot = store;
        return store;
    }

    bool flushAll() override {
        bool ok = true;
        for (auto& [name, slot] : open_) {
            if (std::shared_ptr<LocalStore> store = slot.lock()) ok = store->flush() && ok;
        }
        return ok;
    }

private:
    fs::path folder_;
    FileStoreFaults faults_;
    std::map<std::string, std::weak_ptr<LocalStore>> open_;
};

}  // namespace

std::unique_ptr<StoreService> makeFileStores(fs::path folder, FileStoreFaults faults) {
    return std::make_unique<FileStores>(std::move(folder), std::move(faults));
}

}  // namespace rt
