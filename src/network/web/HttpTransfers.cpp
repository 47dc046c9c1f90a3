#include "network/web/HttpTransfers.h"

#include <curl/curl.h>

#include <array>
#include <csignal>
#include <list>
#include <thread>
#include <utility>

#include "common/core/Strings.h"
#include "network/TlsTrust.h"

namespace network {
namespace {

constexpr size_t PieceSize = 8192;
constexpr long MaxRedirects = 50;

template <auto Free>
struct Freeing {
  void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

struct UrlParts {
  std::string Scheme;
  std::string Host;
};

UrlParts ParseUrl(const std::string& text) {
  const Handle<CURLU, curl_url_cleanup> url(curl_url());
  const auto part = [&](CURLUPart which) {
    char* value = nullptr;
    curl_url_get(url.get(), which, &value, 0);
    const Handle<char, curl_free> owned(value);
    return std::string(value ? value : "");
  };
  const bool parsed = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  UrlParts parts{part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
  if (!parsed || (parts.Scheme != "http" && parts.Scheme != "https"))
    throw std::invalid_argument("Not an absolute HTTP URL");
  return parts;
}

// One request under way.
class Transfer {
 public:
  Transfer(HttpRequest request, const CancellationToken& token, CURLM* loop)
      : m_request(std::move(request)), m_token(token), m_wakeOnCancel(token, [loop] { curl_multi_wakeup(loop); }) {
    SetTarget();
    SetContent();
    SetReceivers();
  }

  CURL* Easy() const { return m_easy.get(); }
  const Task<HttpResponse>& Result() const { return m_result; }
  bool IsCancelled() const { return m_token.stop_requested(); }

  void End(CURLcode code) {
    m_result.SetFrom([&] {
      if (m_failure) std::rethrow_exception(m_failure);
      if (IsCancelled() || code == CURLE_OPERATION_TIMEDOUT) throw OperationCancelled();
      if (code != CURLE_OK) throw HttpError(m_error[0] != '\0' ? m_error.data() : curl_easy_strerror(code));
      AnnounceHeaders();
      return std::move(m_response);
    });
  }

 private:
  void Set(CURLoption option, auto value) {
    if (curl_easy_setopt(Easy(), option, value) != CURLE_OK) throw HttpError("The request cannot be set up");
  }

  void SetTarget() {
    const std::string text = ReplaceAll(m_request.Url, " ", "%20");
    const UrlParts url = ParseUrl(text);
    Set(CURLOPT_URL, text.c_str());
    Set(CURLOPT_FOLLOWLOCATION, m_request.FollowRedirects ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, url.Scheme == "https" ? "https" : "http,https");
    // A proxy from the environment cannot reach this machine's loopback.
    if (url.Host == "localhost" || url.Host == "127.0.0.1" || url.Host == "[::1]") Set(CURLOPT_PROXY, "");
    // This takes the place of the system's bundle file only: its certificate folder stays trusted.
    if (const std::string caFile = TlsTrust::CaFile(); !caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());

    const long timeout = m_request.Timeout;
    Set(CURLOPT_NOSIGNAL, 1L);
    if (m_request.OnBody) {
      Set(CURLOPT_CONNECTTIMEOUT, timeout);
      Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      Set(CURLOPT_LOW_SPEED_TIME, timeout);
    } else {
      Set(CURLOPT_TIMEOUT, timeout);
    }
  }

  void SetContent() {
    const auto addHeader = [this](const std::string& line) {
      m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    };
    // "Name;" is libcurl's way to send an empty value, "Name:" to leave a header out.
    for (const auto& [name, value] : m_request.Headers)
      addHeader(value.empty() ? name + ';' : std::string(name).append(": ").append(value));
    addHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, m_headers.get());
    if (m_request.Body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.Body->size()));
      Set(CURLOPT_POSTFIELDS, m_request.Body->data());
    }
  }

  void SetReceivers() {
    Set(CURLOPT_ERRORBUFFER, m_error.data());
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Deliver<&Transfer::ReceiveHeaderLine>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Deliver<&Transfer::ReceiveBody>);
  }

