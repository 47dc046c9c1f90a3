#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace appcore {

// The first scene's display of how the present bundle is getting on.
class AssetBundleLoadingProgressBar : public Component {
 public:
  using TextLookup = std::function<std::string(const std::string& key)>;

  // Follows the `ResourceLoader` until `UnInit`.
  void Init(TextLookup getLanguage);
  void UnInit();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  void OnProgress(float progress);
  void OnStartDownloadingManifest();
  void OnDownloading(float bytesPerSecond, uint64_t downloaded, uint64_t expected);

  Ref<Slider> _downloadedProgressBar;
  Ref<Label> _downloadedPercentText, _downloadSpeed, _downloadedFileSizeText;

  TextLookup m_getLanguage;
  double m_lastRecordNetworkSpeedTime = -1;
  Subscriptions m_loaderEvents;
};

}  // namespace appcore
