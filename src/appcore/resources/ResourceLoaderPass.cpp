// The loading pass of `ResourceLoader`: unpack, fetch the manifest, then take the bundles one by one.

#include "appcore/resources/ResourceLoader.h"

#include <algorithm>

#include "appcore/resources/bundles/BundleDownload.h"
#include "appcore/resources/bundles/FileDownloadSpeendCal.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "common/util/Files.h"
#include "engine/assets/Resources.h"
#include "engine/services/StoredSettings.h"

namespace appcore {
namespace {

const std::string UnpackedKey = "Decompressor_From_StremingAssets";
constexpr int64_t ManifestTimeoutMs = 30'000;
constexpr int32_t SpeedWindowSeconds = 2;

// A second after the first failure, doubling up to a minute.
TimeSpan RetryDelay(int32_t failedPasses) {
  return TimeSpan::FromSeconds(std::min(1 << std::min(failedPasses - 1, 6), 60));
}

}  // namespace

void ResourceLoader::CheckVersion(std::string remote, int32_t zeroDownloadSpeedTimeOutSec) {
  m_pass.Clear();
  StartRoutine(m_pass, RunPass(remote + '/' + BuildTarget(), std::max(zeroDownloadSpeedTimeOutSec, 1) * int64_t{1000}));
}

Routine ResourceLoader::RunPass(std::string folderUrl, int64_t stallLimitMs) {
  if (const TimeSpan due = m_retryAt; Clock::Monotonic() < due) {
    Logger::LogInfo("The resources are fetched again in {0:F1} s", (due - Clock::Monotonic()).TotalSeconds());
    co_await Until([due] { return Clock::Monotonic() >= due; });
  }
  std::optional<std::string> error;
  try {
    co_await Unpack();
    co_await DownloadManifest(folderUrl);
    co_await LoadBundles(folderUrl, stallLimitMs);
    GenAssetsPathMap();
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Also before an error: its handler starts the next pass, and the two must not recurse.
  co_await NextFrame();
  // A failure that persists, such as a bundle that never matches, is not fetched again and again.
  m_failedPasses = error ? m_failedPasses + 1 : 0;
  m_retryAt = error ? Clock::Monotonic() + RetryDelay(m_failedPasses) : TimeSpan{};
  if (error) {
    OnError(*error);
  } else {
    OnSuccess();
  }
}

Routine ResourceLoader::Unpack() {
  const auto folder = Resources::StreamingAssetsFolder();
  const bool due = StoredSettings::GetInt(UnpackedKey) == 0 || !std::filesystem::exists(LocalCachedPath());
  const auto manifest = due ? ReadFile(folder / ManifestFileName) : std::nullopt;
  std::vector<BundleVerInfo> bundles;
  bool unpacked = manifest && TryAndLog([&] {
                    bundles = ParseManifest(*manifest);
                    CreateFolders(LocalCachedPath());
                  });

  if (unpacked) {
    const auto total = int32_t(bundles.size());
    for (int32_t i = 0; i < total; ++i) {
      DecompressTotalFileChanged(i, total);
      DecompressProgressChanged(0);
      co_await NextFrame();
      unpacked &= TryAndLog([&] {
        if (!BundleCache(LocalCachedPath()).Store(bundles[i], ReadFile(folder / bundles[i].name).value_or("")))
          throw FormatError("The package's bundle " + bundles[i].name + " is damaged");
      });
      DecompressProgressChanged(1);
    }
    DecompressTotalFileChanged(total, total);
  }
  if (unpacked) {
    StoredSettings::SetInt(UnpackedKey, 1);
    StoredSettings::Save();
  }
  DecompressCompleted(unpacked);
}

Routine ResourceLoader::DownloadManifest(std::string folderUrl) {
  if (!IsTrustedResourceUrl(folderUrl)) throw std::runtime_error("Resources must come over https or from this machine");
  OnStartDownloadingManifest();
  const BundleDownload download(Format("{0}/{1}", folderUrl, ManifestFileName));
  for (const Stopwatch waited; !download.IsDone();) {
    if (waited.ElapsedMilliseconds() >= ManifestTimeoutMs) throw std::runtime_error("Request timeout");
    co_await NextFrame();
  }
  const std::string& text = download.Data();
  OnDownloadedManifest();
  const auto previous = std::exchange(m_manifest, ParseManifest(text));

  // A bundle that an earlier pass mounted must not be mixed with those of a newer manifest.
  for (const BundleVerInfo& version : previous)
    if (std::ranges::find(m_manifest, version) == m_manifest.end()) UnloadBundleAndAllLoadedObjects(version.name);
}

Routine ResourceLoader::LoadBundles(std::string folderUrl, int64_t stallLimitMs) {
  const BundleCache cache(LocalCachedPath());
  const auto bundles = m_manifest;
  const auto total = int32_t(bundles.size());
  for (int32_t done = 0; done < total; ++done) {
    const BundleVerInfo& bundle = bundles[done];
    bool sizeKnown = false;
    if (!IsLoaded(bundle.name)) {
      OnProgressChanged(0);
      OnFilesProgressChanged(done, total, false);
      const bool cached = cache.Has(bundle);
      if (cached) {
        // It is only mapped, so the cached bundles all mount in the same frame.
        Logger::LogInfo("load asset bundle from local : {0} ,crc = {1}", cache.DataPath(bundle), bundle.crc);
      } else {
        cache.Delete(bundle);
        BundleDownload download(folderUrl + '/' + bundle.name, cache.DraftPath(bundle));
        Logger::LogInfo("load asset bundle from remote : {0} ,crc = {1}", download.Url(), bundle.crc);
        const Action announce = [&] {
          if (!std::exchange(sizeKnown, true)) TryAndLog([&] { OnFilesProgressChanged(done, total, true); });
        };
        try {
          co_await Watch(download, stallLimitMs, announce);
          download.Data();  // throws what went wrong
        } catch (...) {
          cache.Delete(bundle);
          throw;
        }
        cache.Store(bundle, ReadFile(cache.DraftPath(bundle)).value_or(""));
      }
      OnProgressChanged(1);
      auto opened = cache.Open(bundle);
      // A damaged copy in the cache, which `Open` has removed, is fetched again at once: failing the pass would wait
      // longer for each damaged bundle than for the one before.
      if (!opened && cached) {
        Logger::LogInfo("The cached bundle {0} is damaged: it is fetched again", bundle.name);
        --done;
        continue;
      }
      if (!opened) throw std::runtime_error("load bundle is null");
      m_loadedBundles.push_back(std::move(opened));
    }
    OnFilesProgressChanged(done + 1, total, sizeKnown);
  }
}

Routine ResourceLoader::Watch(BundleDownload& download, int64_t stallLimitMs, Action onSizeKnown) {
  FileDownloadSpeendCal meter(SpeedWindowSeconds);
  Stopwatch stalled;
  for (bool done = false; !done;) {
    co_await NextFrame();
    done = download.IsDone();
    if (download.ExpectedBytes() > 0) onSizeKnown();
    meter.UpdateDownloadBytes(Clock::Monotonic(), download.DownloadedBytes());
    OnDownloading(download.Url(), meter.Speed(), download.DownloadedBytes(), download.ExpectedBytes());
    if (meter.Speed() > 0) stalled.Restart();
    if (!done && stalled.ElapsedMilliseconds() >= stallLimitMs) {
      Logger::LogWarning("timeout load from url : {0}", download.Url());
      throw std::runtime_error("Request aborted");
    }
    OnProgressChanged(download.Progress());
  }
}

}  // namespace appcore
