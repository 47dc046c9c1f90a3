#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Namespaces.h"

namespace common {

// Who may read what is written: its owner alone (folders 0700, files 0600), or everyone (0755 and 0644).
enum class FileAccess { Everyone, OwnerOnly };

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file, creating its folder, so that a crash leaves the old content or the new and never a mixture.
// Throws on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         FileAccess access = FileAccess::OwnerOnly);

// Creates the folder and each one above it that is missing, with the access given; those that exist keep theirs.
// Throws `std::filesystem::filesystem_error` on failure.
void CreateFolders(const std::filesystem::path& folder, FileAccess access = FileAccess::OwnerOnly);

// Opens the file for a stream to write, as `std::ofstream` does with `mode`, creating it for its owner alone; its
// folder must exist. A stream that could not open it is returned failed.
std::ofstream OpenOwnerOnly(const std::filesystem::path& file, std::ios::openmode mode);

// Takes from the folder, and from every file and folder in it, what others than the owner may do, as one that an
// earlier writer left open may hold what is private. Symbolic links are not followed. Returns whether all of it could
// be changed.
bool KeepToOwner(const std::filesystem::path& folder);

// Removes the drafts of the file that a writer ended in the middle of `WriteFileAtomically` left behind, once they are
// older than any save can take. A draft may be incomplete, so it is never read. Returns the files removed.
std::vector<std::filesystem::path> RemoveStaleDrafts(const std::filesystem::path& file);

}  // namespace common
