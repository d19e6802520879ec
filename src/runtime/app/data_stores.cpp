/*
 * Chooses memory stores for an empty folder path and file stores otherwise.
 */
#include "runtime/app/data_stores.h"

namespace rt {

std::unique_ptr<StoreService> openDataStores(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) return makeMemoryStores();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This check decides, not the result of the creation: a folder that already stood there is
    // fine.
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "data folder " + folder.string() + " cannot be used as a folder";
        return nullptr;
    }
    return makeFileStores(folder);
}

}  // namespace rt
