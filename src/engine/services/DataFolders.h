#pragma once

#include <filesystem>
#include <string_view>

#include "common/core/Namespaces.h"

// Where one profile keeps its files. Whoever writes there creates the folders.
namespace engine::DataFolders {

// Until this is called, it is "twinpath" in the user's XDG data folder.
void SetPersistent(const std::filesystem::path& folder);

std::filesystem::path Persistent();
// Creates the folder, and proves that files can be written in it. Throws with one line that says what is wrong. Before
// the first layout is built, so that the layouts compiled and the sprites painted from now on are kept in this
// profile's cache.
void Prepare();
// For the owner of a file, before it first reads it: removes the drafts that a save cut short by a kill left behind.
void ClearDrafts(const std::filesystem::path& file);
// Keeps a file that cannot be read as FILE.damaged (or .damaged.2, and so on, never over an earlier copy), and warns
// where it is kept and what follows for the player.
void SetAsideDamaged(const std::filesystem::path& file, std::string_view consequence);

inline std::filesystem::path TemporaryCache() { return Persistent() / "Cache" / "Temp"; }
inline std::filesystem::path BundleCache() { return Persistent() / "Cache" / "Bundles"; }
inline std::filesystem::path LayoutCache() { return Persistent() / "Cache" / "Layouts"; }
inline std::filesystem::path SpriteCache() { return Persistent() / "Cache" / "Sprites"; }

}  // namespace engine::DataFolders
