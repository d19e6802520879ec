#pragma once
// The local stores of a run: files in the data folder, or memory only when there is no folder.

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/store/local_store.h"

namespace rt {

// Makes `folder` when it is missing. Null, with `error` set, when it cannot be used as a folder.
std::unique_ptr<StoreService> openDataStores(const std::filesystem::path& folder, std::string& error);

}  // namespace rt
