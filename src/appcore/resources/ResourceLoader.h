#pragma once

#include <map>
#include <optional>

#include "appcore/resources/bundles/BundleCache.h"
#include "common/core/Singleton.h"
#include "common/core/time/TimeSpan.h"
#include "engine/scene/Routine.h"

namespace appcore {

class BundleDownload;

// Brings every bundle of the resource server's manifest into the cache and mounts it, and afterwards serves resources
// by path. Screens unload their bundles as they close; the next request mounts them again. Main thread only.
class ResourceLoader : public Singleton<ResourceLoader> {
 public:
  // Unpacking the package's own bundles: (done, total), the share of the present file, and whether it ran and
  // succeeded.
  Event<int32_t, int32_t> DecompressTotalFileChanged;
  Event<float> DecompressProgressChanged;
  Event<bool> DecompressCompleted;

  Event<> OnStartDownloadingManifest;
  Event<> OnDownloadedManifest;
  // (done, total, from the network)
  Event<int32_t, int32_t, bool> OnFilesProgressChanged;
  Event<float> OnProgressChanged;
  // (address, bytes a second, bytes downloaded, bytes expected or 0)
  Event<const std::string&, float, uint64_t, uint64_t> OnDownloading;
  // Each ends the pass. A handler may call `CheckVersion` again.
  Event<const std::string&> OnError;
  Event<> OnSuccess;

  // Passes the bundle's name, while it is still mounted.
  Event<const std::string&> OnAssetBundleUnload;

  // The platform's folder on the resource server.
  static std::string BuildTarget();
  static std::filesystem::path LocalCachedPath();

  // Begins a pass over several frames, in place of any that is running. A download that stands still for the time-out
  // (at least a second) fails. After a failed pass the next one waits, a second at first and up to a minute.
  void CheckVersion(std::string remote, int32_t zeroDownloadSpeedTimeOutSec);

  // T is `TextAsset`, `TemplateAsset`, `SpriteAtlas` or `AudioClip`. Null when there is no such resource.
  template <class T>
  Shared<T> Load(std::string_view assetPath) {
    const auto path = Prepare(assetPath);
    return path ? T::Load(*path) : nullptr;
  }
  // Empty for a resource of the package, and for none.
  std::string BundleOf(std::string_view assetPath) const;

  bool IsLoaded(const std::string& assetBundleName) const;
  void UnloadBundleAndAllLoadedObjects(const std::string& assetBundleName);
  // Ends the pass, unloads every bundle and forgets the manifest: for the exit.
  void Stop();

 private:
  // Mounts the bundle that holds the path, if need be, and answers the path with forward slashes.
  std::optional<std::string> Prepare(std::string_view assetPath);
  void GenAssetsPathMap();

  // The steps of a pass throw to end it.
  Routine RunPass(std::string folderUrl, int64_t stallLimitMs);
  Routine Unpack();
  Routine DownloadManifest(std::string folderUrl);
  Routine LoadBundles(std::string folderUrl, int64_t stallLimitMs);
  Routine Watch(BundleDownload& download, int64_t stallLimitMs, Action onSizeKnown);

  std::vector<std::unique_ptr<Bundle>> m_loadedBundles;         // in the order of loading
  std::map<std::string, std::string, std::less<>> m_assetsMap;  // resource path to bundle name
  std::vector<BundleVerInfo> m_manifest;
  Subscriptions m_pass;
  int32_t m_failedPasses = 0;  // in a row
  TimeSpan m_retryAt;          // no pass begins before it
};

}  // namespace appcore
