#pragma once

#include <filesystem>

#include "common/core/Namespaces.h"

// Where one profile keeps its files. Whoever writes there creates the folders.
namespace engine::DataFolders {

// Until this is called, it is "twinpath" in the user's XDG data folder.
void SetPersistent(const std::filesystem::path& folder);

std::filesystem::path Persistent();
// Creates the folder, and proves that files can be written in it. Throws with one line that says what is wrong.
void Prepare();
inline std::filesystem::path TemporaryCache() { return Persistent() / "Cache" / "Temp"; }
inline std::filesystem::path BundleCache() { return Persistent() / "Cache" / "Bundles"; }

}  // namespace engine::DataFolders
