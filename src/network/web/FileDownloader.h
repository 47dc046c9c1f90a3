#pragma once

#include "common/async/Cancellation.h"
#include "network/web/IFileDownloader.h"

namespace network {

// Streams the body straight into the file, from its first byte. An error status or a short body is a failure. The file
// is not touched before the server has answered with a success, and a failure deletes only a file that its run made.
// A stopped run leaves its partial file and still raises `OnDownloadFail`, unless a new run has begun by then.
class FileDownloader : public IFileDownloader {
 public:
  ~FileDownloader() override { FileDownloader::Stop(); }

  bool Start(const std::string& url, const std::string& path) override;
  void Stop() override;

 private:
  class Run;

  // Owns the posts of the latest run, so that those of an earlier one are dropped.
  Subscriptions m_latestRun;
  CancellationSource m_source;
};

}  // namespace network
