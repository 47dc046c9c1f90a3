#pragma once

#include <list>
#include <mutex>

#include "common/core/log/Logger.h"
#include "network/detail/WebStream.h"
#include "network/web/server/HttpListener.h"

namespace network::detail {

class WebSession {
 public:
  // The listener is closing.
  virtual void Shutdown() = 0;

 protected:
  ~WebSession() = default;
};

// What the sessions of one listener share. Each keeps it alive, as a session may be held long after the listener has
// gone. Once `Run` has begun, only `Post` is for other threads.
class HttpService : public std::enable_shared_from_this<HttpService> {
 public:
  HttpService(HttpListenerOptions options, HttpListenerHandlers handlers)
      : Options(std::move(options)), Handlers(std::move(handlers)) {}

  const HttpListenerOptions Options;
  const HttpListenerHandlers Handlers;
  asio::io_context Io{1};

  // Returns the port that was bound.
  int32_t Listen(const std::string& host, int32_t port, bool secure);
  // Until the service is closed and its last connection has ended.
  void Run();
  void Close();

  // Dropped once `Run` has ended.
  void Post(Action work);
  void Track(const std::shared_ptr<WebSession>& session);

 private:
  struct Door {
    Tcp::acceptor Acceptor;
    asio::steady_timer Pause;
    asio::ssl::context* Tls;
  };

  asio::ssl::context& TlsContext();
  void Accept(Door& door);
  void RunUntilIdle();

  std::optional<asio::ssl::context> m_tls;
  std::list<Door> m_doors;
  std::vector<std::weak_ptr<WebSession>> m_sessions;
  bool m_closed = false;
  std::mutex m_postLock;
  bool m_ended = false;
};

}  // namespace network::detail
