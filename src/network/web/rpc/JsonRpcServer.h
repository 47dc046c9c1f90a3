#pragma once

#include <map>

#include "common/records/Json.h"

namespace network {

// One call as its handler sees it. The last response set counts; with none, the result is null.
struct JsonRpcContext {
  // The request's "params"; empty when it has none.
  Shared<Json> Args;
  Shared<Json> Response;

  void SetResultResponse(const Json& result);
  void SetErrorResponse(int32_t code);
};

// Turns the text of a request into the text of its response, on the caller's thread; it has no transport of its own.
class JsonRpcServer {
 public:
  using Handler = std::function<void(JsonRpcContext&)>;

  explicit JsonRpcServer(std::string version = "2.0") : Version(std::move(version)) {}

  const std::string Version;

  // Throws when the name is taken.
  void RegisterMethodHandler(const std::string& method, Handler handler);
  void UnregisterMethodHandler(const std::string& method) { m_handlers.erase(method); }

  // A malformed request or a failing handler is logged, and answered with a parse error.
  std::string Call(std::string_view requestJson) const;

 private:
  void Dispatch(Json& request, JsonRpcContext& context) const;

  std::map<std::string, Handler> m_handlers;
};

}  // namespace network
