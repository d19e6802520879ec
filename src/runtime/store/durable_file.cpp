/*
 * Wraps POSIX and standard library file calls so that a caller can replace a file without a
 * half-written one taking its place. The caller writes a new file with writeSynced, renames it
 * over the old one, then calls syncFolder to make the rename last; FileStore::flush follows that
 * order. Failure texts carry the system's reason where there is one.
 */
#include "runtime/store/durable_file.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace rt {
namespace {

namespace fs = std::filesystem;

// Reads errno, so call it straight after the failing system call, before anything else can
// overwrite it.
std::string systemError(std::string_view what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen; false when it failed.
    bool close() {
        // The field is cleared first so that the destructor can't close the same number again,
        // even after a failure; by then it might belong to another file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string dateStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "not a readable file: " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || !text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return std::move(text).str();
}

namespace {

std::string writeAndSync(Descriptor& fd, const fs::path& file, std::string_view text) {
    while (!text.empty()) {
        // A write may take only part of the text, say 4 of 10 bytes; the loop then goes on with
        // the other 6. One interrupted by a signal is simply tried again.
        const ssize_t n = ::write(fd.get(), text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return systemError("cannot write", file);
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd.get()) != 0) return systemError("cannot sync", file);
    if (!fd.close()) return systemError("cannot close", file);
    return {};
}

}  // namespace

std::string writeSynced(const fs::path& file, std::string_view text) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return systemError("cannot create", file);
    std::string error = writeAndSync(fd, file, text);
    // A part-written file would only take up the space the next write needs.
    if (!error.empty()) ::unlink(file.c_str());
    return error;
}

std::string syncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return systemError("cannot open folder", folder);
    if (::fsync(fd.get()) != 0) return systemError("cannot sync folder", folder);
    return {};
}

std::optional<fs::path> moveAside(const fs::path& file, std::string_view tag, std::string& error) {
    const std::string base = file.string() + "." + std::string(tag) + "-" + dateStamp();
    std::error_code ec;
    // The stamp counts whole seconds, so a second move within the same second finds the name taken
    // and tries the suffix -2, then -3, up to -999.
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        // Looks at a link itself, so a dangling one also counts as taken; rename would silently
        // replace it.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        fs::rename(file, target, ec);
        if (ec) {
            error = "cannot move " + file.string() + " aside: " + ec.message();
            return std::nullopt;
        }
        return target;
    }
    error = "no free name to move " + file.string() + " aside";
    return std::nullopt;
}

}  // namespace rt
