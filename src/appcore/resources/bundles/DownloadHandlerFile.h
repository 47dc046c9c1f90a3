#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>

#include "common/core/Event.h"

namespace appcore {

// Receives a resumable download into a temporary file, which outlasts an interrupted run and at the end replaces the
// target. Ask the server for the bytes from `TempFileSize` on. The three steps throw to stop the transfer, and raise
// their events on the thread that calls them; the sizes may be read from any.
class DownloadHandlerFile {
 public:
  Event<DownloadHandlerFile&> OnDownloadStart;
  Event<DownloadHandlerFile&> OnDownloadProgress;

  explicit DownloadHandlerFile(std::filesystem::path path);

  uint64_t TempFileSize() const { return m_tempFileSize; }
  // 0 until the answer has declared its length.
  uint64_t TotalSize() const { return m_totalSize; }
  uint64_t DownloadedSize() const { return m_downloadedSize; }
  float GetProgress() const { return TotalSize() > 0 ? float(DownloadedSize()) / TotalSize() : 0; }

  // 206 goes on after what is there, and 200 starts over. 416 discards what is there; it fails like any other status.
  void ReceiveHeaders(int32_t status, uint64_t contentLength);
  void ReceiveData(std::string_view bytes);
  void CompleteContent();

 private:
  [[noreturn]] void Discard(const std::string& reason);

  std::filesystem::path m_path, m_tempFilePath;
  std::ofstream m_file;
  std::atomic<uint64_t> m_tempFileSize = 0, m_totalSize = 0, m_downloadedSize = 0;
};

}  // namespace appcore
