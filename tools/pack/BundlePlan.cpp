/*
 * Reads the plan that assigns content folders to bundles, and finds an asset's bundle by its
 * nearest listed folder.
 */
#include "pack/BundlePlan.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace pack {

BundlePlan::BundlePlan(const fs::path& contentRoot) {
  const auto plan = nlohmann::ordered_json::parse(ReadWhole(contentRoot / PlanFile));
  m_platform = plan.at("Platform");
  for (const auto& [name, bundle] : plan.at("Bundles").items()) {
    // A folder listed under two bundles goes to the one later in the plan.
    for (const auto& folder : bundle.at("Folders")) m_bundleOfFolder[folder.get<std::string>()] = name;
    if (bundle.value("Preinstalled", false)) m_preinstalled.insert(name);
    if (bundle.value("Unloadable", false)) m_unloadable.insert(name);
  }
}

std::string BundlePlan::BundleOf(const fs::path& asset) const {
  if (!asset.has_parent_path()) return std::string(PackageName);
  // Goes from the innermost folder outwards, so "Art/Icons" wins over "Art" for
  // "Art/Icons/Star.png". The path must be relative: the parent of "/" is "/" again, and the loop
  // would not end.
  for (auto folder = asset.parent_path(); !folder.empty(); folder = folder.parent_path())
    if (const auto found = m_bundleOfFolder.find(folder); found != m_bundleOfFolder.end()) return found->second;
  // Without a listed folder the top folder names the bundle, in lower case: "Audio/Hit.wav" falls
  // to "audio".
  std::string name = *asset.begin();
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

}  // namespace pack
