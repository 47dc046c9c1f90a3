#pragma once

#include <optional>
#include <set>

#include "pack/ContentFile.h"

namespace pack {

inline constexpr std::string_view PlanFile = "Bundles.json";
inline constexpr std::string_view PackageName = "package";

// content/Bundles.json: which bundle each asset goes to.
class BundlePlan {
 public:
  explicit BundlePlan(const fs::path& contentRoot);

  const std::string& Platform() const { return m_platform; }
  // The bundle that claims the nearest folder, else the top folder's name in lower case.
  std::string BundleOf(const fs::path& asset) const;
  bool IsPreinstalled(const std::string& bundle) const { return m_preinstalled.contains(bundle); }
  // Whether a screen unloads the bundle as it closes.
  bool IsUnloadable(const std::string& bundle) const { return m_unloadable.contains(bundle); }

 private:
  std::string m_platform;
  std::map<fs::path, std::string> m_bundleOfFolder;
  std::set<std::string> m_preinstalled, m_unloadable;
};

}  // namespace pack
