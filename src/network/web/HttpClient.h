#pragma once

#include <functional>
#include <optional>

#include "common/async/Task.h"
#include "network/web/WebRequest.h"

namespace network {

struct HttpResponse {
  int32_t Status = 0;
  NameValueCollection Headers;
  // The bytes as they came.
  std::string Body;

  bool IsSuccess() const { return Status >= 200 && Status <= 299; }
  // Throws HttpError unless the status is a success.
  void EnsureSuccess() const;
  // The declared length of the body; 0 when there is none.
  int64_t ContentLength() const;
  // The body in UTF-8, decoded by the charset that it declares.
  std::string Text() const;
};

// One exchange, in the terms of the protocol.
struct HttpRequest {
  static constexpr int32_t DefaultTimeout = 100;

  // These throw std::invalid_argument for extra headers that describe a body.
  static HttpRequest Get(const WebRequest& request);
  static HttpRequest Post(const WebRequest& request);

  std::string Url{};
  // With a body the request is a POST, without one a GET.
  std::optional<std::string> Body{};
  NameValueCollection Headers{};
  // Seconds for the whole exchange; for a streamed body, the longest silence.
  int32_t Timeout = DefaultTimeout;
  // A redirect would carry the headers on, so a request with a secret among them follows none.
  bool FollowRedirects = true;

  // Both run on the transfer thread, and fail the exchange by throwing. OnHeaders comes once, for the answer that
  // is left after redirects. Setting OnBody streams the body to it, in pieces of at most 8192 bytes.
  std::function<void(const HttpResponse&)> OnHeaders{};
  std::function<void(std::string_view)> OnBody{};
};

struct HttpError : std::runtime_error {
  using runtime_error::runtime_error;
};

// HTTP and HTTPS requests, from any thread. One background thread runs them all and keeps connections for reuse;
// tasks end on it, so their continuations hand real work on. Certificates are always validated.
namespace HttpClient {

// Throws std::invalid_argument at once for a malformed URL or header. The task fails with OperationCancelled when
// the token is cancelled or the time is up, and with HttpError when no whole answer comes. Any status is an answer.
Task<HttpResponse> SendAsync(HttpRequest request, const CancellationToken& cancellationToken = {});

// The body of any answer, as text.
Task<std::string> GetStringAsync(const std::string& url, const CancellationToken& cancellationToken = {});
Task<std::string> PostStringAsync(const std::string& url, const std::string& data, const std::string& mediaType = {},
                                  const std::string& mediaCharSet = {},
                                  const CancellationToken& cancellationToken = {});

}  // namespace HttpClient
}  // namespace network
