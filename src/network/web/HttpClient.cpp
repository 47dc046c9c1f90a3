#include "network/web/HttpClient.h"

#include <algorithm>

#include "common/bytes/Charset.h"
#include "common/core/Strings.h"
#include "network/web/HttpHeaders.h"
#include "network/web/HttpTransfers.h"

namespace network {
namespace {

bool IsContentHeader(std::string_view name) {
  const std::string lower = ToLower(name);
  return lower.starts_with("content-") || lower == "allow" || lower == "expires" || lower == "last-modified";
}

Task<std::string> SendForText(HttpRequest request, const CancellationToken& cancellationToken) {
  return HttpClient::SendAsync(std::move(request), cancellationToken).Map([](const auto& sent) {
    return sent.Get().Text();
  });
}

}  // namespace

void HttpResponse::EnsureSuccess() const {
  if (!IsSuccess()) throw HttpError("The server answered with status " + std::to_string(Status));
}

int64_t HttpResponse::ContentLength() const {
  return std::max<int64_t>(ParseInt64(Headers.Get("Content-Length")).value_or(0), 0);
}

std::string HttpResponse::Text() const {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::string text = Charset::Decode(Body, HttpHeaders::CharsetOf(Headers.Get("Content-Type")));
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  return text;
}

HttpRequest HttpRequest::Get(const WebRequest& request) {
  for (const auto& [name, value] : request.Headers) {
    if (IsContentHeader(name)) throw std::invalid_argument(name + " is not a request header");
  }
  HttpRequest get{.Url = request.Url, .Headers = request.Headers};
  if (request.Timeout > 0) get.Timeout = request.Timeout;
  if (!request.AuthorizationScheme.empty() && !request.AuthorizationValue.empty()) {
    get.Headers.Set("Authorization", request.AuthorizationScheme + ' ' + request.AuthorizationValue);
  }
  return get;
}

HttpRequest HttpRequest::Post(const WebRequest& request) {
  HttpRequest post = Get(request);
  post.Body = request.RequestData;
  const std::string charset = request.ContentCharset.empty() ? "" : "; charset=" + request.ContentCharset;
  post.Headers.Set("Content-Type",
                   request.ContentType.empty() ? "text/plain; charset=utf-8" : request.ContentType + charset);
  return post;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, const CancellationToken& cancellationToken) {
  for (const auto& [name, value] : request.Headers) HttpHeaders::Check(name, value);
  return StartHttpTransfer(std::move(request), cancellationToken);
}

Task<std::string> HttpClient::GetStringAsync(const std::string& url, const CancellationToken& cancellationToken) {
  return SendForText({.Url = url}, cancellationToken);
}

Task<std::string> HttpClient::PostStringAsync(const std::string& url, const std::string& data,
                                              const std::string& mediaType, const std::string& mediaCharSet,
                                              const CancellationToken& cancellationToken) {
  return SendForText(
      HttpRequest::Post({.Url = url, .RequestData = data, .ContentType = mediaType, .ContentCharset = mediaCharSet}),
      cancellationToken);
}

}  // namespace network
