/*
 * Answers questions about resource paths by asking ResourceIndex for the asset name and reading
 * that asset through Qt's resource system. Results therefore depend on what is mounted at the time
 * of the call. MountAll mounts the package before anything else, because it must read the Platform
 * resource to find the folder of the other bundles.
 */
#include "engine/assets/Resources.h"

#include <QFile>
#include <QResource>
#include <stdexcept>

#include "engine/assets/Bundle.h"
#include "engine/assets/ResourceIndex.h"

namespace engine::Resources {
namespace {

std::unique_ptr<Bundle> MountBuilt(const std::filesystem::path& file) {
  auto bundle = Bundle::MountFile(file);
  if (!bundle) throw std::runtime_error("Cannot open " + file.string() + ": build the target 'content'");
  return bundle;
}

std::vector<std::unique_ptr<Bundle>>& BuiltBundles() {
  static std::vector<std::unique_ptr<Bundle>> bundles;
  return bundles;
}

}  // namespace

bool Exists(std::string_view path) { return ResourceIndex::AssetAt(path).has_value(); }

std::string Url(std::string_view path) {
  const auto asset = ResourceIndex::AssetAt(path);
  return asset ? "qrc:/" + *asset : std::string();
}

std::optional<std::string> Read(std::string_view path) {
  const auto asset = ResourceIndex::AssetAt(path);
  if (!asset) return std::nullopt;
  const QString name = QString::fromStdString(":/" + *asset);
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::string copy = file.readAll().toStdString();
  // The copy is what is used from now on; the file's pages need not stay in memory beside it.
  if (const QResource resource(name); resource.compressionAlgorithm() == QResource::NoCompression)
    Bundle::ReleaseCopied(resource.data(), static_cast<size_t>(resource.size()));
  return copy;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  auto paths = ResourceIndex::PathsUnder(folder);
  // Paths carry no extension, so the test is made on the URL, which ends with the asset's full
  // name. An empty extension keeps every path.
  std::erase_if(paths, [&](const auto& path) { return !Url(path).ends_with(extension); });
  return paths;
}

std::optional<std::string> PathOfAsset(std::string_view assetName) {
  if (!assetName.starts_with(AssetPrefix)) return std::nullopt;
  // "Assets/Resource/Config/Misc.json" becomes "Config/Misc". Only the last extension goes, so
  // "a.b.json" becomes "a.b".
  return std::filesystem::path(assetName.substr(AssetPrefix.size())).replace_extension().string();
}

std::filesystem::path PackedFolder() {
  // A program at /opt/game/bin/run gives /opt/game/content, whatever the working directory is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::filesystem::path StreamingAssetsFolder() { return PackedFolder() / "streaming"; }

// The static is initialised by the first call and later calls do nothing; if mounting throws, the
// next call tries again.
void MountPackage() { static const auto package = MountBuilt(PackedFolder() / "package"); }

void MountAll() {
  MountPackage();
  // While bundles are held a further call mounts nothing; after UnmountBundles the list is empty
  // and they are mounted anew.
  if (!BuiltBundles().empty()) return;
  const auto folder = PackedFolder() / "remote" / Read("Platform").value();
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!entry.path().has_extension()) BuiltBundles().push_back(MountBuilt(entry.path()));
}

void UnmountBundles() { BuiltBundles().clear(); }

}  // namespace engine::Resources
