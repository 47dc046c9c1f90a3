#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the package and the mounted bundles hold, by resource path: a file's place under content/
// without its extension ("Config/Misc", "Views/Lobby/UILobbyView"). Main thread only.
namespace engine::Resources {

inline constexpr std::string_view AssetPrefix = "Assets/Resource/";
// The URL of content/ itself, which is also the import path of the Kit.
inline constexpr std::string_view RootUrl = "qrc:/Assets/Resource";

bool Exists(std::string_view path);
// "qrc:/Assets/Resource/Views/Lobby/UILobbyView.qml", or empty when there is no such resource.
std::string Url(std::string_view path);
// The resource's text or bytes.
std::optional<std::string> Read(std::string_view path);
// The paths anywhere below a folder (all of them for ""), in ordinal order. An extension such as
// ".qml" keeps only the resources of that kind.
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

// The path that an asset serves; none for an asset outside AssetPrefix.
std::optional<std::string> PathOfAsset(std::string_view assetName);

// Where the build puts the packed content: content/ beside the program's own folder.
std::filesystem::path PackedFolder();
// The bundles that come with the package, and their manifest.
std::filesystem::path StreamingAssetsFolder();

// Mounts the package (the Kit and the first scene) for the rest of the run, once. Throws when it is
// missing.
void MountPackage();
// Mounts the package and every bundle straight from the build, for tests and the gallery.
void MountAll();
// Drops the bundles of MountAll, for a test that fetches them as the game does.
void UnmountBundles();

}  // namespace engine::Resources
