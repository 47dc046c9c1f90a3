/*
 * Keeps, for each resource path, the list of assets that serve it in the order they were added, so
 * a lookup answers with the earliest one still listed. Remove takes out one entry per name and
 * relies on that name having been added before. Both changes raise the revision, even for an empty
 * list.
 */
#include "engine/assets/ResourceIndex.h"

#include <algorithm>
#include <map>

#include "engine/assets/Resources.h"

namespace engine::ResourceIndex {
namespace {

struct Index {
  std::map<std::string, std::vector<std::string>, std::less<>> Assets;
  uint64_t Revision = 1;
};

Index& TheIndex() {
  // Never destroyed: bundles with static owners unmount during exit, in any order.
  union Immortal {
    Index Value{};
    Immortal() {}
    ~Immortal() {}
  };
  static Immortal index;
  return index.Value;
}

}  // namespace

void Add(const std::vector<std::string>& assetNames) {
  for (const auto& name : assetNames)
    if (const auto path = Resources::PathOfAsset(name)) TheIndex().Assets[*path].push_back(name);
  ++TheIndex().Revision;
}

void Remove(const std::vector<std::string>& assetNames) {
  auto& assets = TheIndex().Assets;
  for (const auto& name : assetNames) {
    const auto path = Resources::PathOfAsset(name);
    if (!path) continue;
    auto& candidates = assets.at(*path);
    candidates.erase(std::ranges::find(candidates, name));
    // An emptied list must not stay: AssetAt takes the front of whatever list it finds, and
    // PathsUnder would still report the path.
    if (candidates.empty()) assets.erase(*path);
  }
  ++TheIndex().Revision;
}

std::optional<std::string> AssetAt(std::string_view path) {
  const auto found = TheIndex().Assets.find(path);
  if (found == TheIndex().Assets.end()) return std::nullopt;
  return found->second.front();
}

std::vector<std::string> PathsUnder(std::string_view folder) {
  // The slash keeps "Art" from matching "Artwork/Fox"; an empty folder gives an empty prefix,
  // which every path starts with.
  const auto prefix = folder.empty() ? std::string() : std::string(folder) + '/';
  std::vector<std::string> paths;
  for (const auto& [path, assets] : TheIndex().Assets)
    if (path.starts_with(prefix)) paths.push_back(path);
  return paths;
}

uint64_t Revision() { return TheIndex().Revision; }

}  // namespace engine::ResourceIndex
