/*
 * Keeps a table of routes by path and connects it to a listener, whose thread asks twice about a
 * request: first how large a body it may bring, then for its answer. Plain handlers and gates are
 * posted to the main thread, asynchronous ones run on the thread pool, and `done` is called once
 * the response is filled in. One lock guards the table and the listener, and is released before a
 * handler runs. Each start has its own stop token, which work posted to the main thread checks
 * before it touches the route.
 */
#include "network/web/server/WebServer.h"

#include <algorithm>

#include "common/async/MessageLooper.h"
#include "common/async/ThreadPool.h"
#include "common/core/log/Logger.h"

namespace network {
namespace {

struct Route {
  int32_t Port;
  std::string_view Path;
};

// Port 0 stands for every port: "8080/status" gives 8080 and "/status", while "/status" gives 0
// and the whole text. A part before the slash that does not parse as a number counts as 0 too.
Route ParseRoute(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == 0 || slash == std::string_view::npos) return {0, text};
  return {ParseInt32(text.substr(0, slash)).value_or(0), text.substr(slash)};
}

// Adding and removing share this key, and `FindRoute` lowers the request's path to match: "
// /Status " is kept as "/status".
std::string KeyOf(std::string_view path) { return ToLower(Trim(path)); }

// Runs a step of a handler. Its failure becomes the answer.
bool Guard(HttpContext& context, FunctionRef<void()> step) {
  const bool succeeded = TryAndLog(step);
  if (!succeeded) context.Refuse(500, "Internal Server Error");
  return succeeded;
}

}  // namespace

void WebServer::RegisterHttpHandler(std::string_view routeText, Handler action, size_t maxBody, Gate gate) {
  const Route route = ParseRoute(routeText);
  if (action)
    AddRoute(route.Path,
             {.LocalPort = route.Port, .Action = std::move(action), .MaxBody = maxBody, .BodyGate = std::move(gate)});
}

void WebServer::RegisterHttpHandler(int32_t localPort, std::string_view localPath, Handler action, size_t maxBody) {
  if (action) AddRoute(localPath, {.LocalPort = localPort, .Action = std::move(action), .MaxBody = maxBody});
}

void WebServer::RegisterAsyncHttpHandler(std::string_view routeText, AsyncHandler action, size_t maxBody, Gate gate) {
  const Route route = ParseRoute(routeText);
  if (action)
    AddRoute(
        route.Path,
        {.LocalPort = route.Port, .AsyncAction = std::move(action), .MaxBody = maxBody, .BodyGate = std::move(gate)});
}

void WebServer::RegisterAsyncHttpHandler(int32_t localPort, std::string_view localPath, AsyncHandler action,
                                         size_t maxBody) {
  if (action) AddRoute(localPath, {.LocalPort = localPort, .AsyncAction = std::move(action), .MaxBody = maxBody});
}

void WebServer::RegisterHttpHandlerByName(const std::string& name, Handler action) {
  RegisterHttpHandler(NamedLocalPaths.at(name), std::move(action));
}

void WebServer::UnregisterHttpHandler(std::string_view routeText) {
  const std::lock_guard guard(m_lock);
  // The port in the text plays no part: "8080/status" removes the route of "/status" whatever port
  // it was added for. A request that has already found its route holds a share of it and can still
  // finish.
  m_handlers.erase(KeyOf(ParseRoute(routeText).Path));
}

void WebServer::UnregisterHttpHandlerByName(const std::string& name) {
  UnregisterHttpHandler(NamedLocalPaths.at(name));
}

void WebServer::AddRoute(std::string_view localPath, HttpHandler handler) {
  const std::string port = handler.LocalPort == 0 ? "*" : std::to_string(handler.LocalPort);
  const std::lock_guard guard(m_lock);
  if (!m_handlers.emplace(KeyOf(localPath), New<HttpHandler>(std::move(handler))).second) ThrowDuplicateKey();
  Logger::LogInfo("Web Server Handler: [{0}] {1}", port, localPath);
}

void WebServer::Start(const std::vector<std::string>& hostPorts,
                      const std::map<std::string, std::string>& namedLocalPaths) {
  const std::lock_guard guard(m_lock);
  if (m_listener) return;
  // Names are merged into a copy, which replaces the member after the listener is made, so a
  // duplicate name or an address that cannot be bound leaves the member as it was.
  auto allPaths = NamedLocalPaths;
  for (const auto& entry : namedLocalPaths) {
    if (!allPaths.insert(entry).second) ThrowDuplicateKey();
  }

  // The handlers below keep the token of this run, so work posted before a stop remains cancelled
  // even when the server has been started again.
  m_source = {};
  HttpListenerHandlers handlers{
      .OnRequest = [this, stopped = m_source.get_token()](const Shared<HttpContext>& context,
                                                          Action done) { Dispatch(context, stopped, std::move(done)); },
      .BodyLimit = [this, stopped = m_source.get_token()](
                       const Shared<HttpContext>& context,
                       HttpListenerHandlers::BodyAnswer answer) { BodyLimit(context, stopped, std::move(answer)); },
      .OnWebSocketOpened = [this](const auto& connection) { OnAddWebSocketConnection(*this, connection); },
      .OnWebSocketClosed = [this](const auto& connection) { OnRemoveWebSocketConnection(*this, connection); }};
  m_listener = std::make_unique<HttpListener>(hostPorts, Options, std::move(handlers));
  NamedLocalPaths = std::move(allPaths);
  for (const std::string& prefix : m_listener->Prefixes()) Logger::LogInfo("Web Server Listening: {0}", prefix);
}

