#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>

#include "network/web/HttpClient.h"

namespace appcore {

// Fetches one file of the resource server, into memory or into a file as it comes, while the main thread polls it.
// A body longer than the limit fails it, however much the server declared. Dropping it aborts the transfer.
class BundleDownload {
 public:
  // Far above any bundle: it only stops an answer that has no end.
  static constexpr uint64_t MaxBodyBytes = uint64_t{256} << 20;

  // An empty `file` keeps the body in memory.
  explicit BundleDownload(std::string url, std::filesystem::path file = {}, uint64_t limit = MaxBodyBytes);
  BundleDownload(const BundleDownload&) = delete;
  BundleDownload& operator=(const BundleDownload&) = delete;
  ~BundleDownload() { m_cancellation.request_stop(); }

  const std::string& Url() const { return m_url; }
  bool IsDone() const { return m_task.IsCompleted(); }
  uint64_t DownloadedBytes() const { return m_received->Count; }
  // 0 until the server has said.
  uint64_t ExpectedBytes() const { return m_received->Expected; }
  float Progress() const;

  // Once it is done: the body, or nothing when it went into the file. Throws what went wrong.
  const std::string& Data() const;

 private:
  // Written on the transfer thread.
  struct Received {
    std::atomic<uint64_t> Count = 0, Expected = 0;
    std::string Data;
    std::ofstream File;
  };

  std::string m_url;
  std::shared_ptr<Received> m_received = std::make_shared<Received>();
  CancellationSource m_cancellation;
  Task<HttpResponse> m_task;
};

}  // namespace appcore
