#pragma once

#include <mutex>

#include "common/async/Task.h"
#include "common/core/Singleton.h"
#include "network/web/server/HttpListener.h"

namespace network {

// An embedded HTTP and WebSocket server. Requests are routed by path, without regard to case; an upgrade is accepted
// on any path. A route text is a path ("/status"), or a port and a path ("8080/status") for that local port alone.
// A path that ends in "*" takes all that begin with the rest, unless a closer route does. Routes outlive `Stop`.
class WebServer : public Singleton<WebServer> {
 public:
  // Runs on the main thread, through the `MessageLooper`. A failure is logged and answered with 500.
  using Handler = std::function<void(HttpContext&)>;
  // Runs on a `ThreadPool` thread; the response leaves when its task has ended. When the pool refuses it, the request
  // is answered with 503 at once, and so is one that the pool drops as it stops.
  using AsyncHandler = std::function<Task<>(HttpContext&)>;

  ~WebServer() override { Stop(); }

  // Read by `Start`.
  HttpListenerOptions Options;
  // Route texts by name.
  std::map<std::string, std::string> NamedLocalPaths;
  // Raised on the listener's thread; subscribe before `Start`.
  Event<WebServer&, const Shared<IWebSocketConnection>&> OnAddWebSocketConnection;
  Event<WebServer&, const Shared<IWebSocketConnection>&> OnRemoveWebSocketConnection;

  // A route that names no bound on its requests' bodies takes as much as the listener does.
  static constexpr size_t AnyBody = SIZE_MAX;
  static constexpr size_t NoBody = 0;

  // Runs on the main thread once a request's header has come, before its body is read: false when the request is
  // refused, answered without its body with what it has set (`HttpContext::Refuse`, or an answer of its own). A failure
  // is answered with 500.
  using Gate = std::function<bool(HttpContext&)>;

  // These throw when the path has a route already, on whatever port, or the name is unknown. A body larger than the
  // route takes is answered with 413 before it is read.
  void RegisterHttpHandler(std::string_view routeText, Handler action, size_t maxBody = AnyBody, Gate gate = {});
  void RegisterHttpHandler(int32_t localPort, std::string_view localPath, Handler action, size_t maxBody = AnyBody);
  void RegisterAsyncHttpHandler(std::string_view routeText, AsyncHandler action, size_t maxBody = AnyBody,
                                Gate gate = {});
  void RegisterAsyncHttpHandler(int32_t localPort, std::string_view localPath, AsyncHandler action,
                                size_t maxBody = AnyBody);
  void RegisterHttpHandlerByName(const std::string& name, Handler action);
  void UnregisterHttpHandler(std::string_view routeText);
  void UnregisterHttpHandlerByName(const std::string& name);

  // Each address is "host:port", or "https://host:port" for TLS. The host "*" is every address, the port 0 a free one.
  // When it throws, the server stays stopped and unchanged.
  void Start(const std::vector<std::string>& hostPorts, const std::map<std::string, std::string>& namedLocalPaths = {});
  // Returns once every connection has ended, in at most 3000 ms. On the listener's own thread it does not wait.
  void Stop();
  // The ports that were bound, in the order of the addresses; none while stopped.
  std::vector<int32_t> LocalPorts() const;

 private:
  struct HttpHandler {
    int32_t LocalPort = 0;
    Handler Action;
    AsyncHandler AsyncAction;
    size_t MaxBody = AnyBody;
    Gate BodyGate;
  };

  void AddRoute(std::string_view localPath, HttpHandler handler);
  Shared<HttpHandler> FindRoute(const HttpContext& context) const;
  void Dispatch(const Shared<HttpContext>& context, const CancellationToken& stopped, Action done) const;
  // Refuses a request for no route, or one that its route's gate refuses, before its body comes.
  void BodyLimit(const Shared<HttpContext>& context, const CancellationToken& stopped,
                 HttpListenerHandlers::BodyAnswer answer) const;

  mutable std::mutex m_lock;
  std::map<std::string, Shared<HttpHandler>> m_handlers;
  std::unique_ptr<HttpListener> m_listener;
  // Those that were stopped from their own thread, and so could not be waited for.
  std::vector<std::unique_ptr<HttpListener>> m_closingListeners;
  CancellationSource m_source;
};

}  // namespace network
