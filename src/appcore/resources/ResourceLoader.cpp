/*
 * Resolves resource paths to bundles, mounts a cached bundle when something in it is asked for,
 * and unloads bundles by name. The path map is filled from mounted bundles but outlives their
 * unloading, which lets `Prepare` find an unloaded bundle and mount it again through the manifest.
 */
#include "appcore/resources/ResourceLoader.h"

#include <algorithm>

#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "engine/assets/Resources.h"
#include "engine/services/DataFolders.h"

namespace appcore {
namespace {

std::string WithForwardSlashes(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

}  // namespace

std::string ResourceLoader::BuildTarget() { return Resources::Read("Platform").value_or(""); }

std::filesystem::path ResourceLoader::LocalCachedPath() { return DataFolders::BundleCache(); }

std::string ResourceLoader::BundleOf(std::string_view assetPath) const {
  const auto found = m_assetsMap.find(WithForwardSlashes(assetPath));
  return found != m_assetsMap.end() ? found->second : std::string();
}

bool ResourceLoader::IsLoaded(const std::string& assetBundleName) const {
  return std::ranges::find(m_loadedBundles, assetBundleName, &Bundle::Name) != m_loadedBundles.end();
}

std::optional<std::string> ResourceLoader::Prepare(std::string_view assetPath) {
  const std::string path = WithForwardSlashes(assetPath), name = BundleOf(path);
  // Without a bundle in the map the path is passed on unchanged, and the type's own `Load` decides
  // whether it exists.
  if (name.empty() || IsLoaded(name)) return path;

  const auto version = std::ranges::find(m_manifest, name, &BundleVerInfo::name);
  if (version == m_manifest.end()) {
    Logger::LogWarning("{0} Don't Find AssetBundle", path);
    return std::nullopt;
  }
  // `Open` deletes a copy that fails, so later requests for it also come back empty until a new
  // pass fetches the bundle.
  auto bundle = BundleCache(LocalCachedPath()).Open(*version);
  if (!bundle) return std::nullopt;
  m_loadedBundles.push_back(std::move(bundle));
  return path;
}

void ResourceLoader::GenAssetsPathMap() {
  for (const auto& bundle : m_loadedBundles) {
    // `emplace` keeps an existing entry: if two bundles hold the same path, the one loaded first
    // serves it.
    for (const std::string& asset : bundle->AssetNames())
      if (const auto path = Resources::PathOfAsset(asset)) m_assetsMap.emplace(*path, bundle->Name());
  }
}

void ResourceLoader::UnloadBundleAndAllLoadedObjects(const std::string& assetBundleName) {
  const std::string name = assetBundleName;  // the caller's text may die with the objects
  if (!IsLoaded(name)) return;
  OnAssetBundleUnload(name);
  // The list is searched afresh after the event, so a handler may change it without leaving a
  // stale position.
  std::erase_if(m_loadedBundles, [&](const auto& bundle) { return bundle->Name() == name; });
}

void ResourceLoader::Stop() {
  // The pass ends first, so that none of its steps mounts another bundle once the list is emptied,
  // last loaded first.
  m_pass.Clear();
  m_failedPasses = 0;
  m_retryAt = {};
  m_manifest.clear();
  while (!m_loadedBundles.empty()) UnloadBundleAndAllLoadedObjects(m_loadedBundles.back()->Name());
  m_assetsMap.clear();
}

}  // namespace appcore
