/*
 * Starts the transfer in the constructor and lets its callbacks fill a shared record, which the
 * accessors poll meanwhile. The header callback vets the answer and opens the target, and the body
 * callback then stores each chunk in that file or in memory. `Data` goes through the task first,
 * so the string is read only after the transfer has ended.
 */
#include "appcore/resources/bundles/BundleDownload.h"

#include "common/core/Format.h"
#include "common/util/Files.h"

namespace appcore {

BundleDownload::BundleDownload(std::string url, std::filesystem::path file, uint64_t limit) : m_url(std::move(url)) {
  const auto tooLong = [url = m_url, limit] {
    return std::length_error(Format("{0} is longer than the {1} bytes that it may have", url, limit));
  };
  HttpRequest request{.Url = m_url};
  // Captures the shared record and not `this`, so a callback that still runs after the
  // destructor's stop request touches no member of a dead object.
  request.OnHeaders = [received = m_received, file = std::move(file), limit, tooLong](const HttpResponse& response) {
    response.EnsureSuccess();
    received->Expected = std::max<int64_t>(response.ContentLength(), 0);
    if (received->Expected > limit) throw tooLong();
    if (file.empty()) return;
    CreateFolders(file.parent_path());
    received->File = OpenOwnerOnly(file, std::ios::binary | std::ios::trunc);
    if (!received->File) throw std::runtime_error("Cannot write " + file.string());
  };
  request.OnBody = [received = m_received, limit, tooLong](std::string_view bytes) {
    // Checked before storing, and for undeclared lengths too: with a limit of 100 and 90 counted,
    // a chunk of 10 passes and one of 11 throws.
    if (received->Count + bytes.size() > limit) throw tooLong();
    if (received->File.is_open()) {
      if (!(received->File << bytes << std::flush)) throw std::runtime_error("Cannot write the download");
    } else {
      received->Data += bytes;
    }
    received->Count += bytes.size();
  };
  m_task = HttpClient::SendAsync(std::move(request), m_cancellation.get_token());
}

float BundleDownload::Progress() const {
  return ExpectedBytes() > 0 ? std::min(1.0f, float(DownloadedBytes()) / ExpectedBytes()) : 0;
}

const std::string& BundleDownload::Data() const {
  m_task.Get();
  return m_received->Data;
}

}  // namespace appcore
