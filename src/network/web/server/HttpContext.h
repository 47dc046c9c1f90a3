#pragma once

#include <functional>

#include "common/bytes/Charset.h"
#include "common/core/Strings.h"
#include "network/IPEndPoint.h"
#include "network/web/NameValueCollection.h"
#include "network/web/server/OpenFile.h"

namespace network {

// Who is at the other end of a request or a WebSocket.
struct WebPeer {
  // The direct peer's address; behind a trusted proxy, that of the client whom the proxy names.
  std::string RemoteRealIp;
  IPEndPoint RemoteEndPoint;
  IPEndPoint LocalEndPoint;
};

// One HTTP exchange as its handler sees it. Nothing is sent before the handler has returned.
class HttpContext : public WebPeer {
 public:
  std::string RequestMethod;
  std::string RequestUrl;
  // The URL's path with its escapes decoded. It is outside input, and may hold "..".
  std::string RequestPath;
  NameValueCollection RequestHeaders;
  // The query's parameters, and over them the fields of a posted form.
  NameValueCollection RequestQueryParams;

  // The server adds no Content-Type, and sends the body in chunks unless a Content-Length is set here.
  NameValueCollection ResponseHeaders;
  std::string ResponseDataEncoding = Charset::Utf8;

  // Empty when the body declares no length, or is shorter than it declares.
  ByteSpan RequestBytes() const { return AsBytes(m_requestBody); }
  std::string RequestData() const { return Charset::Decode(m_requestBody, RequestDataEncoding()); }
  std::string RequestDataEncoding() const;

  void WriteResponseData(std::string text) { m_responseDatas.push_back({std::move(text), true}); }
  void WriteResponseBytes(ByteSpan bytes) { m_responseDatas.push_back({std::string(AsText(bytes)), false}); }
  // The body is that part of the file, read from the disk a piece at a time as the peer takes it, so that a large file
  // costs no more memory than a piece; nothing else is written then.
  void WriteResponseFile(OpenFile file, int64_t offset, int64_t length) {
    m_responseFile = {std::move(file), offset, length};
    m_responseKept.reset();
  }
  // The body is these bytes, which the handler keeps and may give to any number of answers: each is written from them
  // a piece at a time as its peer takes it, as a file is, and none copies them; nothing else is written then.
  void WriteResponseKept(std::shared_ptr<const std::string> bytes) {
    m_responseKept = std::move(bytes);
    m_responseFile.reset();
  }
  void SetResponseStatusCode(int32_t statusCode, std::string statusDescription);

  // Set by a route's gate, before its body is read. Who sends the body, as the route knows him (an account), by whom
  // the bodies that arrive share their bound; empty, the connection alone.
  std::string BodySender;
  // Called once, on the listener's thread, when the listener cuts the body before it has all come to make room for
  // others (`HttpListenerOptions::ArrivingBodiesBytes`, and the bounds of connections), so that what the gate spent on
  // it may be given back: not when the sender stops, falls silent past its time, or leaves.
  std::function<void()> OnBodyCut;

  // The rest is for the listener.

  // Fills in the path and the query parameters from the target of the request line.
  void SetTarget(std::string_view target);
  void SetRequestBody(std::string body);
  // Once the handler is done with it.
  void DropRequestBody() { std::string().swap(m_requestBody); }
  // Discards what the handler has queued, and answers with the status alone.
  void Refuse(int32_t statusCode, std::string statusDescription);

  struct FileSection {
    OpenFile File;
    int64_t Offset = 0;
    int64_t Length = 0;
  };
  struct WireResponse {
    // With the body, unless the body is a file's or kept bytes.
    std::string Text;
    std::optional<FileSection> Body;
    std::shared_ptr<const std::string> Kept;
    bool KeepAlive = false;
  };
  // Throws for a malformed header, a text that the encoding cannot hold, or a body beyond its declared length.
  WireResponse Serialise(bool keepAlive) const;

 private:
  struct Piece {
    std::string Data;
    bool IsText;
  };

  std::string ResponseBody() const;

  std::string m_requestBody;
  std::vector<Piece> m_responseDatas;
  std::optional<FileSection> m_responseFile;
  std::shared_ptr<const std::string> m_responseKept;
  int32_t m_statusCode = 200;
  std::string m_statusDescription = "OK";
};

}  // namespace network
