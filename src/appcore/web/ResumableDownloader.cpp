#include "appcore/web/ResumableDownloader.h"

#include "appcore/resources/bundles/DownloadHandlerFile.h"
#include "appcore/web/WebClientManager.h"
#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "network/web/HttpClient.h"

namespace appcore {

// The side of a run that lives on the transfer thread. It reaches the downloader only through posts.
class ResumableDownloader::Run : public std::enable_shared_from_this<Run> {
 public:
  explicit Run(ResumableDownloader& downloader)
      : m_progress(Bind(&downloader.m_latestRun, std::bind_front(&ResumableDownloader::Progress, &downloader))),
        m_complete(Bind(&downloader.m_latestRun, std::bind_front(&ResumableDownloader::Complete, &downloader))) {}

  void Begin(const std::string& url, const std::string& path) {
    try {
      m_file.emplace(path);
      HttpClient::SendAsync(Prepare(url), m_cancellation.get_token())
          .Then([self = shared_from_this()](const Task<HttpResponse>& sent) { self->End(sent); });
    } catch (const std::exception& failure) {
      Report(failure.what());
    }
  }

  // Closes the file at once, since the next run may open it before the transfer has noticed.
  void Abort() {
    m_cancellation.request_stop();
    const std::lock_guard guard(m_lock);
    m_file.reset();
  }

 private:
  HttpRequest Prepare(const std::string& url) {
    HttpRequest request{.Url = url};
    request.Headers.Set("Range", Format("bytes={0}-", m_file->TempFileSize()));
    request.OnHeaders = [self = shared_from_this()](const HttpResponse& response) {
      const std::lock_guard guard(self->m_lock);
      self->File().ReceiveHeaders(response.Status, response.ContentLength());
    };
    request.OnBody = [self = shared_from_this()](std::string_view bytes) { self->Write(bytes); };
    return request;
  }

  void Write(std::string_view bytes) {
    const std::lock_guard guard(m_lock);
    File().ReceiveData(bytes);
    MessageLooper::Instance().Post(std::bind_front(m_progress, File().DownloadedSize(), File().TotalSize()));
  }

  void End(const Task<HttpResponse>& sent) {
    const std::lock_guard guard(m_lock);
    std::optional<std::string> error;
    try {
      sent.Get();
      File().CompleteContent();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    m_file.reset();
    Report(error);
  }

  DownloadHandlerFile& File() {
    if (!m_file) throw HttpError("The download was stopped");
    return *m_file;
  }

  void Report(std::optional<std::string> error) { MessageLooper::Instance().Post(std::bind_front(m_complete, error)); }

  std::function<void(int64_t, int64_t)> m_progress;
  std::function<void(const std::optional<std::string>&)> m_complete;
  CancellationSource m_cancellation;
  std::mutex m_lock;
  std::optional<DownloadHandlerFile> m_file;
};

bool ResumableDownloader::Start(const std::string& url, const std::string& path) {
  if (m_isDownloading) return false;
  m_url = url;
  m_path = path;
  m_totalSize = m_downloadedSize = 0;
  m_isDownloading = true;
  m_latestRun.Clear();
  m_run = std::make_shared<Run>(*this);
  m_run->Begin(url, path);
  OnStarted(*this);
  return true;
}

void ResumableDownloader::Stop() {
  if (!std::exchange(m_isDownloading, false)) return;
  m_url.clear();
  m_path.clear();
  m_run->Abort();
}

void ResumableDownloader::Progress(int64_t downloaded, int64_t total) {
  if (!m_isDownloading) return;
  m_downloadedSize = downloaded;
  m_totalSize = total;
  const auto pin = Share(this);
  OnDownloadProgress(*this);
}

void ResumableDownloader::Complete(const std::optional<std::string>& error) {
  const bool wasWanted = std::exchange(m_isDownloading, false);
  if (wasWanted && error) Logger::LogError("{0} - {1}", WebClientManager::MaskSecrets(m_url), *error);
  const auto pin = Share(this);
  (wasWanted && !error ? OnDownloadSuccess : OnDownloadFail)(*this);
}

}  // namespace appcore
