#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/Namespaces.h"

namespace common {

enum class FileAccess { Everyone, OwnerOnly };

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file, creating its folder, so that a crash leaves the old content or the new and never a mixture.
// Throws on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         FileAccess access = FileAccess::Everyone);

}  // namespace common
