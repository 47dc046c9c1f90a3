#pragma once

#include <optional>

#include "common/async/Cancellation.h"
#include "network/web/IFileDownloader.h"

namespace appcore {

// Downloads into a temporary file that outlasts a stop or a failure, so that the next run goes on from there. A stopped
// run still raises `OnDownloadFail`, unless a newer one has begun by then.
class ResumableDownloader : public IFileDownloader {
 public:
  ~ResumableDownloader() override { ResumableDownloader::Stop(); }

  bool Start(const std::string& url, const std::string& path) override;
  void Stop() override;

 private:
  class Run;

  void Progress(int64_t downloaded, int64_t total);
  void Complete(const std::optional<std::string>& error);

  Subscriptions m_latestRun;  // owns its posts
  std::shared_ptr<Run> m_run;
};

class ResumableDownloaderFactory : public IFileDownloaderFactory {
 public:
  Shared<IFileDownloader> Create() override { return New<ResumableDownloader>(); }
};

}  // namespace appcore
