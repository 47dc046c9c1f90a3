/*
 * Caches loaded objects by path, together with the bundle each came from, and drops them when the
 * loader reports that bundle unloaded.
 */
#include "appcore/resources/pools/ResourcePool.h"

namespace appcore {

ResourcePool::ResourcePool() {
  ResourceLoader::Instance().OnAssetBundleUnload.Add(this, &ResourcePool::AssetBundleUnload);
}

const std::any& ResourcePool::Find(std::string_view path, FunctionRef<std::any()> load) {
  static const std::any nothing;
  if (path.empty()) return nothing;
  auto& contexts = Instance().m_contexts;
  auto found = contexts.find(path);
  // The load runs before the entry is made, so one that throws leaves nothing behind and is tried
  // again next time.
  if (found == contexts.end())
    found = contexts.emplace(path, Context{load(), ResourceLoader::Instance().BundleOf(path)}).first;
  return found->second.Object;
}

void ResourcePool::AssetBundleUnload(const std::string& assetBundleName) {
  // Paths are gathered first because listeners may load resources and so change the map during the
  // walk.
  std::vector<std::string> paths;
  for (const auto& [path, context] : m_contexts)
    if (context.AssetBundleName == assetBundleName) paths.push_back(path);
  for (const std::string& path : paths) {
    m_contexts.erase(path);
    m_onUnload(path);
  }
}

}  // namespace appcore
