#include "appcore/resources/bundles/BundleCache.h"

#include "common/util/Files.h"

namespace appcore {

namespace fs = std::filesystem;

fs::path BundleCache::Marker(const BundleVerInfo& bundle) const {
  return VersionFolder(bundle) / std::to_string(bundle.crc);
}

bool BundleCache::Has(const BundleVerInfo& bundle) const {
  std::error_code ignored;
  return fs::is_regular_file(DataPath(bundle), ignored) && fs::is_directory(Marker(bundle), ignored);
}

std::unique_ptr<Bundle> BundleCache::Open(const BundleVerInfo& bundle) const {
  auto data = ReadFile(DataPath(bundle));
  auto opened = data && bundle.Matches(*data) ? Bundle::Mount(bundle.name, std::move(*data)) : nullptr;
  if (!opened) Delete(bundle);
  return opened;
}

bool BundleCache::Store(const BundleVerInfo& bundle, std::string_view data) const {
  if (!bundle.Matches(data)) return false;
  Delete(bundle);
  WriteFileAtomically(DataPath(bundle), data);
  fs::create_directory(Marker(bundle));
  return true;
}

void BundleCache::Delete(const BundleVerInfo& bundle) const {
  std::error_code ignored;
  fs::remove_all(m_folder / bundle.name, ignored);
}

}  // namespace appcore
