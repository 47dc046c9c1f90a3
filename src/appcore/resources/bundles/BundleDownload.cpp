#include "appcore/resources/bundles/BundleDownload.h"

namespace appcore {

BundleDownload::BundleDownload(std::string url) : m_url(std::move(url)) {
  HttpRequest request{.Url = m_url};
  request.OnHeaders = [received = m_received](const HttpResponse& response) {
    response.EnsureSuccess();
    received->Expected = std::max<int64_t>(response.ContentLength(), 0);
  };
  request.OnBody = [received = m_received](std::string_view bytes) {
    received->Data += bytes;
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
