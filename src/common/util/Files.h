#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Namespaces.h"

namespace common {

enum class FileAccess { Everyone, OwnerOnly };

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file, creating its folder, so that a crash leaves the old content or the new and never a mixture.
// Throws on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         FileAccess access = FileAccess::Everyone);

// Removes the drafts of the file that a writer ended in the middle of `WriteFileAtomically` left behind, once they are
// older than any save can take. A draft may be incomplete, so it is never read. Returns the files removed.
std::vector<std::filesystem::path> RemoveStaleDrafts(const std::filesystem::path& file);

}  // namespace common
