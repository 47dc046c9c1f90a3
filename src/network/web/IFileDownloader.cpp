#include "network/web/IFileDownloader.h"

#include <algorithm>

#include "common/core/Numbers.h"

namespace network {

int32_t IFileDownloader::DownloadedPercent() const {
  if (m_totalSize < 1) return 0;
  return std::min(RoundToInt(static_cast<double>(m_downloadedSize) * 100 / static_cast<double>(m_totalSize)), 100);
}

Shared<IFileDownloaderFactory>& FileDownloaderFactory::Instance() {
  static Shared<IFileDownloaderFactory> factory;
  return factory;
}

}  // namespace network
