#include "appcore/resources/bundles/BundleCache.h"

#include "common/core/log/Logger.h"
#include "common/util/Files.h"

namespace appcore {

namespace fs = std::filesystem;

namespace {

// The size of a file and the time that it was written; empty when it cannot be read.
std::string Stamp(const fs::path& file) {
  std::error_code fault;
  const auto size = fs::file_size(file, fault);
  const auto written = fault ? fs::file_time_type() : fs::last_write_time(file, fault);
  return fault ? std::string() : std::to_string(size) + ' ' + std::to_string(written.time_since_epoch().count());
}

}  // namespace

fs::path BundleCache::Marker(const BundleVerInfo& bundle) const {
  return VersionFolder(bundle) / std::to_string(bundle.crc);
}

bool BundleCache::Has(const BundleVerInfo& bundle) const {
  std::error_code ignored;
  return fs::is_regular_file(DataPath(bundle), ignored) && fs::is_directory(Marker(bundle), ignored);
}

// Checking a bundle whole costs its reading, a CRC and an MD5 at every launch, so it is done when the bundle is written
// and again only when its size or time has changed since.
std::unique_ptr<Bundle> BundleCache::Open(const BundleVerInfo& bundle) const {
  const fs::path path = DataPath(bundle);
  const std::string stamp = Stamp(path);
  if (stamp.empty() || ReadFile(CheckedPath(bundle)) != stamp) {
    const auto data = ReadFile(path);
    if (!data || !Check(bundle, *data)) {
      Delete(bundle);
      return nullptr;
    }
    WriteFileAtomically(CheckedPath(bundle), stamp);
  }
  auto opened = Bundle::MountFile(path, bundle.name);
  if (!opened) {
    Logger::LogWarning("The bundle {0} does not mount", bundle.name);
    Delete(bundle);
  }
  return opened;
}

bool BundleCache::Store(const BundleVerInfo& bundle, std::string_view data) const {
  if (!Check(bundle, data)) return false;
  Delete(bundle);
  WriteFileAtomically(DataPath(bundle), data);
  CreateFolders(Marker(bundle));
  WriteFileAtomically(CheckedPath(bundle), Stamp(DataPath(bundle)));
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
