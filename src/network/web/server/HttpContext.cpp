/*
 * Holds the two ends of an HTTP exchange: it fills in the request from the target and the body,
 * and turns what the handler queued into the bytes of a response. A response body is either the
 * queued pieces, a section of a file or kept bytes. Serialise joins only the pieces to the head;
 * the other two are handed on beside it. It also decides how the body's end is marked and whether
 * the connection stays open.
 */
#include "network/web/server/HttpContext.h"

#include <sstream>

#include "common/core/Errors.h"
#include "network/web/HttpHeaders.h"
#include "network/web/WebParams.h"

namespace network {
namespace {

// The text before the first separator, and that after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  // Only the first separator cuts: "a=b=c" gives "a" and "b=c". Without one, the whole text comes
  // first and the second part is empty.
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

}  // namespace

std::string HttpContext::RequestDataEncoding() const {
  return HttpHeaders::CharsetOf(RequestHeaders.Get("Content-Type"));
}

void HttpContext::SetResponseStatusCode(int32_t statusCode, std::string statusDescription) {
  if (statusCode < 100 || statusCode > 999) throw std::invalid_argument("An HTTP status has three digits");
  // Both checks come before the assignments, so a throw leaves the earlier status in place.
  HttpHeaders::Check("Status", statusDescription);
  m_statusCode = statusCode;
  m_statusDescription = std::move(statusDescription);
}

void HttpContext::SetTarget(std::string_view target) {
  const auto [path, query] = Cut(target, '?');
  RequestPath = UrlHelper::UrlDecode(path);
  // Split before decoding, so that an escaped separator stays in its value: "x=1&y=p%3Dq" gives x
  // as "1" and y as "p=q".
  for (const std::string& parameter : Split(query, '&')) {
    const auto [name, value] = Cut(parameter, '=');
    if (!name.empty()) RequestQueryParams.Add(UrlHelper::FormDecode(name), UrlHelper::FormDecode(value));
  }
}

// Needs the method and headers to be set already, since they decide whether the body is a form and
// in which charset it is read. It belongs after SetTarget, so that the form's fields are laid over
// the query's.
void HttpContext::SetRequestBody(std::string body) {
  m_requestBody = std::move(body);
  const bool isForm =
      ToLower(RequestHeaders.Get("Content-Type")).find("application/x-www-form-urlencoded") != std::string::npos;
  if (RequestMethod != "POST" || !isForm) return;
  for (const auto& [name, value] : WebParams::Parse(RequestData(), true)) RequestQueryParams.Set(name, value);
}

void HttpContext::Refuse(int32_t statusCode, std::string statusDescription) {
  // The headers go too, as a Content-Length from the discarded answer would announce a body that
  // no longer exists.
  ResponseHeaders = {};
  m_responseDatas.clear();
  m_responseFile.reset();
  m_responseKept.reset();
  SetResponseStatusCode(statusCode, std::move(statusDescription));
}

std::string HttpContext::ResponseBody() const {
  std::string body;
  for (const Piece& piece : m_responseDatas)
    body += piece.IsText ? Charset::Encode(piece.Data, ResponseDataEncoding) : piece.Data;
  return body;
}

HttpContext::WireResponse HttpContext::Serialise(bool keepAlive) const {
  // These answers end with their headers, whatever the handler wrote.
  const bool bodiless = RequestMethod == "HEAD" || m_statusCode < 200 || m_statusCode == 204 || m_statusCode == 304;
  const bool apart = m_responseFile || m_responseKept;  // the body is not written with the head
  const std::string body = bodiless || apart ? "" : ResponseBody();
  const int64_t length = m_responseFile   ? m_responseFile->Length
                         : m_responseKept ? std::ssize(*m_responseKept)
                                          : std::ssize(body);
  NameValueCollection headers = ResponseHeaders;
  bool chunked = false;
  if (bodiless) {
    // Its headers describe a body that is not sent.
  } else if (headers.Contains("Content-Length")) {
    // An unreadable length becomes -1, below any real length, and so throws. With 10 declared, a
    // body of 4 is sent but the connection closes after it; one of 12 throws.
    const int64_t declared = ParseInt64(headers.Get("Content-Length")).value_or(-1);
    if (declared < length) throw InvalidOperationError("The response is longer than its Content-Length");
    // Only the end of the connection can tell the client that the rest will not come.
    keepAlive = keepAlive && declared == length;
  } else if (apart) {
    headers.Set("Content-Length", std::to_string(length));
  } else if (body.empty() || !keepAlive) {
    headers.Set("Content-Length", std::to_string(body.size()));
  } else {
    headers.Set("Transfer-Encoding", "chunked");
    chunked = true;
  }
  // Comes after the branches above, since a body shorter than declared turns keepAlive off.
  if (!keepAlive) headers.Set("Connection", "close");

  std::ostringstream text;
  text << "HTTP/1.1 " << m_statusCode << ' ' << m_statusDescription << "\r\n";
  for (const auto& [name, value] : headers) {
    HttpHeaders::Check(name, value);
    text << name << ": " << value << "\r\n";
  }
  text << "\r\n";
  if (chunked) {
    // The chunk's size is in hexadecimal: a body of 26 bytes is sent as "1a", the body, then the
    // closing chunk of size 0.
    text << std::hex << body.size() << "\r\n" << body << "\r\n0\r\n\r\n";
  } else {
    text << body;
  }
  // Leaves out the file and the kept bytes, which the caller would otherwise send after the head.
  if (bodiless) return {std::move(text).str(), std::nullopt, nullptr, keepAlive};
  return {std::move(text).str(), m_responseFile, m_responseKept, keepAlive};
}

}  // namespace network