  // Keeps exceptions out of libcurl: a short count makes it end the transfer.
  template <auto Receive>
  static size_t Deliver(char* data, size_t /*one*/, size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    try {
      if (transfer.IsCancelled()) throw OperationCancelled();
      (transfer.*Receive)({data, size});
      return size;
    } catch (...) {
      transfer.m_failure = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  void ReceiveHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
      m_response.Headers = {};  // The answer after a redirect starts afresh.
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      m_response.Headers.Add(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
  }

  void ReceiveBody(std::string_view bytes) {
    AnnounceHeaders();
    if (!m_request.OnBody) {
      m_response.Body += bytes;
      return;
    }
    for (size_t at = 0; at < bytes.size(); at += PieceSize) m_request.OnBody(bytes.substr(at, PieceSize));
  }

  void AnnounceHeaders() {
    if (std::exchange(m_announced, true)) return;
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    m_response.Status = static_cast<int32_t>(status);
    if (m_request.OnHeaders) m_request.OnHeaders(m_response);
  }

  HttpRequest m_request;
  HttpResponse m_response;
  Task<HttpResponse> m_result;
  CancellationToken m_token;
  std::stop_callback<std::function<void()>> m_wakeOnCancel;
  std::exception_ptr m_failure;
  bool m_announced = false;
  std::array<char, CURL_ERROR_SIZE> m_error{};
  Handle<curl_slist, curl_slist_free_all> m_headers;
  Handle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
};

// The thread that drives every transfer. It is made after libcurl and OpenSSL are set up, so that it has ended
// before they clean up at exit.
class TransferLoop {
 public:
  static TransferLoop& Instance() {
    [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    static TransferLoop loop;
    return loop;
  }

  Task<HttpResponse> Start(HttpRequest request, const CancellationToken& token) {
    const std::lock_guard lock(m_lock);
    const Transfer& transfer = m_arriving.emplace_back(std::move(request), token, m_multi.get());
    curl_multi_wakeup(m_multi.get());
    return transfer.Result();
  }

 private:
  void Run(const std::stop_token& exit) {
    constexpr int IdleMilliseconds = 60'000;
    const std::stop_callback wakeOnExit(exit, [loop = m_multi.get()] { curl_multi_wakeup(loop); });
    // A write to a closed TLS connection must not end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (!exit.stop_requested()) {
      Admit();
      int running = 0;
      curl_multi_perform(m_multi.get(), &running);
      EndFinished();
      curl_multi_poll(m_multi.get(), nullptr, 0, IdleMilliseconds, nullptr);
    }
    for (const Transfer& transfer : m_running) curl_multi_remove_handle(m_multi.get(), transfer.Easy());
  }

  void Admit() {
    const std::lock_guard lock(m_lock);
    for (const Transfer& transfer : m_arriving) curl_multi_add_handle(m_multi.get(), transfer.Easy());
    m_running.splice(m_running.end(), m_arriving);
  }

  void EndFinished() {
    std::map<CURL*, CURLcode> finished;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &left))
      finished[message->easy_handle] = message->data.result;
    m_running.remove_if([&](Transfer& transfer) {
      if (!finished.contains(transfer.Easy()) && !transfer.IsCancelled()) return false;
      curl_multi_remove_handle(m_multi.get(), transfer.Easy());
      transfer.End(finished[transfer.Easy()]);
      return true;
    });
  }

  Handle<CURLM, curl_multi_cleanup> m_multi{curl_multi_init()};
  std::mutex m_lock;
  std::list<Transfer> m_arriving;
  std::list<Transfer> m_running;
  std::jthread m_thread{[this](const std::stop_token& exit) { Run(exit); }};
};

}  // namespace

Task<HttpResponse> StartHttpTransfer(HttpRequest request, const CancellationToken& cancellationToken) {
  return TransferLoop::Instance().Start(std::move(request), cancellationToken);
}

}  // namespace network
