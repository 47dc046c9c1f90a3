/*
 * Turns the events of `ResourceLoader` into a slider and three labels. Unpacking and downloading
 * share one progress handler, which also reveals the display, while both ends of the manifest
 * download and an error hide it. The speed and size labels are written by the download handler
 * alone.
 */
#include "appcore/resources/AssetBundleLoadingProgressBar.h"

#include "appcore/resources/ResourceLoader.h"
#include "common/core/Format.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Frame.h"

namespace appcore {

COMPONENT(AssetBundleLoadingProgressBar, _downloadedProgressBar, _downloadedPercentText, _downloadSpeed,
          _downloadedFileSizeText);

void AssetBundleLoadingProgressBar::Init(TextLookup getLanguage) {
  using Self = AssetBundleLoadingProgressBar;
  // Drops earlier subscriptions, so that a second `Init` does not handle each event twice.
  UnInit();
  m_getLanguage = std::move(getLanguage);
  ResourceLoader& loader = ResourceLoader::Instance();
  m_loaderEvents.Add(loader.DecompressProgressChanged, this, &Self::OnProgress);
  m_loaderEvents.Add(loader.OnStartDownloadingManifest, this, &Self::OnStartDownloadingManifest);
  m_loaderEvents.Add(loader.OnDownloadedManifest, this, &Self::Hide);
  m_loaderEvents.Add(loader.OnProgressChanged, this, &Self::OnProgress);
  m_loaderEvents.Add(loader.OnDownloading, this, &Self::OnDownloading);
  m_loaderEvents.Add(loader.OnError, this, &Self::Hide);
}

void AssetBundleLoadingProgressBar::UnInit() {
  m_loaderEvents.Clear();
  Hide();
}

void AssetBundleLoadingProgressBar::OnProgress(float progress) {
  _downloadedProgressBar->SetValue(progress);
  // The share runs from 0 to 1: 0.256 shows as 25.6%.
  _downloadedPercentText->SetText(Format("{0:F1}%", progress * 100));
  _downloadedProgressBar->SetActive(true);
  Show();
}

void AssetBundleLoadingProgressBar::OnStartDownloadingManifest() {
  Hide();
  for (const auto& label : {_downloadSpeed, _downloadedPercentText, _downloadedFileSizeText}) label->SetText("");
  _downloadedProgressBar->SetValue(1);
  // The slider is switched off apart from the component, which is why `OnProgress` switches on
  // both.
  _downloadedProgressBar->SetActive(false);
}

void AssetBundleLoadingProgressBar::OnDownloading(float bytesPerSecond, uint64_t downloaded, uint64_t expected) {
  constexpr float Megabyte = 1024 * 1024;
  // The speed changes at most once a second, the size at every event. The initial -1 lets the
  // first event through even at time 0.
  if (Frame::Time() - m_lastRecordNetworkSpeedTime >= 1) {
    m_lastRecordNetworkSpeedTime = Frame::Time();
    _downloadSpeed->SetText(Format(m_getLanguage("STR_NETWORK_DOWNLOAD_SPEED"), bytesPerSecond / 1024));
  }
  // 1572864 of 4194304 bytes shows as (1.50M/4.00M); an expected size of 0 means unknown and
  // blanks the label.
  _downloadedFileSizeText->SetText(expected ? Format("({0:F2}M/{1:F2}M)", downloaded / Megabyte, expected / Megabyte)
                                            : "");
  if (!expected) _downloadSpeed->SetText("");
}

}  // namespace appcore
