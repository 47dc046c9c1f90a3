#pragma once

#include <string>

#include "common/core/Event.h"

namespace network {

// Downloads one URL into one file at a time, for the main thread. `OnStarted` is raised inside `Start`. A run ends with
// `OnDownloadSuccess` or `OnDownloadFail`, after `IsDownloading` has become false.
class IFileDownloader : public Object {
 public:
  Event<IFileDownloader&> OnStarted;
  Event<IFileDownloader&> OnDownloadSuccess;
  Event<IFileDownloader&> OnDownloadFail;
  Event<IFileDownloader&> OnDownloadProgress;

  // Those of the current or last run; empty after `Stop`.
  const std::string& Url() const { return m_url; }
  const std::string& Path() const { return m_path; }
  bool IsDownloading() const { return m_isDownloading; }
  // Bytes. The total, and with it the percentage, is 0 while it is unknown.
  int64_t TotalSize() const { return m_totalSize; }
  int64_t DownloadedSize() const { return m_downloadedSize; }
  int32_t DownloadedPercent() const;

  // False, changing nothing, while a run is active.
  virtual bool Start(const std::string& url, const std::string& path) = 0;
  // Abandons the active run, if there is one.
  virtual void Stop() = 0;

 protected:
  std::string m_url;
  std::string m_path;
  bool m_isDownloading = false;
  int64_t m_totalSize = 0;
  int64_t m_downloadedSize = 0;
};

class IFileDownloaderFactory {
 public:
  virtual ~IFileDownloaderFactory() = default;
  virtual Shared<IFileDownloader> Create() = 0;
};

namespace FileDownloaderFactory {

// Where the application installs the factory in use; empty until then.
Shared<IFileDownloaderFactory>& Instance();

}  // namespace FileDownloaderFactory
}  // namespace network
