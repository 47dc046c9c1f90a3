/*
 * Carries a download through three steps, called in order: headers, data as often as it comes,
 * completion. The constructor measures what an earlier run left in the temporary file, and the
 * status decides whether the stream appends to that or truncates it. Failures that make the
 * partial file useless go through `Discard`, which deletes it and throws.
 */
#include "appcore/resources/bundles/DownloadHandlerFile.h"

#include "common/core/log/Logger.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"

namespace appcore {

namespace fs = std::filesystem;

DownloadHandlerFile::DownloadHandlerFile(fs::path path)
    : m_path(std::move(path)), m_tempFilePath(DataFolders::TemporaryCache() / m_path.stem()) {
  std::error_code missing;
  const auto size = fs::file_size(m_tempFilePath, missing);
  m_downloadedSize = m_tempFileSize = missing ? 0 : size;
}

void DownloadHandlerFile::ReceiveHeaders(int32_t status, uint64_t contentLength) {
  constexpr int32_t Whole = 200, Partial = 206, RangeNotSatisfiable = 416;
  if (status == RangeNotSatisfiable) Discard("The server refused to resume the download");
  if (status != Whole && status != Partial) throw std::runtime_error(Format("The server answered {0}", status));

  if (status == Whole) m_downloadedSize = m_tempFileSize = 0;
  // A 206 declares only the remainder: with 100 bytes on disk and 50 declared, the total is 150.
  // For a 200 the old size is already 0 here.
  m_totalSize = contentLength > 0 ? contentLength + m_tempFileSize : 0;
  CreateFolders(m_tempFilePath.parent_path());
  m_file = OpenOwnerOnly(m_tempFilePath, std::ios::binary | (status == Whole ? std::ios::trunc : std::ios::app));
  OnDownloadStart(*this);
}

void DownloadHandlerFile::ReceiveData(std::string_view bytes) {
  if (!(m_file << bytes << std::flush)) Discard("Cannot write " + m_tempFilePath.string());
  m_downloadedSize += bytes.size();
  TryAndLog([this] { OnDownloadProgress(*this); });
}

void DownloadHandlerFile::CompleteContent() {
  m_file.close();
  // Closing writes out what is still buffered, so its failure must be seen before the rename puts
  // the file in the target's place.
  if (!m_file) Discard("Cannot write " + m_tempFilePath.string());
  fs::rename(m_tempFilePath, m_path);
}

void DownloadHandlerFile::Discard(const std::string& reason) {
  m_file.close();
  // An error in removing is dropped so that the caller gets the real reason.
  std::error_code ignored;
  fs::remove(m_tempFilePath, ignored);
  throw std::runtime_error(reason);
}

}  // namespace appcore
