#pragma once

#include <filesystem>
#include <memory>

#include "appcore/resources/bundles/BundleManifest.h"
#include "engine/assets/Bundle.h"

namespace appcore {

// The bundles on this device: <name>/<hash>/__data, and beside it an empty folder named after the CRC, which marks that
// the data was written whole and passed its checks, and `__checked`, the size and time of the data when it last passed
// them whole.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  std::filesystem::path DataPath(const BundleVerInfo& bundle) const { return VersionFolder(bundle) / "__data"; }
  // Where a download is received; it goes with the bundle's other files.
  std::filesystem::path DraftPath(const BundleVerInfo& bundle) const { return m_folder / bundle.name / "__download"; }
  bool Has(const BundleVerInfo& bundle) const;

  // Mounts the data, checked again unless its size and time are those of its last check. A copy that fails, or no
  // longer mounts, is deleted, so that it is fetched anew.
  std::unique_ptr<Bundle> Open(const BundleVerInfo& bundle) const;
  // Replaces every version of the bundle, and removes the draft. Returns false for data that does not match, and logs
  // what differs; throws when it cannot write.
  bool Store(const BundleVerInfo& bundle, std::string_view data) const;
  void Delete(const BundleVerInfo& bundle) const;

 private:
  std::filesystem::path VersionFolder(const BundleVerInfo& bundle) const {
    return m_folder / bundle.name / bundle.hash;
  }
  std::filesystem::path Marker(const BundleVerInfo& bundle) const;
  std::filesystem::path CheckedPath(const BundleVerInfo& bundle) const { return VersionFolder(bundle) / "__checked"; }
  // Logs what differs.
  static bool Check(const BundleVerInfo& bundle, std::string_view data);

  std::filesystem::path m_folder;
};

}  // namespace appcore
