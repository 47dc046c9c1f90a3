#include "appcore/web/WebClientManager.h"

#include "appcore/shell/AppUniqueId.h"
#include "common/async/MessageLooper.h"
#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "network/web/HttpClient.h"

namespace appcore::WebClientManager {
namespace {

constexpr const char* Mask = "***";

std::string WithoutInstallationId(std::string_view text) { return ReplaceAll(text, AppUniqueId::Value(), Mask); }

// One request, from its start to its completion.
struct Exchange {
  std::string Url;
  bool Quiet;
  WebCompletion Completed;

  void End(const Task<HttpResponse>& sent) const {
    std::string text;
    try {
      text = sent.Get().Text();
      if (sent.Get().Status >= 400) sent.Get().EnsureSuccess();
    } catch (const std::exception& failure) {
      return Fail(Format("{0}\n{1}", failure.what(), text));
    }
    Complete(true, text);
  }

  void Fail(const std::string& reason) const {
    const std::string url = MaskSecrets(Url);
    if (!Quiet) Logger::LogError("{0}\n{1}", url, WithoutInstallationId(ReplaceAll(reason, Url, url)));
    Complete(false, {});
  }

  void Complete(bool ok, const std::string& text) const {
    try {
      if (Completed) Completed(ok, text);
    } catch (const std::exception& failure) {
      if (!Quiet) Logger::LogException(failure);
    }
  }
};

class GameWebClient : public Singleton<GameWebClient>, public IWebClient {
 public:
  std::atomic<int32_t> UnderWay = 0;
  IWebClient* Replacement = nullptr;

  void Get(const WebRequest& request, WebCompletion completed) override {
    Send(request, HttpRequest::Get, std::move(completed), {});
  }

  void Post(const WebRequest& request, WebCompletion completed, CancellationToken token) override {
    Send(request, HttpRequest::Post, std::move(completed), token);
  }

 private:
  void Send(const WebRequest& request, HttpRequest (*prepare)(const WebRequest&), WebCompletion completed,
            const CancellationToken& token) {
    Exchange exchange{request.Url, request.IgnoreException, std::move(completed)};
    Task<HttpResponse> sending;
    try {
      sending = HttpClient::SendAsync(prepare(request), token);
    } catch (const std::exception& failure) {
      return MessageLooper::Instance().Post(
          [exchange, reason = std::string(failure.what())] { exchange.Fail(reason); });
    }
    ++UnderWay;
    // Moved on, so that what the completion captured dies on the main thread.
    sending.Then([this, exchange = std::move(exchange)](const Task<HttpResponse>& sent) mutable {
      MessageLooper::Instance().Post([exchange = std::move(exchange), sent] { exchange.End(sent); });
      --UnderWay;
    });
  }
};

}  // namespace

IWebClient& Instance() {
  GameWebClient& own = GameWebClient::Instance();
  return own.Replacement ? *own.Replacement : own;
}

void Install(IWebClient* client) { GameWebClient::Instance().Replacement = client; }

bool IsIdle() { return GameWebClient::Instance().UnderWay == 0; }

std::string MaskSecrets(const std::string& url) {
  const size_t mark = url.find('?');
  if (mark == std::string::npos) return WithoutInstallationId(url);
  auto pairs = Split(std::string_view(url).substr(mark + 1), '&');
  for (std::string& pair : pairs) pair = pair.substr(0, pair.find('=') + 1) + Mask;
  return WithoutInstallationId(url.substr(0, mark + 1)) + Join(pairs, "&");
}

}  // namespace appcore::WebClientManager