void WebServer::Stop() {
  // Waited for after the lock is released, because their threads take it.
  std::vector<std::unique_ptr<HttpListener>> closing;
  const std::lock_guard guard(m_lock);
  m_source.request_stop();
  if (m_listener) {
    m_listener->Close();
    m_closingListeners.push_back(std::move(m_listener));
  }
  // Called from a listener's own thread, this leaves the listeners parked, as a thread cannot wait
  // for itself; a later call from another thread takes them over and waits.
  if (std::ranges::none_of(m_closingListeners, &HttpListener::OnOwnThread)) closing.swap(m_closingListeners);
}

std::vector<int32_t> WebServer::LocalPorts() const {
  const std::lock_guard guard(m_lock);
  return m_listener ? m_listener->Ports() : std::vector<int32_t>();
}

// An exact path wins at once. Otherwise the longest matching wildcard does, whatever the order of
// the table, and null means no route.
Shared<WebServer::HttpHandler> WebServer::FindRoute(const HttpContext& context) const {
  const std::string path = ToLower(context.RequestPath);
  Shared<HttpHandler> closest;
  size_t longest = 0;
  const std::lock_guard guard(m_lock);
  for (const auto& [key, handler] : m_handlers) {
    if (handler->LocalPort > 0 && handler->LocalPort != context.LocalEndPoint.Port) continue;
    if (key == path) return handler;
    if (key.size() > longest && key.ends_with('*') && path.starts_with(key.substr(0, key.size() - 1))) {
      closest = handler;
      longest = key.size();
    }
  }
  return closest;
}

void WebServer::BodyLimit(const Shared<HttpContext>& context, const CancellationToken& stopped,
                          HttpListenerHandlers::BodyAnswer answer) const {
  const Shared<HttpHandler> route = FindRoute(*context);
  if (!route) context->Refuse(404, "Not Found");
  // Without a gate the answer is given directly on the calling thread; no route gives no limit,
  // which sends the 404 set above.
  if (!route || !route->BodyGate) return answer(route ? std::optional(route->MaxBody) : std::nullopt);
  MessageLooper::Instance().Post([route, context, stopped, answer = std::move(answer)] {
    // Once stopped, the gate is not run and `answer` is not called, as the listener is closing its
    // connections.
    if (stopped.stop_requested()) return;
    bool open = false;
    Guard(*context, [&] { open = route->BodyGate(*context); });
    // A gate that threw has left `open` false, so its request goes the way of a refused one, with
    // the 500 that `Guard` set.
    answer(open ? std::optional(route->MaxBody) : std::nullopt);
  });
}

void WebServer::Dispatch(const Shared<HttpContext>& context, const CancellationToken& stopped, Action done) const {
  // Looked up afresh, as the route may have been removed while the body was arriving; the request
  // then gets a 404.
  const Shared<HttpHandler> route = FindRoute(*context);
  if (!route) {
    context->Refuse(404, "Not Found");
    done();
  } else if (route->Action) {
    MessageLooper::Instance().Post([route, context, stopped, done = std::move(done)] {
      if (stopped.stop_requested()) return;
      Guard(*context, [&] { route->Action(*context); });
      done();
    });
  } else {
    // Refused at once, or dropped as the pool stops before it ran: either way its peer is told.
    const auto unavailable = [context, done] {
      context->Refuse(503, "Service Unavailable");
      done();
    };
    const bool taken = ThreadPool::Instance().Run(
        [route, context, done] {
          Task<> work;
          // An action that throws before it returns a task has nothing to wait for, so its 500 is
          // sent at once.
          if (!Guard(*context, [&] { work = route->AsyncAction(*context); })) return done();
          // The action was given a bare reference, so the continuation's share of `context` keeps
          // it alive until the task ends. A failure that comes out of `Get` becomes a 500 before
          // `done` releases the response.
          work.Then([context, done](const Task<>& ended) {
            Guard(*context, [&] { ended.Get(); });
            done();
          });
        },
        unavailable);
    if (!taken) unavailable();
  }
}

}  // namespace network
