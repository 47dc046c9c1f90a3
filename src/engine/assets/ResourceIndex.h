#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which asset serves which resource path, over all mounted bundles. The first one mounted wins.
namespace engine::ResourceIndex {

void Add(const std::vector<std::string>& assetNames);
void Remove(const std::vector<std::string>& assetNames);

std::optional<std::string> AssetAt(std::string_view path);
std::vector<std::string> PathsUnder(std::string_view folder);

// Changes with every mount and unmount; caches compare it to learn that they are stale.
uint64_t Revision();

}  // namespace engine::ResourceIndex
