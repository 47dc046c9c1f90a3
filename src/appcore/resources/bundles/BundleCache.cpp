#include "appcore/resources/bundles/BundleCache.h"

#include "common/core/log/Logger.h"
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
  auto opened = data && Check(bundle, *data) ? Bundle::Mount(bundle.name, std::move(*data)) : nullptr;
  if (!opened) Delete(bundle);
  return opened;
}

bool BundleCache::Store(const BundleVerInfo& bundle, std::string_view data) const {
  if (!Check(bundle, data)) return false;
  Delete(bundle);
  WriteFileAtomically(DataPath(bundle), data);
  fs::create_directory(Marker(bundle));
  return true;
}

bool BundleCache::Check(const BundleVerInfo& bundle, std::string_view data) {
  const auto mismatch = bundle.Mismatch(data);
  if (mismatch) Logger::LogWarning("The bundle {0} does not match the manifest: {1}", bundle.name, *mismatch);
  return !mismatch;
}

void BundleCache::Delete(const BundleVerInfo& bundle) const {
  std::error_code ignored;
  fs::remove_all(m_folder / bundle.name, ignored);
}

}  // namespace appcore
