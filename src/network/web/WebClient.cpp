#include "network/web/WebClient.h"

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "network/web/HttpClient.h"

namespace network::WebClient {
namespace {

using Prepare = HttpRequest (*)(const WebRequest&);
using ReadText = std::string (*)(const HttpResponse&);

std::optional<std::string> Outcome(const Task<HttpResponse>& sent, ReadText read, bool quiet) {
  try {
    return read(sent.Get());
  } catch (const OperationCancelled&) {
    return std::nullopt;
  } catch (const std::exception& failure) {
    if (!quiet) Logger::LogException(failure);
    return std::nullopt;
  }
}

void Send(const WebRequest& request, Prepare prepare, ReadText read, WebCompletion completed,
          const CancellationToken& token = {}) {
  Task<HttpResponse> sending;
  try {
    sending = HttpClient::SendAsync(prepare(request));
  } catch (const std::exception&) {
    if (completed) completed(false, {});
    return;
  }
  auto report = [read, token, quiet = request.IgnoreException,
                 completed = std::move(completed)](const Task<HttpResponse>& sent) {
    if (token.stop_requested()) return;
    const auto text = Outcome(sent, read, quiet);
    if (completed) completed(text.has_value(), text.value_or(""));
  };
  // Moved on, so that what the completion captured dies on the main thread.
  sending.Then([report = std::move(report)](const Task<HttpResponse>& sent) mutable {
    MessageLooper::Instance().Post([report = std::move(report), sent] { report(sent); });
  });
}

}  // namespace

void Get(const WebRequest& request, WebCompletion completed) {
  const ReadText read = [](const HttpResponse& response) {
    response.EnsureSuccess();
    return response.Text();
  };
  Send(request, HttpRequest::Get, read, std::move(completed));
}

void GetByGetByteArray(const WebRequest& request, WebCompletion completed) {
  const ReadText read = [](const HttpResponse& response) {
    response.EnsureSuccess();
    return response.Body;
  };
  Send(request, HttpRequest::Get, read, std::move(completed));
}

void Post(const WebRequest& request, WebCompletion completed, const CancellationToken& cancellationToken) {
  const ReadText read = [](const HttpResponse& response) { return response.Text(); };
  Send(request, HttpRequest::Post, read, std::move(completed), cancellationToken);
}

}  // namespace network::WebClient
