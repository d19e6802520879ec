#pragma once
// The file operations under the stores. Each reports failure as an error text (empty on success)
// and never throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Whole contents of a file; nothing when it cannot be read. `error` says why.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& error);
// Creates or truncates `file`, writes `text` and syncs it to the disk; on failure the file is
// removed rather than left part-written.
std::string writeSynced(const std::filesystem::path& file, std::string_view text);
// Syncs a folder, so that renames inside it survive a power cut.
std::string syncFolder(const std::filesystem::path& folder);
// Moves `file` to a free name beside it that carries `tag` and today's date and time; the new
// path, or nothing when it could not be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view tag,
                                               std::string& error);

}  // namespace rt
