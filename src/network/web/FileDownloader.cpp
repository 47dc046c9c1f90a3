/*
 * Downloads a URL into a file, one run at a time, and tells of it through the downloader's events.
 * `Start` resets the state and gives a new `Run` its own copies of URL, path and token. The run's
 * callbacks write the file and post every change of the downloader's state to the main thread. The
 * counters and flags therefore need no lock, provided that `Start` and `Stop` are called there
 * too.
 */
#include "network/web/FileDownloader.h"

#include <filesystem>
#include <fstream>

#include "common/async/MessageLooper.h"
#include "common/util/Files.h"
#include "network/web/HttpClient.h"

namespace network {

// The part of a run that lives on the transfer thread. It reaches the downloader only through the main thread.
class FileDownloader::Run : public std::enable_shared_from_this<Run> {
 public:
  explicit Run(FileDownloader& downloader)
      : m_onMainThread(Bind(&downloader.m_latestRun,
                            [&downloader](const std::function<void(FileDownloader&)>& step) {
                              // A handler may let go of the last holder of the downloader, which
                              // must last until the step is over.
                              const auto pin = Share(&downloader);
                              step(downloader);
                            })),
        m_token(downloader.m_source.get_token()),
        m_url(downloader.Url()),
        m_path(downloader.Path()) {}

  void Begin() {
    const auto self = shared_from_this();
    HttpRequest request{.Url = m_url};
    request.OnHeaders = [self](const HttpResponse& response) { self->Open(response); };
    request.OnBody = [self](std::string_view bytes) { self->Write(bytes); };
    try {
      HttpClient::SendAsync(std::move(request), m_token).Then([self](const Task<HttpResponse>& sent) {
        self->End(sent);
      });
    } catch (const std::exception&) {
      // Without this, a request that fails to start would leave `m_isDownloading` set, and every
      // later `Start` refused.
      Report(false);
    }
  }

 private:
  void Open(const HttpResponse& response) {
    // Throws before the file is opened, so a refused request does not truncate a file already at
    // the path.
    response.EnsureSuccess();
    m_file = OpenOwnerOnly(m_path, std::ios::binary | std::ios::trunc);
    // Throws at once if the opening failed, while `m_madeFile` is still false; later, a failed
    // write or close throws.
    m_file.exceptions(std::ios::failbit | std::ios::badbit);
    m_madeFile = true;
    OnMainThread([total = response.ContentLength()](FileDownloader& downloader) {
      downloader.m_totalSize = total;
      downloader.OnDownloadProgress(downloader);
    });
  }

  void Write(std::string_view bytes) {
    // Flushed at once, so that a stopped run has nothing left to write into the file of the next.
    m_file << bytes << std::flush;
    OnMainThread([count = std::ssize(bytes)](FileDownloader& downloader) {
      downloader.m_downloadedSize += count;
      downloader.OnDownloadProgress(downloader);
    });
  }

  void End(const Task<HttpResponse>& sent) {
    try {
      sent.Get();
      // Closed before success is reported, as a failure here must still count as a failed
      // download.
      m_file.close();
      Report(true);
    } catch (const std::exception&) {
      std::error_code ignored;
      // A stopped run leaves its file alone, because the next run may already be writing to the
      // same path.
      if (m_madeFile && !m_token.stop_requested()) std::filesystem::remove(m_path, ignored);
      Report(false);
    }
  }

  void Report(bool complete) {
    OnMainThread([complete](FileDownloader& downloader) {
      // After a `Stop` the flag is already false, so even a completed transfer is reported as
      // failed.
      const bool succeeded = std::exchange(downloader.m_isDownloading, false) && complete;
      (succeeded ? downloader.OnDownloadSuccess : downloader.OnDownloadFail)(downloader);
    });
  }

  void OnMainThread(std::function<void(FileDownloader&)> step) {
    MessageLooper::Instance().Post(std::bind_front(m_onMainThread, std::move(step)));
  }

  std::function<void(const std::function<void(FileDownloader&)>&)> m_onMainThread;
  CancellationToken m_token;
  std::string m_url;
  std::string m_path;
  std::ofstream m_file;
  bool m_madeFile = false;
};

bool FileDownloader::Start(const std::string& url, const std::string& path) {
  if (m_isDownloading) return false;
  m_url = url;
  m_path = path;
  m_totalSize = m_downloadedSize = 0;
  m_isDownloading = true;
  // A requested stop cannot be withdrawn, so each run needs a new source, set before `Run` takes
  // its token.
  m_source = {};
  // Cleared before the new run binds its steps to it, so that only those of earlier runs are
  // affected.
  m_latestRun.Clear();
  // The transfer's own events are posted, so they still come after this one, and a failing handler cannot strand it.
  std::make_shared<Run>(*this)->Begin();
  OnStarted(*this);
  return true;
}

void FileDownloader::Stop() {
  if (!m_isDownloading) return;
  m_url.clear();
  m_path.clear();
  m_isDownloading = false;
  // The run itself ends later, on its own thread.
  m_source.request_stop();
}

}  // namespace network
